#pragma once
// The hanging parchment scroll of the menu: every menu column is laid out on it.
#include <cairo.h>

namespace ui {

// The scroll's parchment spans x0..x1, y0..y1; wooden rollers with gold caps
// cross its top and bottom; with `ropes`, ropes run up out of the picture.
void DrawHangingScroll(cairo_t* cr, double x0, double y0, double x1, double y1, bool ropes = true);

}  // namespace ui
