// cursor.tga (the pointer, tip at its top-left pixel) and
// destination_cursor.tga (the mark where a click sends the marker).
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/ui_pictures.h"

#include <cmath>

namespace ui {

using namespace contentgen;

void PaintCursor(const std::string& path) {
  cCanvas canvas(32, 32);
  cairo_t* cr = canvas.Cr();
  // A quill nib pointing up-left: the tip on pixel (0,0), the nib along a
  // steep diagonal, a feather vane behind it.
  const double ax = 0.45, ay = 0.89;  // the nib's axis
  const double nx = -ay, ny = ax;     // across it
  auto at = [&](double u, double v) { return std::pair{0.6 + ax * u + nx * v, 0.6 + ay * u + ny * v}; };
  auto line = [&](double u, double v) {
    auto [x, y] = at(u, v);
    cairo_line_to(cr, x, y);
  };
  // Feather first (under the nib).
  cairo_new_path(cr);
  auto [fx, fy] = at(17, 0);
  cairo_move_to(cr, fx, fy);
  line(24, -7.5);
  line(36, -7);
  line(36, 4.5);
  line(25, 4);
  cairo_close_path(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke_preserve(cr);
  SetSource(cr, palette::kParchmentLight);
  cairo_fill(cr);
  cairo_new_path(cr);
  auto [sx, sy] = at(19, -1.5);
  cairo_move_to(cr, sx, sy);
  line(36, -1.5);
  SetSource(cr, palette::kParchmentBurnt);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The nib: gold, outlined.
  cairo_new_path(cr);
  cairo_move_to(cr, 0.5, 0.5);
  line(13, -5.5);
  line(20, -4.5);
  line(21, 0);
  line(20, 4.5);
  line(13, 5.5);
  cairo_close_path(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 22, 22);
  cairo_pattern_add_color_stop_rgb(gold, 0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.6, palette::kGold.r, palette::kGold.g, palette::kGold.b);
  cairo_pattern_add_color_stop_rgb(gold, 1, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  // The slit and its breather hole.
  auto [hx, hy] = at(12, 0);
  cairo_move_to(cr, 3, 5);
  cairo_line_to(cr, hx, hy);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, hx, hy, 1.6, 0, 6.2832);
  cairo_fill(cr);
  // The tip pixel itself is solid ink, so the hot spot is visible.
  cairo_rectangle(cr, 0, 0, 2, 2);
  cairo_fill(cr);
  canvas.Save(path);
}

void PaintDestinationCursor(const std::string& path) {
  cCanvas canvas(32, 32);
  cairo_t* cr = canvas.Cr();
  const double c = 15.5;
  PaintSoftMask(cr, [&](cairo_t* m) {
    cairo_arc(m, c, c, 10, 0, 6.2832);
    cairo_set_line_width(m, 5);
    cairo_stroke(m);
  }, palette::kPopupGold.WithAlpha(0.8), 3);
  cairo_arc(cr, c, c, 9, 0, 6.2832);
  StrokeGold(cr, 3);
  // Four ink ticks pointing in, a red gem in the middle.
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    double a = i * 3.14159265 / 2;
    cairo_move_to(cr, c + 13.5 * std::cos(a), c + 13.5 * std::sin(a));
    cairo_line_to(cr, c + 6 * std::cos(a), c + 6 * std::sin(a));
  }
  cairo_stroke(cr);
  DrawGem(cr, c, c, 4, palette::kRedBright);
  canvas.Save(path);
}

}  // namespace ui
