#pragma once
// Cells of sheets and atlases. The game samples bilinearly with clamping, so
// every cell keeps a 1-pixel transparent margin: a cell is painted in its own
// canvas, clipped inside that margin, and composited into the sheet.
#include <cairo.h>

#include <functional>

namespace contentgen {

// Paints `paint` with the origin at the cell's top-left (x, y) of `sheet`.
void PaintCell(cairo_t* sheet, int x, int y, int w, int h, const std::function<void(cairo_t*)>& paint);

// Paints frames 0..count-1 of a sheet of `columns` cells of w x h, row by
// row from the top-left cell, as the game's frame order runs.
void PaintFrames(cairo_t* sheet, int columns, int count, int w, int h,
                 const std::function<void(cairo_t*, int frame)>& paint);

}  // namespace contentgen
