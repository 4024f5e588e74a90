// The towers and the catapult. Towers never turn, so they are lit from the
// top left and cast a short shadow; the catapult turns, so it is shaded
// across its beams and lifted by a soft rim.
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/random.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

const sColour kStone = sColour::Hex(0x9A9486);
const sColour kStoneDark = sColour::Hex(0x6C665C);
const sColour kPlanks = sColour::Hex(0x7A5232);
const sColour kSandstone = sColour::Hex(0xC8A46A);
const sColour kBrass = sColour::Hex(0xB8903E);

// A square centred on the origin, `half` from the centre to each side.
void RoundedSquarePath(cairo_t* cr, double half, double radius) {
  RoundedRectPath(cr, -half, -half, 2 * half, 2 * half, radius);
}

// The merlons of a round battlement: `count` raised blocks between radii r0
// and r1, with the gaps (crenels) between them left open.
void DrawMerlons(cairo_t* cr, double r0, double r1, int count, double ink, std::string_view seed) {
  cRandom random(seed);
  for (int i = 0; i < count; ++i) {
    double a0 = 2 * kPi * i / count + 0.16, a1 = 2 * kPi * (i + 1) / count - 0.16;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r1, a0, a1);
    cairo_arc_negative(cr, 0, 0, r0, a1, a0);
    cairo_close_path(cr);
    double mid = (a0 + a1) / 2;
    // The light falls from the top left: blocks facing it are brighter.
    double lit = 0.5 + 0.5 * std::cos(mid - (-3 * kPi / 4));
    sColour c = kStone.Mix(Lighter(kStone, 0.35), lit * 0.8 + random.Range(0, 0.2));
    InkFill(cr, c, ink);
  }
}

void TowerShadow(cairo_t* cr, double r) {
  DropShadow(
      cr, [&](cairo_t* m) {
        cairo_arc(m, 0, 0, r, 0, 2 * kPi);
        cairo_fill(m);
      },
      2.2, 1.2, 0.55);
}

void DrawArcher(cairo_t* cr) {
  // An archer in the middle of the platform, seen from above: shoulders,
  // helmet and a drawn bow.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.7);
  cairo_arc(cr, 0, 0.8, 3.6, 0, 2 * kPi);
  cairo_restore(cr);
  InkFill(cr, sColour::Hex(0x7D2418), 0.8);
  cairo_arc(cr, 0, 0.4, 2.1, 0, 2 * kPi);
  InkFill(cr, LitShade(0, 0.4, 2.1, sColour::Hex(0xA8ACB4)), 0.8);
  cairo_arc(cr, 0, -1.0, 4.2, -kPi * 0.85, -kPi * 0.15);
  cairo_set_line_width(cr, 0.9);
  SetSource(cr, palette::kWoodDark);
  cairo_stroke(cr);
}

}  // namespace

void PaintTower(const std::string& path) {
  SavePicture(path, 32, 32, [](cairo_t* cr) {
    TowerShadow(cr, 13.8);
    // The wall walk, then the merlons standing on it with crenels between.
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    InkFill(cr, LitShade(0, 0, 14, kStoneDark), 0.9);
    cairo_arc(cr, 0, 0, 9.2, 0, 2 * kPi);
    InkFill(cr, LitShade(0, 0, 9.2, sColour::Hex(0x857E70)), 0.9);
    DrawMerlons(cr, 10.6, 14, 8, 0.9, "tower wall");
    // A trapdoor to the stair.
    cairo_rectangle(cr, 2.2, 2.4, 4.2, 4.2);
    InkFill(cr, kPlanks, 0.7);
    DrawArcher(cr);
  });
}

void PaintBeaconTower(const std::string& path) {
  // Square and sandstone where a tower is round and grey, so the two never
  // read alike on the field: the beacon is the one the player wants.
  SavePicture(path, 32, 32, [](cairo_t* cr) {
    const double half = 11.5;
    DropShadow(
        cr, [&](cairo_t* m) {
          RoundedSquarePath(m, half, 2);
          cairo_fill(m);
        },
        2.2, 1.2, 0.55);
    RoundedSquarePath(cr, half, 2);
    cairo_pattern_t* sand = cairo_pattern_create_linear(-half, -half, half, half);
    const sColour lit = Lighter(kSandstone, 0.3), shaded = Darker(kSandstone, 0.25);
    cairo_pattern_add_color_stop_rgb(sand, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(sand, 1, shaded.r, shaded.g, shaded.b);
    InkFill(cr, sand, 0.9);
    // A stone block at each corner of the platform.
    for (double x : {-1.0, 1.0})
      for (double y : {-1.0, 1.0}) {
        cairo_rectangle(cr, x * (half - 2.4) - 2.4, y * (half - 2.4) - 2.4, 4.8, 4.8);
        InkFill(cr, x + y < 0 ? Lighter(kSandstone, 0.15) : Darker(kSandstone, 0.1), 0.6);
      }
    // The iron brazier with a brass rim, cold, heaped with logs.
    cairo_arc(cr, 0, 0, 6.6, 0, 2 * kPi);
    InkFill(cr, LitShade(0, 0, 6.6, kBrass), 0.8);
    cairo_arc(cr, 0, 0, 4.9, 0, 2 * kPi);
    SetSource(cr, sColour::Hex(0x2A2422));
    cairo_fill(cr);
    for (const auto& [a, len] : {std::pair{0.4, 7.0}, std::pair{1.9, 6.4}, std::pair{-1.1, 6.0}}) {
      cairo_save(cr);
      cairo_rotate(cr, a);
      cairo_rectangle(cr, -len / 2, -0.8, len, 1.6);
      InkFill(cr, sColour::Hex(0x8A5A30), 0.6);
      cairo_restore(cr);
    }
    // A dull ember so a watchful eye sees it could be lit.
    Glow(cr, 0.4, 0.3, 2.2, sColour::Hex(0xD0602A, 0.8));
  });
}

namespace {

void Beam(cairo_t* cr, double x, double y, double w, double h, double ink) {
  cairo_rectangle(cr, x, y, w, h);
  bool vertical = h > w;
  cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(x, 0, x + w, 0) : cairo_pattern_create_linear(0, y, 0, y + h);
  sColour light = Lighter(palette::kWoodLight, 0.25), dark = palette::kWood;
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  InkFill(cr, p, ink);
}

void DrawCatapult(cairo_t* cr, bool fired) {
  cairo_scale(cr, 1.2, 1.2);
  const double ink = 0.9;
  Halo(
      cr,
      [](cairo_t* m) {
        cairo_rectangle(m, -15.5, -19, 31, 39);
        cairo_fill(m);
      },
      1.8, 0.45);
  // Wheels under the frame.
  for (double x : {-14.0, 14.0})
    for (double y : {-12.0, 12.0}) {
      cairo_rectangle(cr, x - 2, y - 5, 4, 10);
      InkFill(cr, sColour::Hex(0x3A2616), ink);
      SetSource(cr, sColour::Hex(0x8A8A90));
      cairo_rectangle(cr, x - 2, y - 0.6, 4, 1.2);
      cairo_fill(cr);
    }
  // The frame: two side beams and the crossbars.
  Beam(cr, -11.5, -18, 4, 36, ink);
  Beam(cr, 7.5, -18, 4, 36, ink);
  Beam(cr, -11.5, 13, 23, 3.5, ink);
  Beam(cr, -11.5, -18, 23, 3, ink);
  // The stop bar the arm strikes, padded with a sack.
  Beam(cr, -10, -8.5, 20, 3.2, ink);
  cairo_rectangle(cr, -3.5, -9.2, 7, 4.6);
  InkFill(cr, sColour::Hex(0xB89A62), ink * 0.8);
  // The winch at the back.
  cairo_rectangle(cr, -7.5, 16.5, 15, 2.6);
  InkFill(cr, sColour::Hex(0x5E4028), ink);
  // The arm and its bucket: cocked back over the winch, or thrown forward.
  double pivot = 6, end = fired ? -13 : 21;
  Beam(cr, -1.6, std::min(pivot, end), 3.2, std::abs(end - pivot), ink);
  cairo_rectangle(cr, -7.5, pivot - 1.4, 15, 2.8);
  InkFill(cr, sColour::Hex(0x55555C), ink);
  cairo_arc(cr, 0, end, 4.2, 0, 2 * kPi);
  InkFill(cr, RidgeShade(4.2, sColour::Hex(0x6E4A2A)), ink);
  cairo_arc(cr, 0, end, 2.8, 0, 2 * kPi);
  SetSource(cr, sColour::Hex(0x2E1C10));
  cairo_fill(cr);
  if (!fired) {
    cairo_arc(cr, 0, end, 2.4, 0, 2 * kPi);
    InkFill(cr, RidgeShade(2.4, sColour::Hex(0x9A9486)), ink * 0.8);
  }
  // Ropes from the winch.
  SetSource(cr, sColour::Hex(0xC8B080));
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, -5, 17.5);
  cairo_line_to(cr, -1.2, fired ? pivot + 2 : end - 3);
  cairo_move_to(cr, 5, 17.5);
  cairo_line_to(cr, 1.2, fired ? pivot + 2 : end - 3);
  cairo_stroke(cr);
}

}  // namespace

void PaintCatapult(const std::string& path) {
  SavePicture(path, 64, 64, [](cairo_t* cr) { DrawCatapult(cr, false); });
}

void PaintCatapultFired(const std::string& path) {
  SavePicture(path, 64, 64, [](cairo_t* cr) { DrawCatapult(cr, true); });
}

}  // namespace sprites
