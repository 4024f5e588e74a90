// The full-screen scenes beyond the menu: final_win.tga (sunrise over the
// freed castle, with a dark calm band where the ending and credits rise) and
// olvaren_logo.tga (the maker's splash).
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/random.h"
#include "tools/contentgen/text.h"
#include "tools/ui/scenery.h"
#include "tools/ui/ui_pictures.h"

#include <cmath>

namespace ui {

using namespace contentgen;

void PaintFinalWin(const std::string& path) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_clip(cr);
  // Dawn: gold at the horizon (y ~250) under a deep blue morning sky.
  DrawSky(cr, 1024, 768,
          {{0, sColour::Hex(0x1E2A52)}, {120, sColour::Hex(0x5A4E78)}, {200, sColour::Hex(0xE8946A)},
           {250, sColour::Hex(0xFFD88A)}, {262, sColour::Hex(0xFFE8B0)}});
  DrawStars(cr, 1024, 110, 40, "final stars");
  DrawClouds(cr, 1024, 90, 230, sColour::Hex(0xFFC890, 0.9), "final clouds");
  // The rising sun behind the castle, rays fanning up.
  cairo_save(cr);
  for (int i = 0; i < 18; ++i) {
    double a = 3.14159265 * (1.05 + i * 0.05);
    cairo_move_to(cr, 512, 262);
    cairo_line_to(cr, 512 + 900 * std::cos(a - 0.012), 262 + 900 * std::sin(a - 0.012));
    cairo_line_to(cr, 512 + 900 * std::cos(a + 0.012), 262 + 900 * std::sin(a + 0.012));
    cairo_close_path(cr);
  }
  SetSource(cr, sColour::Hex(0xFFF0C0, 0.06));
  cairo_fill(cr);
  cairo_restore(cr);
  DrawGlow(cr, 512, 258, 260, sColour::Hex(0xFFE6A0, 0.75));
  DrawGlow(cr, 512, 258, 46, sColour::Hex(0xFFFFF0, 1.0));
  DrawRange(cr, 1024, 262, 40, 160, 768, sColour::Hex(0x8A6A8A), "final far range");
  DrawCastle(cr, 512, 266, 0.62, sColour::Hex(0x3A2E48), sColour{0, 0, 0, 0}, sColour::Hex(0xFFE0A0, 0.9));
  // The castle's own hill, hiding its footing.
  cairo_move_to(cr, 300, 310);
  cairo_curve_to(cr, 400, 268, 460, 262, 512, 262);
  cairo_curve_to(cr, 564, 262, 624, 268, 724, 310);
  cairo_close_path(cr);
  SetSource(cr, sColour::Hex(0x4A3A5A));
  cairo_fill(cr);
  DrawRange(cr, 1024, 290, 26, 120, 768, sColour::Hex(0x4A3A5A), "final mid range");
  DrawRange(cr, 1024, 330, 30, 150, 768, sColour::Hex(0x2E2640), "final hills");
  // The valley still in the dawn shadow: dark and calm below, for the
  // rising text, fading in so the hills keep their shapes.
  cairo_rectangle(cr, 0, 300, 1024, 468);
  SetVerticalGradient(cr, 300, 470, sColour::Hex(0x1A1628, 0.0), sColour::Hex(0x120F1C, 1.0));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 470, 1024, 298);
  SetVerticalGradient(cr, 470, 768, sColour::Hex(0x120F1C), sColour::Hex(0x07060C));
  cairo_fill(cr);
  // Mist lying in the valley, faint so it never competes with the credits.
  DrawClouds(cr, 1024, 330, 560, sColour::Hex(0x8A7AA0, 0.22), "final mist");
  DrawPines(cr, -30, 200, 768, 260, sColour::Hex(0x07060C), "final pines left");
  DrawPines(cr, 840, 1060, 768, 260, sColour::Hex(0x07060C), "final pines right");
  canvas.Save(path);
}

void PaintOlvarenLogo(const std::string& path) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_clip(cr);
  cairo_pattern_t* bg = cairo_pattern_create_radial(512, 340, 40, 512, 384, 640);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.16, 0.11, 0.08);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.02, 0.015, 0.01);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  // The emblem: a gold ring holding a quill feather that curls into an O.
  const double cx = 512, cy = 300;
  DrawGlow(cr, cx, cy, 200, sColour::Hex(0xD9A73A, 0.18));
  cairo_arc(cr, cx, cy, 92, 0, 6.2832);
  StrokeGold(cr, 9);
  cairo_arc(cr, cx, cy, 76, 0, 6.2832);
  SetSource(cr, palette::kGold.WithAlpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  auto feather = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx - 44, cy + 58);
    cairo_curve_to(c, cx - 70, cy - 10, cx - 20, cy - 70, cx + 52, cy - 62);
    cairo_curve_to(c, cx + 20, cy - 40, cx + 20, cy + 10, cx - 44, cy + 58);
    cairo_close_path(c);
  };
  DropShadow(cr, [&](cairo_t* c) {
    feather(c);
    cairo_fill(c);
  }, 4, 4, 0.6);
  feather(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 60, cy - 60, cx + 50, cy + 60);
  cairo_pattern_add_color_stop_rgb(g, 0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, palette::kGold.r, palette::kGold.g, palette::kGold.b);
  cairo_pattern_add_color_stop_rgb(g, 1, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
  // The barbs leave the shaft towards the vane's outer edge and stay on the
  // vane: they start on the shaft's own curve and are clipped to the feather.
  const double shaft[4][2] = {{cx - 50, cy + 70}, {cx - 30, cy + 10}, {cx, cy - 30}, {cx + 50, cy - 60}};
  auto onShaft = [&](double t, int axis) {
    const double u = 1 - t;
    return u * u * u * shaft[0][axis] + 3 * u * u * t * shaft[1][axis] + 3 * u * t * t * shaft[2][axis] +
           t * t * t * shaft[3][axis];
  };
  cairo_save(cr);
  feather(cr);
  cairo_clip(cr);
  SetSource(cr, palette::kGoldDark.WithAlpha(0.8));
  cairo_set_line_width(cr, 1.2);
  for (int i = 2; i < 10; ++i) {
    const double t = i / 11.0;
    const double sx = onShaft(t, 0), sy = onShaft(t, 1);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx - 22 + 8 * t, sy - 30);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, shaft[0][0], shaft[0][1]);
  cairo_curve_to(cr, shaft[1][0], shaft[1][1], shaft[2][0], shaft[2][1], shaft[3][0], shaft[3][1]);
  SetSource(cr, palette::kGoldDark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The wordmark.
  sTextStyle word;
  word.face = kInscriptionFace;
  word.weight = PANGO_WEIGHT_SEMIBOLD;
  word.size = 84;
  word.letterSpacing = 14;
  word.fill = palette::kGoldLight;
  word.fillBottom = palette::kGold;
  word.outline = palette::kInk;
  word.outlineWidth = kOutline / 2;
  word.shadow = 4;
  DrawTextCentred(cr, word, "OLVAREN", 519, 490);
  DrawInkRule(cr, 352, 672, 548, palette::kGold, 1.6);
  sTextStyle tag;
  tag.face = kScriptFace;
  tag.size = 34;
  tag.fill = palette::kBorderTan;
  DrawTextCentred(cr, tag, "tales told in light", 512, 590);
  canvas.Save(path);
}

}  // namespace ui
