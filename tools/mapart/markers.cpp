// The progress markers, 64 x 64, centred on a region's point: a blue banner
// for a captured stage, a gold one with a star for a perfect stage, and the
// red wax seal with crossed swords on the region to play next. They are also
// drawn at 0.6 scale, so the shapes are bold and the outlines firm.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/mapart/map_pictures.h"

#include <cmath>

namespace mapart {

using namespace contentgen;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A swallow-tailed banner hanging from a cross-bar on a pole.
void BannerPath(cairo_t* cr) {
  cairo_move_to(cr, 24, 11);
  cairo_line_to(cr, 52, 11);
  cairo_curve_to(cr, 53, 22, 51, 32, 53, 42);
  cairo_line_to(cr, 38, 34);
  cairo_line_to(cr, 24, 43);
  cairo_curve_to(cr, 26, 32, 23, 22, 24, 11);
  cairo_close_path(cr);
}

void PolePath(cairo_t* cr) {
  cairo_rectangle(cr, 19.5, 6, 4, 52);
  cairo_rectangle(cr, 19, 9, 35, 3.5);
}

void PaintBanner(const std::string& path, const sColour& cloth, const sColour& clothDark, bool star) {
  cCanvas canvas(64, 64);
  cairo_t* cr = canvas.Cr();
  DropShadow(cr, [](cairo_t* c) {
    BannerPath(c);
    PolePath(c);
    cairo_fill(c);
  }, 3, 2, 0.5);
  // The pole: dark wood with a gold knob, planted on a little mound.
  cairo_save(cr);
  cairo_translate(cr, 21.5, 58);
  cairo_scale(cr, 9, 3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetSource(cr, palette::kInk.WithAlpha(0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, 19.5, 6, 4, 52);
  SetSource(cr, palette::kWood);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_rectangle(cr, 19, 9, 35, 3.5);
  SetSource(cr, palette::kWoodLight);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  DrawGem(cr, 21.5, 5.5, 4.5, palette::kGold);
  // The cloth, shaded across its folds, with a gold hem.
  BannerPath(cr);
  cairo_pattern_t* folds = cairo_pattern_create_linear(24, 0, 54, 0);
  cairo_pattern_add_color_stop_rgb(folds, 0, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(folds, 0.35, clothDark.r, clothDark.g, clothDark.b);
  cairo_pattern_add_color_stop_rgb(folds, 0.6, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(folds, 1, clothDark.r, clothDark.g, clothDark.b);
  cairo_set_source(cr, folds);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(folds);
  cairo_path_t* banner = cairo_copy_path(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_append_path(cr, banner);
  cairo_clip(cr);
  cairo_append_path(cr, banner);
  SetSource(cr, palette::kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(banner);
  if (star) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      double a = -kPi / 2 + i * kPi / 5;
      double r = i % 2 ? 4.2 : 10;
      cairo_line_to(cr, 38.5 + std::cos(a) * r, 25 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    SetSource(cr, palette::kRedBright);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  } else {
    // A gold chevron, the arms of the freed land.
    cairo_move_to(cr, 30, 29);
    cairo_line_to(cr, 38.5, 20);
    cairo_line_to(cr, 47, 29);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetSource(cr, palette::kGoldLight);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  canvas.Save(path);
}

void SwordPath(cairo_t* cr) {
  cairo_move_to(cr, -1.6, -22);
  cairo_line_to(cr, 0, -25);
  cairo_line_to(cr, 1.6, -22);
  cairo_line_to(cr, 1.6, 6);
  cairo_line_to(cr, -1.6, 6);
  cairo_close_path(cr);
}

void DrawSword(cairo_t* cr, double angle) {
  cairo_save(cr);
  cairo_translate(cr, 32, 33);
  cairo_rotate(cr, angle);
  cairo_translate(cr, 0, 4);
  SwordPath(cr);
  SetSource(cr, sColour::Hex(0xE4E8EC));
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -21);
  cairo_line_to(cr, 0, 5);
  SetSource(cr, sColour::Hex(0x8A96A4));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Guard, grip and pommel in gold.
  RoundedRectPath(cr, -7, 5.5, 14, 3.2, 1.4);
  SetSource(cr, palette::kGold);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_rectangle(cr, -1.4, 8.7, 2.8, 6.5);
  SetSource(cr, palette::kLeather);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 17, 2.4, 0, 2 * kPi);
  SetSource(cr, palette::kGold);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintMarkerCaptured(const std::string& path, int) {
  PaintBanner(path, sColour::Hex(0x3460B8), sColour::Hex(0x1E3A78), false);
}

void PaintMarkerPerfect(const std::string& path, int) {
  PaintBanner(path, sColour::Hex(0xF4CC5A), sColour::Hex(0xC08A22), true);
}

void PaintMarkerNext(const std::string& path, int) {
  cCanvas canvas(64, 64);
  cairo_t* cr = canvas.Cr();
  DrawWaxSeal(cr, 32, 33, 21, palette::kRed, "map next level seal");
  DropShadow(cr, [](cairo_t* c) {
    for (double a : {-0.7, 0.7}) {
      cairo_save(c);
      cairo_translate(c, 32, 33);
      cairo_rotate(c, a);
      cairo_translate(c, 0, 4);
      SwordPath(c);
      cairo_rectangle(c, -7, 5.5, 14, 12);
      cairo_restore(c);
    }
    cairo_fill(c);
  }, 2, 1.5, 0.5);
  DrawSword(cr, -0.7);
  DrawSword(cr, 0.7);
  canvas.Save(path);
}

}  // namespace mapart
