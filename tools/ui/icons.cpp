/*
 * Draws small emblems as vector shapes on a cairo context, each placed by (cx, cy) and sized by s,
 * with y running downwards. A shape is built back to front: a function lays a path, FillInked
 * outlines, shades and uses it up, and the next part goes on top, often hiding the joint below.
 * The path must be empty on entry, since a leftover subpath would be painted along with the first
 * part. A source or line width set outside a save/restore pair stays on the context, and several
 * functions count on that between strokes.
 */
#include "tools/ui/icons.h"

#include "tools/contentgen/ornaments.h"

#include <cmath>

namespace ui {

using namespace contentgen;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Paints the current path with a diagonal light-to-dark gradient and an ink outline, then leaves
// the path empty. Source, line width and join are put back by the restore; the path is not part of
// cairo's saved state, so it stays used up. The outline is kOutline wide in user units, so a scale
// still in force scales it too.
void FillInked(cairo_t* cr, const sColour& colour) {
  double x0, y0, x1, y1;
  // The gradient runs from the top-left to the bottom-right of the path's own box, so each part is
  // lit by itself. The box is in user space: under a rotation the light turns with the shape.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  sColour light = colour.Mix(sColour{1, 1, 0.92, 1}, 0.45), dark = colour.Mix(palette::kInk, 0.45);
  // The stops take their alpha from the given colour, not from the mixed ones, so a see-through
  // colour stays evenly see-through.
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, colour.a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, colour.a);
  cairo_save(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroked before the fill, which then covers the inner half of the line: an opaque shape shows
  // only the outer half, kOutline / 2. The path is preserved here because the fill still needs it.
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

// s is the full height, plates included: they reach from cy - h to cy + h. The width over the
// plates is 2.7 * 0.32 * s, so s = 34 gives about 29.
void DrawHourglass(cairo_t* cr, double cx, double cy, double s) {
  double h = s / 2, w = s * 0.32;
  // Glass.
  cairo_move_to(cr, cx - w, cy - h * 0.8);
  // The outline narrows to 0.12 w each side of the centre, and the four curves mirror each other
  // about both axes.
  cairo_line_to(cr, cx + w, cy - h * 0.8);
  cairo_curve_to(cr, cx + w, cy - h * 0.2, cx + w * 0.15, cy - h * 0.1, cx + w * 0.12, cy);
  cairo_curve_to(cr, cx + w * 0.15, cy + h * 0.1, cx + w, cy + h * 0.2, cx + w, cy + h * 0.8);
  cairo_line_to(cr, cx - w, cy + h * 0.8);
  cairo_curve_to(cr, cx - w, cy + h * 0.2, cx - w * 0.15, cy + h * 0.1, cx - w * 0.12, cy);
  cairo_curve_to(cr, cx - w * 0.15, cy - h * 0.1, cx - w, cy - h * 0.2, cx - w, cy - h * 0.8);
  cairo_close_path(cr);
  // Alpha 0.55 lets the ground show through the glass; the sand is laid over it, not behind it.
  FillInked(cr, sColour{0.85, 0.9, 0.95, 0.55});
  // Sand: a heap below, a little left above.
  cairo_move_to(cr, cx - w * 0.8, cy + h * 0.75);
  cairo_curve_to(cr, cx - w * 0.4, cy + h * 0.3, cx + w * 0.4, cy + h * 0.3, cx + w * 0.8, cy + h * 0.75);
  cairo_close_path(cr);
  // A second subpath beside the heap: one fill paints both, without ink.
  cairo_move_to(cr, cx - w * 0.55, cy - h * 0.45);
  cairo_line_to(cr, cx + w * 0.55, cy - h * 0.45);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
  SetSource(cr, sColour::Hex(0xE8C070));
  cairo_fill(cr);
  // Gold end plates.
  RoundedRectPath(cr, cx - w * 1.35, cy - h, w * 2.7, h * 0.22, 1.5);
  FillInked(cr, palette::kGold);
  // The plates start at 0.78 h while the glass ends at 0.8 h, so they cover its flat ends.
  RoundedRectPath(cr, cx - w * 1.35, cy + h * 0.78, w * 2.7, h * 0.22, 1.5);
  FillInked(cr, palette::kGold);
}

void DrawPennant(cairo_t* cr, double cx, double cy, double s) {
  double h = s / 2;
  cairo_rectangle(cr, cx - s * 0.3, cy - h, s * 0.07, s);
  FillInked(cr, palette::kWoodLight);
  // The cloth starts at cx - 0.23 s, the right edge of the pole (-0.3 s plus 0.07 s), and closes
  // along it. The point at 0.2 s between tips at 0.45 s and 0.42 s cuts the swallowtail.
  cairo_move_to(cr, cx - s * 0.23, cy - h * 0.9);
  cairo_curve_to(cr, cx + s * 0.1, cy - h * 1.0, cx + s * 0.2, cy - h * 0.6, cx + s * 0.45, cy - h * 0.55);
  cairo_line_to(cr, cx + s * 0.2, cy - h * 0.25);
  cairo_line_to(cr, cx + s * 0.42, cy + h * 0.05);
  cairo_curve_to(cr, cx + s * 0.15, cy + h * 0.05, cx + s * 0.0, cy - h * 0.1, cx - s * 0.23, cy + h * 0.02);
  cairo_close_path(cr);
  FillInked(cr, palette::kRedBright);
}

// Wider than s: the outer points lie 1.05 * 0.6 s = 0.63 s from the centre, and the beads bring
// the width to about 1.38 s before the outline.
void DrawCrown(cairo_t* cr, double cx, double cy, double s) {
  double w = s * 0.6, h = s * 0.42;
  cairo_move_to(cr, cx - w, cy + h * 0.6);
  cairo_line_to(cr, cx - w * 1.05, cy - h * 0.6);
  cairo_line_to(cr, cx - w * 0.5, cy - h * 0.05);
  cairo_line_to(cr, cx, cy - h);
  cairo_line_to(cr, cx + w * 0.5, cy - h * 0.05);
  cairo_line_to(cr, cx + w * 1.05, cy - h * 0.6);
  cairo_line_to(cr, cx + w, cy + h * 0.6);
  cairo_close_path(cr);
  FillInked(cr, palette::kGold);
  // The band begins at 0.45 h, above the body's lower edge at 0.6 h, and so hides that edge.
  RoundedRectPath(cr, cx - w * 1.02, cy + h * 0.45, w * 2.04, h * 0.38, 1.5);
  FillInked(cr, palette::kGold);
  DrawGem(cr, cx, cy + h * 0.1, s * 0.1, palette::kRedBright);
  // x is both the bead's place in half-widths and the test for the taller middle point. Each bead
  // is inked before the next arc, as cairo would otherwise join the arcs with a line.
  for (double x : {-1.05, 0.0, 1.05}) {
    cairo_arc(cr, cx + w * x, cy - (x == 0 ? h : h * 0.6) - 2, s * 0.06, 0, 2 * kPi);
    FillInked(cr, palette::kGoldLight);
  }
}

void DrawHeart(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  double r = s * 0.5;
  cairo_move_to(cr, cx, cy + r * 0.85);
  // The control points lie well outside the heart: the curve reaches only about 0.78 r to each
  // side, so the heart is about 0.78 s wide.
  cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.05, cx - r * 0.75, cy - r * 1.05, cx, cy - r * 0.45);
  cairo_curve_to(cr, cx + r * 0.75, cy - r * 1.05, cx + r * 1.3, cy - r * 0.05, cx, cy + r * 0.85);
  cairo_close_path(cr);
  FillInked(cr, colour);
  cairo_arc(cr, cx - r * 0.42, cy - r * 0.38, r * 0.16, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

void DrawTarget(cairo_t* cr, double cx, double cy, double s) {
  const sColour rings[] = {palette::kRed, palette::kParchmentLight, palette::kRed};
  // Largest disc first, each smaller one covering its middle: the radii are 0.5, 0.35 and 0.2 of
  // s, so 13, 9.1 and 5.2 for s = 26.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, cx, cy, s * 0.5 * (1 - i * 0.3), 0, 2 * kPi);
    FillInked(cr, rings[i]);
  }
  cairo_arc(cr, cx, cy, s * 0.08, 0, 2 * kPi);
  FillInked(cr, palette::kGold);
}

void DrawStar(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up because y runs down. Even ones are tips
    // at 0.5 s, odd ones notches at 0.21 s.
    double a = -kPi / 2 + i * kPi / 5, r = (i % 2 ? 0.21 : 0.5) * s;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  FillInked(cr, colour);
}

void DrawShield(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  double w = s * 0.4, h = s * 0.5;
  cairo_move_to(cr, cx - w, cy - h);
  cairo_line_to(cr, cx + w, cy - h);
  cairo_curve_to(cr, cx + w, cy + h * 0.2, cx + w * 0.5, cy + h * 0.7, cx, cy + h);
  cairo_curve_to(cr, cx - w * 0.5, cy + h * 0.7, cx - w, cy + h * 0.2, cx - w, cy - h);
  cairo_close_path(cr);
  FillInked(cr, colour);
  // Both bars of the cross go into one stroke and end short of the shield's edge, leaving its
  // outline whole.
  cairo_move_to(cr, cx, cy - h * 0.8);
  cairo_line_to(cr, cx, cy + h * 0.75);
  cairo_move_to(cr, cx - w * 0.75, cy - h * 0.25);
  cairo_line_to(cr, cx + w * 0.75, cy - h * 0.25);
  SetSource(cr, palette::kGold);
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
}

void DrawSkull(cairo_t* cr, double cx, double cy, double s) {
  double r = s * 0.36;
  // The arc sweeps 252 degrees over the top, from 144 degrees at the lower left to 36 degrees at
  // the lower right; the lines then close the narrower jaw beneath it.
  cairo_arc(cr, cx, cy - s * 0.08, r, kPi * 0.8, kPi * 2.2);
  cairo_line_to(cr, cx + r * 0.55, cy + s * 0.38);
  cairo_line_to(cr, cx - r * 0.55, cy + s * 0.38);
  cairo_close_path(cr);
  FillInked(cr, sColour::Hex(0xEDE3CC));
  SetSource(cr, palette::kInk);
  cairo_arc(cr, cx - r * 0.42, cy - s * 0.05, r * 0.26, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.42, cy - s * 0.05, r * 0.26, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, cx, cy + s * 0.1);
  cairo_line_to(cr, cx - r * 0.15, cy + s * 0.2);
  cairo_line_to(cr, cx + r * 0.15, cy + s * 0.2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  // Three tooth lines at -0.3, 0 and 0.3; the limit of 0.31 leaves room for rounding in the
  // repeated addition, so the last is not lost. The ink source set for the eyes still applies.
  for (double x = -0.3; x <= 0.31; x += 0.3) {
    cairo_move_to(cr, cx + r * x, cy + s * 0.28);
    cairo_line_to(cr, cx + r * x, cy + s * 0.38);
  }
  cairo_stroke(cr);
}

// The upper arm reaches down to 0.06 s and the lower one starts at -0.08 s, so they overlap in a
// broad middle.
void DrawBolt(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  cairo_move_to(cr, cx + s * 0.12, cy - s * 0.5);
  cairo_line_to(cr, cx - s * 0.28, cy + s * 0.06);
  cairo_line_to(cr, cx - s * 0.02, cy + s * 0.06);
  cairo_line_to(cr, cx - s * 0.14, cy + s * 0.5);
  cairo_line_to(cr, cx + s * 0.28, cy - s * 0.08);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.08);
  cairo_close_path(cr);
  FillInked(cr, colour);
}

// At 0 degrees the tip points up; positive angles turn it clockwise, so 90 points it right. The
// turn is about (cx, cy), and the shading turns too.
void DrawSword(cairo_t* cr, double cx, double cy, double s, double angleDegrees) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDegrees * kPi / 180);
  cairo_move_to(cr, 0, -s * 0.5);
  cairo_line_to(cr, s * 0.06, -s * 0.38);
  cairo_line_to(cr, s * 0.06, s * 0.2);
  cairo_line_to(cr, -s * 0.06, s * 0.2);
  cairo_line_to(cr, -s * 0.06, -s * 0.38);
  cairo_close_path(cr);
  FillInked(cr, sColour::Hex(0xD8DDE4));
  // The guard starts at 0.18 s, over the blade's end at 0.2 s.
  RoundedRectPath(cr, -s * 0.2, s * 0.18, s * 0.4, s * 0.07, 1);
  FillInked(cr, palette::kGold);
  cairo_rectangle(cr, -s * 0.035, s * 0.25, s * 0.07, s * 0.18);
  FillInked(cr, palette::kLeather);
  cairo_arc(cr, 0, s * 0.46, s * 0.05, 0, 2 * kPi);
  FillInked(cr, palette::kGold);
  cairo_restore(cr);
}

void DrawFlame(cairo_t* cr, double cx, double cy, double s) {
  // Heights are measured up from a common foot line at cy + 0.45 s, so a smaller scale lowers the
  // tip instead of shrinking about the centre: the tips lie at cy - 0.45 s and cy - 0.09 s.
  auto flame = [&](double scale, const sColour& c) {
    double h = s * 0.5 * scale, w = s * 0.32 * scale;
    cairo_move_to(cr, cx, cy + s * 0.45 - 2 * h * 0.9);
    cairo_curve_to(cr, cx + w * 0.4, cy + s * 0.45 - h * 1.3, cx + w * 1.2, cy + s * 0.45 - h * 0.8, cx + w,
                   cy + s * 0.45 - h * 0.3);
    cairo_curve_to(cr, cx + w * 0.8, cy + s * 0.45, cx - w * 0.8, cy + s * 0.45, cx - w, cy + s * 0.45 - h * 0.3);
    cairo_curve_to(cr, cx - w * 1.1, cy + s * 0.45 - h * 0.9, cx - w * 0.2, cy + s * 0.45 - h, cx,
                   cy + s * 0.45 - 2 * h * 0.9);
    cairo_close_path(cr);
    FillInked(cr, c);
  };
  flame(1.0, sColour::Hex(0xE8531C));
  flame(0.6, sColour::Hex(0xFFC83A));
}

void DrawEgg(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 0.78, 1.0);
  cairo_move_to(cr, 0, -s * 0.5);
  cairo_curve_to(cr, s * 0.38, -s * 0.5, s * 0.5, s * 0.05, s * 0.45, s * 0.2);
  cairo_curve_to(cr, s * 0.4, s * 0.45, s * 0.2, s * 0.5, 0, s * 0.5);
  cairo_curve_to(cr, -s * 0.2, s * 0.5, -s * 0.4, s * 0.45, -s * 0.45, s * 0.2);
  cairo_curve_to(cr, -s * 0.5, s * 0.05, -s * 0.38, -s * 0.5, 0, -s * 0.5);
  cairo_close_path(cr);
  // Cairo keeps the path as already transformed, so the egg stays narrowed, while the outline,
  // drawn after the restore, is equally thick all round.
  cairo_restore(cr);
  FillInked(cr, colour);
}

void DrawTowerIcon(cairo_t* cr, double cx, double cy, double s, const sColour& stone) {
  double w = s * 0.26, top = cy - s * 0.32, bottom = cy + s * 0.48;
  cairo_move_to(cr, cx - w, bottom);
  cairo_line_to(cr, cx - w * 0.85, top);
  cairo_line_to(cr, cx + w * 0.85, top);
  cairo_line_to(cr, cx + w, bottom);
  cairo_close_path(cr);
  FillInked(cr, stone);
  for (int i = 0; i < 3; ++i) {
    // The merlons start at -1.05, -0.25 and 0.55 w and are 0.5 w wide, so the last ends at 1.05 w,
    // flush with the ledge that then covers their feet.
    cairo_rectangle(cr, cx - w * 1.05 + i * w * 0.8, top - s * 0.16, w * 0.5, s * 0.17);
    FillInked(cr, stone);
  }
  cairo_rectangle(cr, cx - w * 1.05, top - 1, w * 2.1, s * 0.08);
  FillInked(cr, stone);
  RoundedRectPath(cr, cx - s * 0.04, cy - s * 0.1, s * 0.08, s * 0.2, s * 0.04);
  SetSource(cr, palette::kInk);
  cairo_fill(cr);
}

void DrawDragonHead(cairo_t* cr, double cx, double cy, double s, const sColour& scales) {
  // A dragon's head in profile, facing right, with a horn and an open jaw.
  double u = s / 100;
  cairo_save(cr);
  // The head is drawn in a 100 by 100 box whose middle (50, 50) lands on (cx, cy). s must not be
  // zero: a zero scale has no inverse and puts the context into an error state.
  cairo_translate(cr, cx - 50 * u, cy - 50 * u);
  cairo_scale(cr, u, u);
  cairo_move_to(cr, 18, 80);
  cairo_curve_to(cr, 14, 55, 24, 32, 45, 26);
  cairo_curve_to(cr, 50, 10, 58, 4, 70, 2);
  cairo_curve_to(cr, 64, 10, 60, 18, 62, 26);
  cairo_curve_to(cr, 76, 30, 88, 36, 96, 46);
  cairo_line_to(cr, 84, 52);
  cairo_line_to(cr, 92, 60);
  cairo_curve_to(cr, 78, 62, 64, 60, 54, 58);
  cairo_curve_to(cr, 52, 70, 46, 80, 40, 92);
  cairo_close_path(cr);
  FillInked(cr, scales);
  cairo_arc(cr, 62, 38, 4.5, 0, 2 * kPi);
  SetSource(cr, sColour::Hex(0xFFD23A));
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawPaw(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + s * 0.12);
  cairo_scale(cr, 1.15, 1.0);
  cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * kPi);
  // Restored before inking, so the pad is an ellipse but its outline is not stretched.
  cairo_restore(cr);
  FillInked(cr, colour);
  // Toe centres as shares of s from (cx, cy), in mirrored pairs.
  const double toes[][2] = {{-0.3, -0.18}, {-0.11, -0.36}, {0.11, -0.36}, {0.3, -0.18}};
  for (const auto& t : toes) {
    cairo_arc(cr, cx + s * t[0], cy + s * t[1], s * 0.1, 0, 2 * kPi);
    FillInked(cr, colour);
  }
}

void DrawCoin(cairo_t* cr, double cx, double cy, double s) {
  cairo_arc(cr, cx, cy, s * 0.46, 0, 2 * kPi);
  FillInked(cr, palette::kGold);
  cairo_arc(cr, cx, cy, s * 0.34, 0, 2 * kPi);
  SetSource(cr, palette::kGoldDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A rune on the face.
  cairo_move_to(cr, cx - s * 0.1, cy - s * 0.2);
  cairo_line_to(cr, cx - s * 0.1, cy + s * 0.2);
  cairo_move_to(cr, cx - s * 0.1, cy - s * 0.18);
  cairo_line_to(cr, cx + s * 0.12, cy - s * 0.02);
  cairo_line_to(cr, cx - s * 0.1, cy + s * 0.06);
  // The rune's line grows with s, unlike the fixed ring, and keeps the ring's dark gold.
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
}

void DrawFlag(cairo_t* cr, double cx, double cy, double s, const sColour& colour) {
  cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.48, s * 0.07, s * 0.96);
  FillInked(cr, palette::kWoodLight);
  cairo_move_to(cr, cx - s * 0.23, cy - s * 0.45);
  cairo_curve_to(cr, cx, cy - s * 0.52, cx + s * 0.2, cy - s * 0.36, cx + s * 0.42, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
  // The lower edge is the upper one moved down by 0.4 s and run backwards, so the cloth keeps its
  // height along the wave. Change both curves together.
  cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.04, cx, cy - s * 0.12, cx - s * 0.23, cy - s * 0.05);
  cairo_close_path(cr);
  FillInked(cr, colour);
}

void DrawMouse(cairo_t* cr, double cx, double cy, double s, const sColour& body) {
  // A mouse with its left button inked red; s is its height.
  double w = s * 0.7, h = s;
  RoundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, w / 2);
  FillInked(cr, body);
  double split = cy - h * 0.12;
  cairo_move_to(cr, cx - w / 2, split);
  cairo_line_to(cr, cx + w / 2, split);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx, split);
  SetSource(cr, palette::kInk);
  // The line never gets thinner than 1, which holds up to s of about 33.
  cairo_set_line_width(cr, std::max(1.0, s * 0.03));
  cairo_stroke(cr);
  // The red is inset by 1 from the dividing lines so they still show: at s = 40 they reach only
  // 0.6 to each side.
  cairo_move_to(cr, cx - 1, split - 1);
  cairo_line_to(cr, cx - w / 2 + 1, split - 1);
  cairo_curve_to(cr, cx - w / 2 + 1, cy - h * 0.4, cx - w * 0.3, cy - h / 2 + 1, cx - 1, cy - h / 2 + 1);
  cairo_close_path(cr);
  SetSource(cr, palette::kRedBright);
  cairo_fill(cr);
}

void DrawArrowKeys(cairo_t* cr, double cx, double cy, double s, const sColour& keys) {
  // Four arrow keys in a T; s is the width of the three bottom keys.
  double k = s / 3.3, gap = k * 0.15;
  // Column, row and arrow angle in degrees; the arrow is drawn pointing right, so -90 is up.
  const double place[][3] = {{0, -1, -90}, {-1, 0, 180}, {0, 0, 90}, {1, 0, 0}};
  for (const auto& p : place) {
    // The half row centres the two rows on cy: for s = 33 they lie 5.75 above and below it.
    double x = cx + p[0] * (k + gap), y = cy + (p[1] + 0.5) * (k + gap);
    RoundedRectPath(cr, x - k / 2, y - k / 2, k, k, k * 0.18);
    FillInked(cr, keys);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, p[2] * kPi / 180);
    cairo_move_to(cr, k * 0.24, 0);
    cairo_line_to(cr, -k * 0.14, -k * 0.22);
    cairo_line_to(cr, -k * 0.14, k * 0.22);
    cairo_close_path(cr);
    SetSource(cr, palette::kRed);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void DrawQuill(cairo_t* cr, double cx, double cy, double s) {
  // A feather quill slanting up to the right, its nib at the bottom left.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // About 43 degrees anticlockwise: the +x end goes up to the right, and the nib at -x goes down
  // to the left.
  cairo_rotate(cr, -0.75);
  cairo_scale(cr, s / 100, s / 100);
  cairo_move_to(cr, -46, 0);
  cairo_curve_to(cr, -20, -16, 20, -20, 50, -6);
  cairo_curve_to(cr, 20, 10, -20, 12, -46, 0);
  cairo_close_path(cr);
  FillInked(cr, palette::kParchmentLight);
  cairo_move_to(cr, -50, 0);
  cairo_line_to(cr, 48, -5);
  SetSource(cr, palette::kParchmentBurnt);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Drawn last, over the shaft's end at -50, to hide the joint. From nib to feather tip is 114
  // units, so the quill is 1.14 s long.
  cairo_move_to(cr, -64, 3);
  cairo_line_to(cr, -46, -3);
  cairo_line_to(cr, -46, 4);
  cairo_close_path(cr);
  FillInked(cr, palette::kGold);
  cairo_restore(cr);
}

}  // namespace ui
