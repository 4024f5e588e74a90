/*
 * Gives every cell a canvas of its own, so state changed by a callback cannot reach the sheet or
 * the next cell.
 */
#include "tools/contentgen/sheet.h"

#include "tools/contentgen/canvas.h"

namespace contentgen {

void PaintCell(cairo_t* sheet, int x, int y, int w, int h, const std::function<void(cairo_t*)>& paint) {
  cCanvas cell(w, h);
  cairo_save(cell.Cr());
  cairo_rectangle(cell.Cr(), 1, 1, w - 2, h - 2);
  cairo_clip(cell.Cr());
  paint(cell.Cr());
  cairo_restore(cell.Cr());
  PaintSurface(sheet, cell.Surface(), x, y);
}

void PaintFrames(cairo_t* sheet, int columns, int count, int w, int h,
                 const std::function<void(cairo_t*, int frame)>& paint) {
  // With 4 columns, frame 6 lands in column 2 of row 1; columns must not be zero.
  for (int frame = 0; frame < count; ++frame)
    PaintCell(sheet, (frame % columns) * w, (frame / columns) * h, w, h,
              [&](cairo_t* cr) { paint(cr, frame); });
}

}  // namespace contentgen
