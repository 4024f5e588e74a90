/*
 * Paints ornaments by layering cairo fills and strokes, so the order of calls decides what stays
 * visible: a dark, wider pass usually goes down first and the coloured body covers its middle. The
 * context's current path is shared state. StrokeGold, FillCarvedWood and FillStitchedLeather take
 * the shape the caller has left there and use it up, while the Draw functions build their own.
 * DrawParchmentCard is the composite piece, joining a material texture, the rounded outline, the
 * gold stroke and the corner flourishes. Seed names go to the material makers and to the seal's
 * random rim, so a piece keeps its look from one call to the next.
 */
#include "tools/contentgen/ornaments.h"

#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/random.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Adds to the current path instead of replacing it. cairo_arc draws a line from the current point
// to the start of its arc, so the four corners, taken clockwise from the top right, produce the
// straight sides by themselves. The new sub-path stops such a line from running in from an earlier
// point. Keep r within half of the shorter side, or the corners overlap.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Outside y0..y1 the end colours simply continue, which is cairo's default for gradients.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, const sColour& top, const sColour& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so the local one can be dropped here.
  cairo_pattern_destroy(p);
}

void StrokeGold(cairo_t* cr, double width) {
  double x0, y0, x1, y1;
  // Measured with the line width the context has on entry, not with `width`. The box is only used
  // to span the gradient.
  cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, palette::kInk.WithAlpha(0.85));
  // Two extra pixels leave one pixel of ink showing on each side of the gold.
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  // Gold lit from the top left: a diagonal gradient across the whole band.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0.0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, palette::kGold.r, palette::kGold.g, palette::kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(p);
  // Highlight line, nudged towards the light.
  cairo_translate(cr, -width * 0.18, -width * 0.18);
  SetSource(cr, palette::kGoldLight.WithAlpha(0.55));
  cairo_set_line_width(cr, std::max(0.8, width * 0.22));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

// Works from the back to the front: shadow, parchment, burnt edge, gold frame, red rules, corners.
// The texture and the ageing need the clip, while the frame and the rules are drawn after it has
// been lifted.
void DrawParchmentCard(cairo_t* cr, double x, double y, double w, double h, std::string_view seedName,
                       const sCardStyle& style) {
  // One outline serves both the shadow and the clip, so the two always have the same shape. It
  // takes the context as a parameter because DropShadow hands its own argument to the callback.
  auto outline = [&](cairo_t* c) { RoundedRectPath(c, x, y, w, h, style.radius); };
  if (style.shadow)
    DropShadow(cr, [&](cairo_t* c) {
      outline(c);
      cairo_fill(c);
    }, 6, 7, 0.6);
  // The two extra pixels, with the offset of -1 below, give a spare pixel around the card so that
  // fractional sizes leave no bare edge. A width of 100.4 makes a texture 103 wide, reaching from
  // x - 1 to x + 102.
  cairo_surface_t* parchment = MakeParchment(int(std::ceil(w)) + 2, int(std::ceil(h)) + 2, seedName);
  cairo_save(cr);
  outline(cr);
  cairo_clip(cr);
  cairo_set_source_surface(cr, parchment, x - 1, y - 1);
  cairo_paint(cr);
  AgeEdges(cr, x, y, w, h, style.rim, palette::kParchmentBurnt.WithAlpha(0.55));
  cairo_restore(cr);
  cairo_surface_destroy(parchment);
  // Gold frame on the edge, then the red-ink rule inside.
  double g = style.goldWidth;
  // A stroke straddles its path, so the path is moved in by half the gold plus one pixel for the
  // ink rim. With the default width of 5 it runs 3.5 pixels in: gold covers 1 to 6 and the rim
  // ends exactly on the card's edge.
  RoundedRectPath(cr, x + g / 2 + 1, y + g / 2 + 1, w - g - 2, h - g - 2, std::max(1.0, style.radius - g / 2));
  StrokeGold(cr, g);
  double i = style.inkInset;
  cairo_save(cr);
  SetSource(cr, palette::kRed.WithAlpha(0.85));
  cairo_set_line_width(cr, 1.5);
  // Inner corners get tighter with the inset. The floor of 1 keeps the radius positive: with the
  // defaults this rule gets 10 - 6.5 = 3.5, and the fainter one below would get 0.5 and is raised
  // to 1.
  RoundedRectPath(cr, x + i, y + i, w - 2 * i, h - 2 * i, std::max(1.0, style.radius - i / 2));
  cairo_stroke(cr);
  SetSource(cr, palette::kRed.WithAlpha(0.5));
  cairo_set_line_width(cr, 0.8);
  RoundedRectPath(cr, x + i + 3.5, y + i + 3.5, w - 2 * i - 7, h - 2 * i - 7, std::max(1.0, style.radius - i / 2 - 3));
  cairo_stroke(cr);
  cairo_restore(cr);
  if (style.flourishes) {
    // Flourishes take 12% of the shorter side, so 12 pixels on a side of 100, and stop growing at
    // 22.
    double s = std::min(22.0, std::min(w, h) * 0.12);
    // One pixel further in than the second red rule, which lies at i + 3.5. The signs in the calls
    // below turn each flourish towards the middle of the card.
    double d = i + 4.5;
    DrawCornerFlourish(cr, x + d, y + d, 1, 1, s, palette::kRed);
    DrawCornerFlourish(cr, x + w - d, y + d, -1, 1, s, palette::kRed);
    DrawCornerFlourish(cr, x + d, y + h - d, 1, -1, s, palette::kRed);
    DrawCornerFlourish(cr, x + w - d, y + h - d, -1, -1, s, palette::kRed);
  }
}

// Needs the shape as the current path on entry and leaves the path empty.
void FillCarvedWood(cairo_t* cr, std::string_view seedName, double bevel) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // Strokes consume the path, and it is needed three more times, so a copy is kept and appended
  // again for each pass.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_surface_t* wood = MakeWood(int(std::ceil(x1 - x0)) + 2, int(std::ceil(y1 - y0)) + 2, seedName);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Starting on a whole pixel keeps the grain from being resampled, as long as the context has no
  // fractional transform. The two spare pixels in the size make up for the rounding: a shape from
  // 10.9 to 20.9 gets 12 pixels starting at 9, which ends at 21.
  cairo_set_source_surface(cr, wood, std::floor(x0) - 1, std::floor(y0) - 1);
  cairo_paint(cr);
  // Bevel: the edge stroked twice inside the clip, light shifted up-left and
  // shadow shifted down-right.
  cairo_set_line_width(cr, bevel * 2);
  cairo_save(cr);
  // Must come before the path is appended, because cairo transforms points as they are added. With
  // a bevel of 4 the light now reaches 6 pixels in from the top and left edges and only 2 from the
  // others; the shadow pass does the opposite.
  cairo_translate(cr, bevel * 0.5, bevel * 0.5);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  SetSource(cr, palette::kWoodLight.Mix(palette::kGoldLight, 0.25).WithAlpha(0.45));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, -bevel * 0.5, -bevel * 0.5);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  SetSource(cr, palette::kInk.WithAlpha(0.55));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  // Dark outline around the carved piece.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_surface_destroy(wood);
}

// Handles path and texture as FillCarvedWood does: the shape must be current on entry, the leather
// is clipped to it with a spare pixel around, and the path is empty afterwards.
void FillStitchedLeather(cairo_t* cr, std::string_view seedName, double inset) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_surface_t* leather = MakeLeather(int(std::ceil(x1 - x0)) + 2, int(std::ceil(y1 - y0)) + 2, seedName);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_source_surface(cr, leather, std::floor(x0) - 1, std::floor(y0) - 1);
  cairo_paint(cr);
  // Stitches: a dashed cream line `inset` inside the edge (a stroke of width
  // 2*inset clipped to the shape leaves its inner edge there).
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, inset * 2);
  SetSource(cr, palette::kInk.WithAlpha(0.35));
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
  cairo_surface_destroy(leather);
}

void DrawWaxSeal(cairo_t* cr, double cx, double cy, double r, const sColour& wax, std::string_view seedName) {
  // An uneven rim: fourteen bulges of slightly different reach.
  auto blob = [&](cairo_t* c, double radius) {
    // A fresh generator with the same seed on every call makes the shadow and the body share one
    // rim. A generator kept between calls would give each its own outline.
    cRandom shape(seedName);
    const int n = 14;
    cairo_new_path(c);
    double first = 0;
    for (int i = 0; i < n; ++i) {
      double a = 2 * kPi * i / n;
      double rr = radius * (0.93 + 0.07 * shape.Unit());
      // Remembered so that the closing curve ends exactly on the starting point, which lies at
      // angle 0.
      if (i == 0) first = rr;
      double px = cx + rr * std::cos(a), py = cy + rr * std::sin(a);
      if (i == 0)
        cairo_move_to(c, px, py);
      else {
        // The angle halfway between the previous point and this one. Both control points sit near
        // it at 1.04 of the radius, beyond the rim points at 0.93 to 1, which makes the edge swell
        // between them.
        double am = 2 * kPi * (i - 0.5) / n;
        double bulge = radius * 1.04;
        cairo_curve_to(c, cx + bulge * std::cos(am - 0.1), cy + bulge * std::sin(am - 0.1),
                       cx + bulge * std::cos(am + 0.1), cy + bulge * std::sin(am + 0.1), px, py);
      }
    }
    // The last bulge, from point 13 back to point 0, is centred on step 13.5 of 14.
    double am = 2 * kPi * (n - 0.5) / n, bulge = radius * 1.04;
    cairo_curve_to(c, cx + bulge * std::cos(am - 0.1), cy + bulge * std::sin(am - 0.1), cx + bulge * std::cos(am + 0.1),
                   cy + bulge * std::sin(am + 0.1), cx + first, cy);
    cairo_close_path(c);
  };
  DropShadow(cr, [&](cairo_t* c) {
    blob(c, r);
    cairo_fill(c);
  }, 3, 3, 0.6);
  // Body: radial light from the top left.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  sColour light = wax.Mix(sColour{1, 0.85, 0.7, 1}, 0.35), dark = wax.Mix(palette::kInk, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, wax.r, wax.g, wax.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  blob(cr, r);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetSource(cr, palette::kInk.WithAlpha(0.9));
  cairo_set_line_width(cr, kOutline * 0.75);
  cairo_stroke(cr);
  // The pressed ring: dark groove with a lit lower-right lip.
  cairo_set_line_width(cr, r * 0.08);
  // The lit ring goes first and slightly down-right, so the dark ring drawn over it leaves mainly
  // a crescent on that side. For r = 50 the rings are 4 pixels wide and 1.5 apart on each axis.
  cairo_arc(cr, cx + r * 0.03, cy + r * 0.03, r * 0.7, 0, 2 * kPi);
  SetSource(cr, light.WithAlpha(0.5));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
  SetSource(cr, dark.WithAlpha(0.8));
  cairo_stroke(cr);
}

namespace {
// Calls `path` three times, since each stroke uses the path up, so the callback must add the same
// shape every time. The current path should be empty on entry, or its leftovers are stroked as
// well.
void StrokeRaised(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width, const sColour& colour) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, width + 2 * kOutline * 0.75);
  cairo_stroke(cr);
  path(cr);
  SetSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // Shifts the highlight only because the path is built again afterwards.
  cairo_translate(cr, -width * 0.15, -width * 0.15);
  path(cr);
  SetSource(cr, colour.Mix(sColour{1, 1, 0.9, 1}, 0.55));
  cairo_set_line_width(cr, width * 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}
}  // namespace

// Coordinates are fractions of s, with y growing downwards. For s = 100 the stroke starts 42 left
// of the centre, dips to 32 below it and sweeps up to 45 right and 40 above.
void DrawTick(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  StrokeRaised(cr, [&](cairo_t* c) {
    cairo_move_to(c, cx - s * 0.42, cy + s * 0.02);
    cairo_line_to(c, cx - s * 0.12, cy + s * 0.32);
    cairo_curve_to(c, cx + s * 0.05, cy - s * 0.05, cx + s * 0.2, cy - s * 0.25, cx + s * 0.45, cy - s * 0.4);
  }, s * 0.16, colour);
}

void DrawCross(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  // Both bars belong to one path, so the ink of both lies under the colour of both and no outline
  // cuts through the crossing.
  StrokeRaised(cr, [&](cairo_t* c) {
    double d = s * 0.33;
    cairo_move_to(c, cx - d, cy - d);
    cairo_line_to(c, cx + d, cy + d);
    cairo_move_to(c, cx + d, cy - d);
    cairo_line_to(c, cx - d, cy + d);
  }, s * 0.16, colour);
}

// The body is a filled outline because a cairo stroke has one constant width. At the default
// weight of 1.5 it is 3.3 pixels thick in the middle. Curls and diamond scale with the weight, not
// with the length.
void DrawInkRule(cairo_t* cr, double x0, double x1, double y, const sColour& ink, double weight) {
  cairo_save(cr);
  SetSource(cr, ink);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double mid = (x0 + x1) / 2, len = x1 - x0;
  // A swelling line: thin at the ends, heavier in the middle (two tapered halves).
  cairo_move_to(cr, x0 + len * 0.04, y);
  cairo_curve_to(cr, mid - len * 0.2, y - weight * 0.9, mid - len * 0.05, y - weight * 1.2, mid, y - weight * 1.1);
  cairo_curve_to(cr, mid + len * 0.05, y - weight * 1.2, mid + len * 0.2, y - weight * 0.9, x1 - len * 0.04, y);
  cairo_curve_to(cr, mid + len * 0.2, y + weight * 0.9, mid + len * 0.05, y + weight * 1.2, mid, y + weight * 1.1);
  cairo_curve_to(cr, mid - len * 0.05, y + weight * 1.2, mid - len * 0.2, y + weight * 0.9, x0 + len * 0.04, y);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Curls at both ends.
  cairo_set_line_width(cr, weight);
  for (int side = -1; side <= 1; side += 2) {
    double ex = side < 0 ? x0 + len * 0.04 : x1 - len * 0.04;
    double r = std::max(2.5, weight * 2.2);
    cairo_new_path(cr);
    // The centre is r above the rule and both arcs start at the circle's lowest point, so each
    // curl grows out of the line itself.
    cairo_arc(cr, ex - side * r * 0.2, y - r, r, side < 0 ? 0.5 * kPi : -1.5 * kPi, side < 0 ? 2.2 * kPi : 0.3 * kPi);
    cairo_stroke(cr);
  }
  // Diamond in the middle.
  double d = weight * 2.6;
  cairo_move_to(cr, mid - d * 1.6, y);
  cairo_line_to(cr, mid, y - d);
  cairo_line_to(cr, mid + d * 1.6, y);
  cairo_line_to(cr, mid, y + d);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawCornerFlourish(cairo_t* cr, double x, double y, double sx, double sy, double size, const sColour& ink) {
  cairo_save(cr);
  // Moving before scaling mirrors the drawing about (x, y); the other order would mirror the
  // position too. A scale of zero would put the context into an error state.
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  SetSource(cr, ink.WithAlpha(0.85));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.3);
  // Two curling strokes along the edges and a small leaf between.
  cairo_move_to(cr, 0, size);
  cairo_curve_to(cr, 0, size * 0.4, size * 0.1, size * 0.1, size * 0.45, size * 0.1);
  cairo_curve_to(cr, size * 0.65, size * 0.1, size * 0.7, size * 0.35, size * 0.5, size * 0.4);
  cairo_stroke(cr);
  // The first stroke again with x and y swapped.
  cairo_move_to(cr, size, 0);
  cairo_curve_to(cr, size * 0.4, 0, size * 0.1, size * 0.1, size * 0.1, size * 0.45);
  cairo_curve_to(cr, size * 0.1, size * 0.65, size * 0.35, size * 0.7, size * 0.4, size * 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, size * 0.05, size * 0.05);
  cairo_curve_to(cr, size * 0.35, size * 0.12, size * 0.35, size * 0.12, size * 0.32, size * 0.32);
  cairo_curve_to(cr, size * 0.12, size * 0.35, size * 0.12, size * 0.35, size * 0.05, size * 0.05);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawGem(cairo_t* cr, double cx, double cy, double r, const sColour& colour) {
  cairo_save(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r * 0.7, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r * 0.7, cy);
  cairo_close_path(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline * 0.75);
  // The fill below covers the inner half of this stroke, leaving a thin rim outside the gem.
  cairo_stroke_preserve(cr);
  // This darker tone stays visible only in the lower half, as the two facets cover the upper one.
  SetSource(cr, colour.Mix(palette::kInk, 0.3));
  cairo_fill(cr);
  // Lit facets on the top-left.
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx - r * 0.7, cy);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
  SetSource(cr, colour.Mix(sColour{1, 1, 1, 1}, 0.45));
  cairo_fill(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r * 0.7, cy);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace contentgen
