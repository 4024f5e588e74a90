/*
 * Draws map symbols straight onto the caller's Cairo context, with y growing downward, so heights
 * are subtracted from the foot's y. A symbol is typically built in layers, later ones covering
 * earlier ones: shadow, filled body, shade clipped to that body, then ink. Fill, stroke and clip
 * use up the current path, so a shape needed again is copied and appended, or traced anew. Colour
 * and pen settings stay changed after a call. Symbols that vary take the caller's cRandom and
 * advance it, so the order of calls shapes the picture.
 */
#include "tools/mapart/map_symbols.h"

#include <cmath>

namespace mapart {

using namespace contentgen;

namespace {

constexpr double kPi = 3.14159265358979323846;
const sColour kShadow = palette::kInk.WithAlpha(0.28);

// Sets the pen and leaves the stroking to the caller. It resets the width to kSymbolInk, so a
// different width has to be set after this call.
void Ink(cairo_t* cr, double alpha = 0.9) {
  SetSource(cr, palette::kInk.WithAlpha(alpha));
  cairo_set_line_width(cr, kSymbolInk);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The ellipse is a unit circle traced under a scale; the path keeps its shape after the restore.
// Its centre moves right and down, away from the light: rx 10 and ry 4 shift it by 3.5 and 0.8.
// The path should be empty on entry, as an arc joins itself to an existing current point with a
// line.
void GroundShadow(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x + rx * 0.35, y + ry * 0.2);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetSource(cr, kShadow);
  cairo_fill(cr);
}

}  // namespace

// The crown is three overlapping circles centred about 0.72 of the size above the foot. For size
// 10, r is 4.2 and the side circles sit 1.89 to the left and right with radius 2.6.
void DrawBroadleaf(cairo_t* cr, double x, double y, double size, const sColour& leaves) {
  GroundShadow(cr, x, y, size * 0.55, size * 0.2);
  cairo_set_line_width(cr, size * 0.14);
  SetSource(cr, palette::kInkBrown);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - size * 0.45);
  cairo_stroke(cr);
  double cy = y - size * 0.72;
  double r = size * 0.42;
  cairo_new_path(cr);
  cairo_arc(cr, x - r * 0.45, cy + r * 0.2, r * 0.62, 0, 2 * kPi);
  // Drops the current point; without this a straight line would link the previous circle to the
  // next one.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r * 0.45, cy + r * 0.2, r * 0.62, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, cy - r * 0.25, r * 0.7, 0, 2 * kPi);
  cairo_path_t* crown = cairo_copy_path(cr);
  // The winding rule merges the overlapping circles into one solid crown; even-odd would leave
  // holes where two of them overlap. The rule stays set for the clip below.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetSource(cr, leaves);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // Light on the upper left of the crown, shade on the lower right.
  cairo_save(cr);
  // The clip cuts the two large circles to the crown's shape, and the restore lifts it again.
  cairo_append_path(cr, crown);
  cairo_clip(cr);
  cairo_arc(cr, x - r * 0.35, cy - r * 0.5, r * 0.45, 0, 2 * kPi);
  SetSource(cr, palette::kGoldLight.WithAlpha(0.35));
  cairo_fill(cr);
  cairo_arc(cr, x + r * 0.7, cy + r * 0.7, r * 0.75, 0, 2 * kPi);
  SetSource(cr, palette::kInk.WithAlpha(0.22));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(crown);
}

// The silhouette has two tiers. For size 10, w is 3.6: the upper tier widens to 2.52 either side
// at height 5.5, steps in to 1.44, then widens to 3.6 at height 1.2. The trunk, drawn last, fills
// the gap from there to the foot.
void DrawPine(cairo_t* cr, double x, double y, double size, const sColour& needles) {
  GroundShadow(cr, x, y, size * 0.35, size * 0.13);
  double w = size * 0.36;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - size);
  cairo_line_to(cr, x + w * 0.7, y - size * 0.55);
  cairo_line_to(cr, x + w * 0.4, y - size * 0.55);
  cairo_line_to(cr, x + w, y - size * 0.12);
  cairo_line_to(cr, x - w, y - size * 0.12);
  cairo_line_to(cr, x - w * 0.4, y - size * 0.55);
  cairo_line_to(cr, x - w * 0.7, y - size * 0.55);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  SetSource(cr, needles);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // Shade covers everything right of the trunk line. The light strip further down runs from x - w
  // to x - 0.45w, which leaves a band of plain needle colour between them.
  cairo_rectangle(cr, x, y - size, w, size);
  SetSource(cr, palette::kInk.WithAlpha(0.25));
  cairo_fill(cr);
  cairo_rectangle(cr, x - w, y - size, w * 0.55, size);
  SetSource(cr, palette::kGoldLight.WithAlpha(0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline comes after the shading and outside the clip, so the tints don't dull it and its
  // outer half isn't cut off.
  cairo_append_path(cr, body);
  Ink(cr);
  cairo_stroke(cr);
  cairo_path_destroy(body);
  cairo_set_line_width(cr, size * 0.1);
  SetSource(cr, palette::kInkBrown);
  cairo_move_to(cr, x, y - size * 0.12);
  cairo_line_to(cr, x, y);
  cairo_stroke(cr);
}

// Branches leave the trunk at 0.35, 0.5, 0.65 and 0.8 of the size, alternating left and right, the
// first to the left. One tree makes nine Range calls, so adding a branch changes every later tree
// drawn with the same generator.
void DrawDeadTree(cairo_t* cr, double x, double y, double size, cRandom& random) {
  Ink(cr, 0.85);
  cairo_set_line_width(cr, kSymbolInk * 1.2);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + random.Range(-1, 1), y - size);
  cairo_stroke(cr);
  cairo_set_line_width(cr, kSymbolInk * 0.8);
  for (int i = 0; i < 4; ++i) {
    double by = y - size * (0.35 + 0.15 * i);
    double side = i % 2 ? 1 : -1;
    cairo_move_to(cr, x, by);
    cairo_line_to(cr, x + side * size * random.Range(0.2, 0.4), by - size * random.Range(0.15, 0.3));
    cairo_stroke(cr);
  }
}

// Two triangles share a ridge from the peak, set slightly left of centre, to a foot slightly right
// of it. With x 100 and width 40, the base runs from 80 to 120, the peak is at 97.6 and the ridge
// foot at 102, so the lit face is 22 wide and the shaded one 18.
void DrawMountain(cairo_t* cr, double x, double y, double width, double height, const sColour& rock, bool snow) {
  double l = x - width / 2, r = x + width / 2, top = y - height;
  double px = x - width * 0.06;
  // Shadow cast down-right onto the ground.
  cairo_move_to(cr, px, top);
  cairo_line_to(cr, r + width * 0.25, y + height * 0.06);
  cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  SetSource(cr, kShadow);
  cairo_fill(cr);
  // Lit west face, shaded east face, split along the ridge.
  cairo_move_to(cr, l, y);
  cairo_line_to(cr, px, top);
  cairo_line_to(cr, x + width * 0.05, y);
  cairo_close_path(cr);
  SetSource(cr, rock.Mix(palette::kParchmentLight, 0.35));
  cairo_fill(cr);
  cairo_move_to(cr, x + width * 0.05, y);
  cairo_line_to(cr, px, top);
  cairo_line_to(cr, r, y);
  cairo_close_path(cr);
  SetSource(cr, rock.Mix(palette::kInk, 0.3));
  cairo_fill(cr);
  if (snow) {
    // The cap's edge lies 0.38 of the way down, where its corners nearly meet the slopes: it
    // reaches 0.19 of the width west against the slope's 0.167, and 0.21 east against 0.213.
    double sy = top + height * 0.38;
    cairo_move_to(cr, px, top);
    cairo_line_to(cr, px - width * 0.19, sy);
    cairo_line_to(cr, px - width * 0.08, sy - height * 0.06);
    cairo_line_to(cr, px + width * 0.01, sy + height * 0.04);
    cairo_line_to(cr, px + width * 0.1, sy - height * 0.05);
    cairo_line_to(cr, px + width * 0.21, sy);
    cairo_close_path(cr);
    SetSource(cr, sColour::Hex(0xF8FAFC));
    cairo_fill_preserve(cr);
    Ink(cr, 0.35);
    cairo_stroke(cr);
  }
  // Hatching on the shaded face.
  Ink(cr, 0.45);
  cairo_set_line_width(cr, 0.7);
  // With t at 0.25, 0.5 and 0.75, the strokes start 0.4625, 0.575 and 0.6875 of the height below
  // the peak. Each start moves further right as it moves lower, which keeps it on the east face.
  for (int i = 1; i <= 3; ++i) {
    double t = i / 4.0;
    cairo_move_to(cr, px + (r - px) * t * 0.75, top + height * (0.35 + t * 0.45));
    cairo_line_to(cr, px + (r - px) * (t * 0.75 + 0.15), y - height * 0.04);
    cairo_stroke(cr);
  }
  // Restores the full width after the thin hatching. The outline goes from foot to peak to foot
  // and is left open, so no line runs along the ground.
  Ink(cr);
  cairo_move_to(cr, l, y);
  cairo_line_to(cr, px, top);
  cairo_line_to(cr, r, y);
  cairo_stroke(cr);
}

// The curve's control points are 1.3 times the height above the foot. A cubic with both ends at
// the foot rises to three quarters of that, so a height of 12 gives a top at 11.7.
void DrawHill(cairo_t* cr, double x, double y, double width, double height, const sColour& grass) {
  double l = x - width / 2, r = x + width / 2;
  // Adds the curve under whatever transform is in force, so the same shape serves the shifted
  // shadow, the body and the outline. It stays open until a caller closes it.
  auto dome = [&] {
    cairo_move_to(cr, l, y);
    cairo_curve_to(cr, l + width * 0.15, y - height * 1.3, r - width * 0.25, y - height * 1.3, r, y);
  };
  cairo_save(cr);
  cairo_translate(cr, width * 0.12, height * 0.12);
  dome();
  cairo_close_path(cr);
  SetSource(cr, kShadow);
  cairo_fill(cr);
  cairo_restore(cr);
  dome();
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  SetSource(cr, grass.Mix(palette::kParchmentLight, 0.2));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // A circle around the right foot with radius 0.55 of the width reaches just past the middle, and
  // the clip trims it to the hill.
  cairo_arc(cr, r, y, width * 0.55, 0, 2 * kPi);
  SetSource(cr, palette::kInk.WithAlpha(0.2));
  cairo_fill(cr);
  Ink(cr, 0.4);
  cairo_set_line_width(cr, 0.7);
  // The strokes start at 0.75, 0.55 and 0.35 of the height, stepping down with the right slope.
  // They are drawn inside the clip so their ends can't leave the hill.
  for (int i = 0; i < 3; ++i) {
    double hx = x + width * (0.1 + 0.12 * i);
    cairo_move_to(cr, hx, y - height * (0.75 - 0.2 * i));
    cairo_line_to(cr, hx + width * 0.05, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(body);
  // Traced again without closing, which leaves the foot without an ink line.
  dome();
  Ink(cr);
  cairo_stroke(cr);
}

// For size 10 the wall is 10 wide and 5.5 high, the eaves are 12 wide and the ridge is 5 wide at
// height 10.5. The ridge runs from 0.2 left to 0.3 right of centre, so the roof leans to the
// right.
void DrawHouse(cairo_t* cr, double x, double y, double size, const sColour& roof, const sColour& wall) {
  double w = size, h = size * 0.55;
  GroundShadow(cr, x + w * 0.2, y, w * 0.6, size * 0.15);
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  SetSource(cr, wall);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_move_to(cr, x - w / 2 - size * 0.1, y - h);
  cairo_line_to(cr, x - w * 0.2, y - h - size * 0.5);
  cairo_line_to(cr, x + w * 0.3, y - h - size * 0.5);
  cairo_line_to(cr, x + w / 2 + size * 0.1, y - h);
  cairo_close_path(cr);
  SetSource(cr, roof);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - size * 0.08, y - h * 0.55, size * 0.16, h * 0.55);
  SetSource(cr, palette::kInkBrown);
  cairo_fill(cr);
}

void DrawReeds(cairo_t* cr, double x, double y, double size, cRandom& random) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int blades = 4 + random.Below(3);
  for (int i = 0; i < blades; ++i) {
    double bx = x + random.Range(-size * 0.35, size * 0.35);
    double lean = random.Range(-size * 0.25, size * 0.25);
    double h = size * random.Range(0.6, 1.0);
    SetSource(cr, sColour::Hex(0x3F4A22, 0.85));
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, bx, y);
    cairo_curve_to(cr, bx, y - h * 0.5, bx + lean, y - h * 0.7, bx + lean, y - h);
    cairo_stroke(cr);
    // Every second blade, beginning with the first, gets a seed head just below its tip: two heads
    // for four blades, three for five.
    if (i % 2 == 0) {
      cairo_save(cr);
      cairo_translate(cr, bx + lean * 0.9, y - h * 0.85);
      cairo_scale(cr, 1.0, 2.4);
      cairo_arc(cr, 0, 0, size * 0.08, 0, 2 * kPi);
      cairo_restore(cr);
      SetSource(cr, sColour::Hex(0x5A3418));
      cairo_fill(cr);
    }
  }
}

// Seven points run from the left foot over the top to the right foot; the angles from pi to 2 pi
// have negative sines, which is upward here. The middle point's height is 0.4 to 0.6 of the size
// times 0.9 to 1.4, so size 10 gives 3.6 to 8.4.
void DrawRock(cairo_t* cr, double x, double y, double size, const sColour& stone, cRandom& random) {
  GroundShadow(cr, x, y, size * 0.6, size * 0.2);
  const int n = 7;
  double pts[n][2];
  for (int i = 0; i < n; ++i) {
    double a = kPi + kPi * i / (n - 1);
    double rr = size * random.Range(0.4, 0.6);
    pts[i][0] = x + std::cos(a) * rr * 1.1;
    pts[i][1] = y + std::sin(a) * rr * random.Range(0.9, 1.4);
  }
  // Starting and ending exactly on y gives the rock a flat base.
  cairo_move_to(cr, pts[0][0], y);
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_line_to(cr, pts[n - 1][0], y);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  SetSource(cr, stone);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  cairo_rectangle(cr, x + size * 0.05, y - size, size, size);
  SetSource(cr, palette::kInk.WithAlpha(0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, x - size, y - size * 1.5, size * 0.7, size * 0.8);
  SetSource(cr, palette::kParchmentLight.WithAlpha(0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, body);
  Ink(cr);
  cairo_stroke(cr);
  cairo_path_destroy(body);
}

void DrawMesa(cairo_t* cr, double x, double y, double width, double height, const sColour& stone) {
  double l = x - width / 2, r = x + width / 2, top = y - height;
  cairo_move_to(cr, l + width * 0.2, top);
  cairo_line_to(cr, r + width * 0.35, y + height * 0.1);
  cairo_line_to(cr, r, y);
  cairo_close_path(cr);
  SetSource(cr, kShadow);
  cairo_fill(cr);
  // Cliff face, then the flat top seen from above.
  cairo_move_to(cr, l, y);
  cairo_line_to(cr, l + width * 0.12, top + height * 0.25);
  cairo_line_to(cr, r - width * 0.12, top + height * 0.25);
  cairo_line_to(cr, r, y);
  cairo_close_path(cr);
  SetSource(cr, stone.Mix(palette::kInk, 0.22));
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  // Strata across the cliff face.
  Ink(cr, 0.4);
  cairo_set_line_width(cr, 0.7);
  // The two lines lie a third and two thirds of the way down the cliff. The inset shrinks with
  // them, 3.2 then 1.6 for a width of 40, to follow the sloping sides, and the extra 1 keeps them
  // off the outline.
  for (int i = 1; i < 3; ++i) {
    double sy = top + height * (0.25 + 0.75 * i / 3.0);
    double inset = width * 0.12 * (1 - i / 3.0);
    cairo_move_to(cr, l + inset + 1, sy);
    cairo_line_to(cr, r - inset - 1, sy);
    cairo_stroke(cr);
  }
  // The flat top seen from above: an uneven shelf of lighter rock.
  double ty = top + height * 0.25;
  // The shelf's lower corners are the cliff's upper corners, so the two shapes meet without a gap.
  cairo_move_to(cr, l + width * 0.12, ty);
  cairo_line_to(cr, l + width * 0.2, ty - height * 0.16);
  cairo_line_to(cr, x - width * 0.05, ty - height * 0.22);
  cairo_line_to(cr, r - width * 0.18, ty - height * 0.18);
  cairo_line_to(cr, r - width * 0.12, ty);
  cairo_close_path(cr);
  SetSource(cr, stone.Mix(palette::kParchmentLight, 0.3));
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
}

// A walk of six equal steps whose heading turns by up to 0.7 radians before each, so the crack
// bends without doubling back sharply and ends at most `length` from its start.
void DrawLavaCrack(cairo_t* cr, double x, double y, double length, cRandom& random) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  double a = random.Range(0, 2 * kPi), px = x, py = y;
  for (int i = 0; i < 6; ++i) {
    a += random.Range(-0.7, 0.7);
    px += std::cos(a) * length / 6;
    py += std::sin(a) * length / 6;
    cairo_line_to(cr, px, py);
  }
  cairo_path_t* crack = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One path is stroked three times, from wide and faint to narrow and bright. The preserving
  // strokes keep the path, and the order matters because a wider stroke would cover a narrower
  // one.
  SetSource(cr, sColour::Hex(0xE0521C, 0.35));
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  SetSource(cr, sColour::Hex(0xF07A22, 0.9));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  SetSource(cr, sColour::Hex(0xFFD66A));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_path_destroy(crack);
}

// The tower rises above its size: for size 16 the wall is 12.8 high but the roof's tip is at 20.
// The eaves reach 0.7 of the wall's width either side, past the wall's own 0.5.
void DrawTower(cairo_t* cr, double x, double y, double size, const sColour& stone, const sColour& roof) {
  double w = size * 0.42, h = size * 0.8;
  GroundShadow(cr, x + w * 0.4, y, w, size * 0.14);
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  SetSource(cr, stone);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + w * 0.1, y - h, w * 0.4, h);
  SetSource(cr, palette::kInk.WithAlpha(0.25));
  cairo_fill(cr);
  cairo_move_to(cr, x - w * 0.7, y - h);
  cairo_line_to(cr, x, y - size * 1.25);
  cairo_line_to(cr, x + w * 0.7, y - h);
  cairo_close_path(cr);
  SetSource(cr, roof);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - w * 0.12, y - h * 0.7, w * 0.24, h * 0.2);
  SetSource(cr, palette::kInk);
  cairo_fill(cr);
}

// For size 14 the cloth is fixed to the top 5.3 of the pole and flies 10.5 to the right.
void DrawPennant(cairo_t* cr, double x, double y, double size, const sColour& cloth) {
  Ink(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y - size);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 0.5, y - size);
  cairo_curve_to(cr, x + size * 0.3, y - size * 1.05, x + size * 0.5, y - size * 0.8, x + size * 0.75,
                 y - size * 0.85);
  cairo_line_to(cr, x + size * 0.5, y - size * 0.73);
  cairo_curve_to(cr, x + size * 0.35, y - size * 0.62, x + size * 0.2, y - size * 0.7, x + 0.5, y - size * 0.62);
  cairo_close_path(cr);
  SetSource(cr, cloth);
  cairo_fill_preserve(cr);
  Ink(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace mapart
