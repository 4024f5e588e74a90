/*
 * Draws a parchment sheet hung between two wooden rollers, with ropes if asked for.
 * DrawHangingScroll works from back to front: ropes, shadow, sheet, border, then the rollers,
 * which hide the rope ends and the top and bottom edges of the sheet. The order of the calls is
 * therefore part of the picture.
 */
#include "tools/ui/banner.h"

#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"

#include <cmath>

namespace ui {

using namespace contentgen;

namespace {

// The wooden body is 10 shorter than x0 to x1 at each end, and the knobs reach past that span.
// With r = 12 the left knob is centred at x0 - 2 with radius 9, so it ends at x0 - 11; leave room
// for that.
void Roller(cairo_t* cr, double x0, double x1, double cy, double r) {
  DropShadow(cr, [&](cairo_t* c) {
    RoundedRectPath(c, x0, cy - r, x1 - x0, 2 * r, r);
    cairo_fill(c);
  }, 5, 5, 0.6);
  RoundedRectPath(cr, x0 + 10, cy - r, x1 - x0 - 20, 2 * r, r * 0.6);
  FillCarvedWood(cr, "scroll roller", 3);
  // Round shading across the roller: it is a cylinder lit from above.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.25);
  // Clear at 35 % of the height, so the light from above fades out before the shadow below begins.
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.9, 0.7, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  // Stays 1 inside the body on every side, so the shading does not spill over its edge.
  cairo_rectangle(cr, x0 + 11, cy - r + 1, x1 - x0 - 22, 2 * r - 2);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Gold end caps with a knob.
  for (double x : {x0 + 10.0, x1 - 10.0}) {
    // Points outward from the middle, -1 at the left cap and 1 at the right, so one loop body
    // serves both ends.
    double dir = x < (x0 + x1) / 2 ? -1 : 1;
    RoundedRectPath(cr, x - 6, cy - r - 3, 12, 2 * r + 6, 3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, palette::kGold.r, palette::kGold.g, palette::kGold.b);
    cairo_pattern_add_color_stop_rgb(g, 1, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    cairo_arc(cr, x + dir * 12, cy, r * 0.75, 0, 6.2832);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kInk);
    cairo_stroke(cr);
    // The cap and its knob share this gradient, so it is released only after both are filled.
    cairo_pattern_destroy(g);
    cairo_arc(cr, x + dir * 12 - 2, cy - 2.5, r * 0.25, 0, 6.2832);
    SetSource(cr, palette::kGoldLight.WithAlpha(0.8));
    cairo_fill(cr);
  }
}

void Rope(cairo_t* cr, double x, double y0, double y1) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same line is stroked twice, 5 wide in ink and then 3 wide in tan, which leaves an ink edge
  // of 1 on each side.
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  cairo_stroke(cr);
  SetSource(cr, sColour::Hex(0x9C7A4C));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  cairo_stroke(cr);
  // The twist of the rope.
  SetSource(cr, palette::kInkBrown);
  cairo_set_line_width(cr, 1);
  // Collects all the slanted marks in one path for a single stroke. The last mark can run up to 3
  // past y1, which the roller drawn later covers.
  for (double y = y0; y < y1; y += 5) {
    cairo_move_to(cr, x - 1.5, y);
    cairo_line_to(cr, x + 1.5, y + 3);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawHangingScroll(cairo_t* cr, double x0, double y0, double x1, double y1, bool ropes) {
  double w = x1 - x0, h = y1 - y0;
  if (ropes) {
    Rope(cr, x0 + 40, -5, y0);
    Rope(cr, x1 - 40, -5, y0);
  }
  // The sheet: slightly waisted sides, as hanging parchment curls.
  auto sheet = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1, y0);
    // Both control points are pulled in by 6, which brings the side in by 4.5 at mid height.
    cairo_curve_to(c, x1 - 6, y0 + h * 0.35, x1 - 6, y0 + h * 0.65, x1, y1);
    cairo_line_to(c, x0, y1);
    cairo_curve_to(c, x0 + 6, y0 + h * 0.65, x0 + 6, y0 + h * 0.35, x0, y0);
    cairo_close_path(c);
  };
  DropShadow(cr, [&](cairo_t* c) {
    sheet(c);
    cairo_fill(c);
  }, 12, 12, 0.55);
  // Two units larger than the truncated size and placed 1 up and left, so the texture reaches past
  // the clip even for fractional sizes: w = 300.5 gives 302, covering x0 - 1 to x0 + 301.
  cairo_surface_t* parchment = MakeParchment(int(w) + 2, int(h) + 2, "menu scroll");
  cairo_save(cr);
  sheet(cr);
  // From here until the restore everything stays inside the sheet, so the shades below can simply
  // paint the whole surface.
  cairo_clip(cr);
  cairo_set_source_surface(cr, parchment, x0 - 1, y0 - 1);
  cairo_paint(cr);
  AgeEdges(cr, x0, y0, w, h, 36, palette::kParchmentBurnt.WithAlpha(0.5));
  // Shade under the rollers, where the sheet curls around them.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, y0, 0, y0 + 24);
  cairo_pattern_add_color_stop_rgba(top, 0, 0.15, 0.08, 0.03, 0.55);
  cairo_pattern_add_color_stop_rgba(top, 1, 0.15, 0.08, 0.03, 0);
  cairo_set_source(cr, top);
  cairo_paint(cr);
  cairo_pattern_destroy(top);
  // Runs upward from y1, the mirror of the top shade. Past its 24 units the gradient keeps its
  // last stop, which is fully transparent.
  cairo_pattern_t* bottom = cairo_pattern_create_linear(0, y1, 0, y1 - 24);
  cairo_pattern_add_color_stop_rgba(bottom, 0, 0.15, 0.08, 0.03, 0.55);
  cairo_pattern_add_color_stop_rgba(bottom, 1, 0.15, 0.08, 0.03, 0);
  cairo_set_source(cr, bottom);
  cairo_paint(cr);
  cairo_pattern_destroy(bottom);
  cairo_restore(cr);
  cairo_surface_destroy(parchment);
  // Red-ink double border with corner flourishes, a gold rule inside it.
  const double inset = 20;
  cairo_save(cr);
  SetSource(cr, palette::kRed.WithAlpha(0.85));
  cairo_set_line_width(cr, 2);
  // The extra 6 at top and bottom keeps the border at 26 from the sheet's ends, clear of the
  // rollers' end caps, which reach 15 in.
  cairo_rectangle(cr, x0 + inset, y0 + inset + 6, w - 2 * inset, h - 2 * inset - 12);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.9);
  cairo_rectangle(cr, x0 + inset + 5, y0 + inset + 11, w - 2 * inset - 10, h - 2 * inset - 22);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Sets the flourishes 4 inside the thinner border line. The 1 and -1 arguments mirror the one
  // shape into each corner.
  double d = inset + 9;
  DrawCornerFlourish(cr, x0 + d, y0 + d + 6, 1, 1, 26, palette::kRed);
  DrawCornerFlourish(cr, x1 - d, y0 + d + 6, -1, 1, 26, palette::kRed);
  DrawCornerFlourish(cr, x0 + d, y1 - d - 6, 1, -1, 26, palette::kRed);
  DrawCornerFlourish(cr, x1 - d, y1 - d - 6, -1, -1, 26, palette::kRed);
  // The rollers stick out further when ropes hold them: by 22 instead of 14 on each side, knobs
  // not counted.
  double reach = ropes ? 22 : 14;
  Roller(cr, x0 - reach, x1 + reach, y0, 12);
  Roller(cr, x0 - reach, x1 + reach, y1, 12);
}

}  // namespace ui
