/*
 * Draws the small land stamps with cairo, each from a centre and mostly a radius in pixels. The
 * usual order is shadow, lit body, ink outline, then details on top. Blob only adds a path and
 * RadialLit only sets the source, so the caller does the filling, while Ink strokes and uses up
 * the current path. Begin a stamp with no path pending, because its first fill or stroke would
 * take that path in too. Line width, cap and join set outside a save and restore stay on the
 * context afterwards.
 */
#include "tools/levelart/stamps.h"

#include <cmath>

namespace levelart {

using contentgen::SetSource;

namespace {

// Adds a wavy closed outline with eight points per lobe. The sine gives the lobes and the random
// part a fifth of wobble either way, so with wobble 0.12 a radius of 10 varies between 8.56 and
// 11.44.
void Blob(cairo_t* cr, double x, double y, double r, int lobes, cRandom& rng, double wobble) {
  cairo_new_sub_path(cr);
  int n = lobes * 8;
  double phase = rng.Range(0, 2 * M_PI);
  for (int i = 0; i <= n; ++i) {
    double a = phase + 2 * M_PI * i / n;
    // lobes must be whole for the sine to meet itself after a full turn; the last point differs
    // from the first only by its own random part, and close_path joins them.
    double k = 1 + wobble * std::sin(a * lobes + phase) + wobble * 0.4 * (rng.Unit() - 0.5);
    double px = x + std::cos(a) * r * k, py = y + std::sin(a) * r * k;
    (i ? cairo_line_to : cairo_move_to)(cr, px, py);
  }
  cairo_close_path(cr);
}

void RadialLit(cairo_t* cr, double x, double y, double r, const sColour& light, const sColour& dark) {
  // The small inner circle sits up and to the left, which puts the highlight there. The outer one
  // reaches 1.15 r, so an outline that bulges a little past r still gets shading.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r * 1.15);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  // The context holds its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(g);
}

void Ink(cairo_t* cr, double width, double alpha = 0.85) {
  SetSource(cr, kLandInk.WithAlpha(alpha));
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void CastShadow(cairo_t* cr, double x, double y, double rx, double ry, double strength) {
  cairo_save(cr);
  // The offset grows with the size: radii of 10 move the centre by 3.5 right and 4.5 down. After
  // the scaling, the gradient and the arc work on a unit circle.
  cairo_translate(cr, x + rx * 0.35, y + ry * 0.45);
  cairo_scale(cr, rx, ry);
  // Full strength holds out to a fifth of the radius, then fades to nothing at the rim, so the
  // shadow shows no edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.04, 0.02, strength);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.04, 0.02, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void DrawTree(cairo_t* cr, double x, double y, double r, const sTerrainPalette& p, cRandom& rng) {
  CastShadow(cr, x, y, r * 1.3, r * 1.2, 0.45);
  sColour light = p.foliage.Mix(p.groundLight, 0.45), dark = p.foliageDark;
  Blob(cr, x, y, r, 5 + rng.Below(3), rng, 0.12);
  // Filling clears the path, so a copy is kept and appended again for the outline to follow the
  // very same random shape. Calling Blob twice would give two different ones.
  cairo_path_t* path = cairo_copy_path(cr);
  RadialLit(cr, x, y, r, light, dark);
  cairo_fill(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Ink(cr, 1.1, 0.7);
  // Clumps of leaves catching the light on the top-left side.
  for (int i = 0; i < 3; ++i) {
    // With y pointing down, these angles run from left round to just past straight up; 4.0 points
    // up and left.
    double a = rng.Range(3.3, 4.8), d = r * rng.Range(0.2, 0.5);
    double cx = x + std::cos(a) * d, cy = y + std::sin(a) * d;
    Blob(cr, cx, cy, r * rng.Range(0.22, 0.34), 4, rng, 0.15);
    SetSource(cr, light.Mix(p.accent, 0.15).WithAlpha(0.55));
    cairo_fill(cr);
  }
}

void DrawPine(cairo_t* cr, double x, double y, double r, const sTerrainPalette& p, cRandom& rng, bool snowy) {
  CastShadow(cr, x, y, r * 1.25, r * 1.25, 0.5);
  // Seven to nine spikes, made of twice as many points that alternate between the full radius and
  // 0.62 of it.
  int spikes = 7 + rng.Below(3);
  double phase = rng.Range(0, 2 * M_PI);
  cairo_new_sub_path(cr);
  for (int i = 0; i < spikes * 2; ++i) {
    double a = phase + M_PI * i / spikes;
    double k = (i % 2 == 0) ? 1.0 : 0.62;
    (i ? cairo_line_to : cairo_move_to)(cr, x + std::cos(a) * r * k, y + std::sin(a) * r * k);
  }
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  RadialLit(cr, x, y, r, p.foliage.Mix(p.groundLight, 0.25), p.foliageDark);
  cairo_fill(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Ink(cr, 1.0, 0.75);
  // The snow takes extra draws from rng, so switching it on also changes the pines drawn after
  // this one.
  if (snowy) {
    Blob(cr, x - r * 0.22, y - r * 0.25, r * 0.42, 4, rng, 0.2);
    SetSource(cr, sColour::Hex(0xF4F8FC).WithAlpha(0.85));
    cairo_fill(cr);
  }
  // The crown dot comes last so that the snow does not cover it.
  cairo_arc(cr, x, y, r * 0.12, 0, 2 * M_PI);
  SetSource(cr, p.foliageDark.Mix(kLandInk, 0.4));
  cairo_fill(cr);
}

void DrawHouse(cairo_t* cr, double x, double y, double w, double h, double angle, const sColour& roof,
               const sColour& wall) {
  // The shadow falls down-right on the ground whatever way the house is turned.
  cairo_save(cr);
  // The shift comes before the rotation, so it stays 3 right and 4 down on the canvas. The other
  // way round, it would turn with the house.
  cairo_translate(cr, x + 3, y + 4);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.02, 0.4);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The two roof planes, one lit and one in shade, split along the ridge.
  sColour lit = roof.Mix(sColour::Hex(0xFFF0D0), 0.22), shade = roof.Mix(kLandInk, 0.35);
  // The lit half is fixed in the house's own frame: an angle of half a turn brings it to the lower
  // side.
  cairo_rectangle(cr, -w / 2, -h / 2, w, h / 2);
  SetSource(cr, lit);
  cairo_fill(cr);
  cairo_rectangle(cr, -w / 2, 0, w, h / 2);
  SetSource(cr, shade);
  cairo_fill(cr);
  // Tiles or thatch courses.
  SetSource(cr, kLandInk.WithAlpha(0.25));
  cairo_set_line_width(cr, 0.8);
  // Courses are 3 pixels apart and stop short of the lower eave: a height of 14 gives lines at -4,
  // -1, 2 and 5.
  for (double t = -h / 2 + 3; t < h / 2 - 1; t += 3) {
    cairo_move_to(cr, -w / 2 + 1, t);
    cairo_line_to(cr, w / 2 - 1, t);
  }
  cairo_stroke(cr);
  // The ridge follows the courses so that it lies over them.
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, w / 2, 0);
  SetSource(cr, wall.Mix(kLandInk, 0.2));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  Ink(cr, 1.2);
  // A chimney.
  cairo_rectangle(cr, w * 0.22, -h * 0.38, 3, 3);
  SetSource(cr, wall.Mix(kLandInk, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawRock(cairo_t* cr, double x, double y, double r, const sColour& rock, const sColour& dark, cRandom& rng,
              bool snowy) {
  CastShadow(cr, x, y, r * 1.2, r * 1.1, 0.45);
  int n = 6 + rng.Below(3);
  double phase = rng.Range(0, 2 * M_PI);
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    // Each of the six to eight corners gets its own distance, and heights are flattened to 0.85. A
    // radius of 10 puts corners 7.5 to 11 out sideways, but 6.4 to 9.4 up or down.
    double a = phase + 2 * M_PI * i / n, k = rng.Range(0.75, 1.1);
    (i ? cairo_line_to : cairo_move_to)(cr, x + std::cos(a) * r * k, y + std::sin(a) * r * k * 0.85);
  }
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  // Snow on a rock is only a paler highlight; it takes no random draws, so the shape is the same
  // with or without it.
  RadialLit(cr, x, y, r, rock.Mix(sColour::Hex(0xFFFFFF), snowy ? 0.6 : 0.3), dark);
  cairo_fill(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Ink(cr, 1.0, 0.8);
  // A facet line from the crown.
  cairo_move_to(cr, x - r * 0.1, y - r * 0.15);
  cairo_line_to(cr, x + r * 0.45, y + r * 0.3);
  SetSource(cr, dark.WithAlpha(0.6));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void DrawTuft(cairo_t* cr, double x, double y, double r, const sColour& colour) {
  cairo_set_line_width(cr, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, colour);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, x + i * r * 0.25, y + r * 0.3);
    // Blades fan out to twice their root spacing and shorten outwards. At radius 5 the middle tip
    // is 3 pixels above the centre, the outermost ones 2.2.
    cairo_line_to(cr, x + i * r * 0.5, y - r * (0.6 - 0.08 * std::abs(i)));
  }
  cairo_stroke(cr);
}

void DrawReeds(cairo_t* cr, double x, double y, double r, const sColour& colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -2; i <= 2; ++i) {
    double tx = x + i * r * 0.35, ty = y - r * (1.0 - 0.12 * std::abs(i));
    cairo_move_to(cr, x + i * r * 0.15, y);
    cairo_line_to(cr, tx, ty);
    SetSource(cr, colour);
    cairo_set_line_width(cr, 1.0);
    // Each stem is stroked at once, because a head may follow in another colour and must lie over
    // its own stem.
    cairo_stroke(cr);
    // This picks -2, 0 and 2, so three of the five stems carry a head. Its size is fixed and does
    // not follow r.
    if (i % 2 == 0) {
      cairo_save(cr);
      cairo_translate(cr, tx, ty);
      cairo_scale(cr, 1.2, 2.6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgb(cr, 0.36, 0.24, 0.12);
      cairo_fill(cr);
    }
  }
}

void DrawStandingStone(cairo_t* cr, double x, double y, double r, const sColour& stone, const sColour& dark) {
  // The centre passed is already moved, and CastShadow adds its own offset, so the shadow lies
  // 1.16 r right and about 1.3 r down, as for something tall.
  CastShadow(cr, x + r * 0.6, y + r * 0.8, r * 1.6, r * 1.1, 0.5);
  // An upright slab seen from above: a rounded, slightly skewed block.
  double w = r * 0.75, h = r;
  cairo_move_to(cr, x - w, y - h * 0.6);
  cairo_curve_to(cr, x - w, y - h * 1.1, x + w * 0.8, y - h * 1.05, x + w, y - h * 0.5);
  cairo_curve_to(cr, x + w * 1.1, y + h * 0.3, x + w * 0.9, y + h, x, y + h);
  // The last curve ends on the starting point, so closing the path adds no visible edge.
  cairo_curve_to(cr, x - w * 0.9, y + h, x - w * 1.1, y + h * 0.2, x - w, y - h * 0.6);
  cairo_close_path(cr);
  RadialLit(cr, x, y, r * 1.2, stone.Mix(sColour::Hex(0xFFFFFF), 0.35), dark);
  cairo_fill_preserve(cr);
  Ink(cr, 1.1);
}

void DrawSheep(cairo_t* cr, double x, double y) {
  CastShadow(cr, x, y, 4, 3, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 3.6, 2.6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The scaling is undone before Ink strokes the body; otherwise the pen would be stretched too
  // and the outline would be uneven.
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.95, 0.93, 0.86);
  cairo_fill_preserve(cr);
  Ink(cr, 0.8, 0.6);
  // The head is on the right whatever the position, so a caller wanting another facing must
  // transform the context first.
  cairo_arc(cr, x + 3.6, y - 0.3, 1.4, 0, 2 * M_PI);
  SetSource(cr, kLandInk);
  cairo_fill(cr);
}

}  // namespace levelart
