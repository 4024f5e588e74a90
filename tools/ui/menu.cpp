// menu.tga: the dusk scene under every menu screen, with the hanging scroll
// that holds all menu columns (x ~500-990, y ~200-620) and a calm left side
// for the bonus panel (94-474 x 282-538).
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/text.h"
#include "tools/ui/banner.h"
#include "tools/ui/scenery.h"
#include "tools/ui/ui_pictures.h"

namespace ui {

using namespace contentgen;

namespace {

void PaintDuskScene(cairo_t* cr) {
  DrawSky(cr, 1024, 768,
          {{0, palette::kNight}, {230, palette::kDuskTop}, {420, palette::kDuskMid}, {540, palette::kDuskGlow},
           {600, sColour::Hex(0xF6C77A)}});
  DrawStars(cr, 1024, 380, 170, "menu stars");
  // A pale crescent rising over the east, between the scroll's ropes.
  DrawGlow(cr, 760, 92, 70, sColour::Hex(0xE8E4FF, 0.25));
  cairo_push_group(cr);
  cairo_arc(cr, 760, 92, 22, 0, 6.2832);
  SetSource(cr, sColour::Hex(0xF4EED8));
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_arc(cr, 771, 86, 20, 0, 6.2832);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  DrawGlow(cr, 250, 575, 330, sColour::Hex(0xFFC36E, 0.55));
  DrawClouds(cr, 1024, 300, 520, sColour::Hex(0xF2A65E, 0.85), "menu clouds");
  DrawGlow(cr, 250, 585, 60, sColour::Hex(0xFFF0C0, 0.9));
  DrawRange(cr, 1024, 520, 110, 180, 768, sColour::Hex(0x6A4868), "menu far range");
  DrawRange(cr, 1024, 575, 70, 120, 768, sColour::Hex(0x452E4A), "menu near range");
  // The castle on its hill, rim-lit by the sunset behind it. It stands low
  // and distant, below the bonus panel (which reaches y 538), so that the main
  // menu shows it whole.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 768);
  cairo_line_to(cr, -10, 712);
  cairo_curve_to(cr, 120, 694, 220, 684, 290, 686);
  cairo_curve_to(cr, 380, 688, 470, 706, 560, 736);
  cairo_line_to(cr, 560, 768);
  cairo_close_path(cr);
  SetSource(cr, sColour::Hex(0x24172A));
  cairo_fill(cr);
  DrawCastle(cr, 285, 690, 0.5, sColour::Hex(0x1D1322), sColour::Hex(0xFFD27A), sColour::Hex(0xE8A060, 0.8));
  // Birds heading home over the castle.
  SetSource(cr, sColour::Hex(0x1D1322));
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double birds[][3] = {{420, 578, 6}, {438, 569, 4}, {405, 592, 4}, {452, 582, 3}};
  for (const auto& b : birds) {
    cairo_move_to(cr, b[0] - b[2], b[1] - b[2] * 0.4);
    cairo_curve_to(cr, b[0] - b[2] * 0.5, b[1] - b[2] * 0.7, b[0] - b[2] * 0.2, b[1] - b[2] * 0.3, b[0], b[1]);
    cairo_curve_to(cr, b[0] + b[2] * 0.2, b[1] - b[2] * 0.3, b[0] + b[2] * 0.5, b[1] - b[2] * 0.7, b[0] + b[2],
                   b[1] - b[2] * 0.4);
    cairo_stroke(cr);
  }
  // Evening mist at the castle's feet.
  DrawClouds(cr, 1024, 660, 740, sColour::Hex(0xB08AA0, 0.35), "menu mist");
  // Foreground hills and pines.
  DrawRange(cr, 1024, 748, 30, 140, 768, sColour::Hex(0x160E19), "menu foreground");
  DrawPines(cr, -20, 150, 760, 90, sColour::Hex(0x0E0910), "menu pines left");
  DrawPines(cr, 430, 520, 748, 90, sColour::Hex(0x0E0910), "menu pines mid");
  // Vignette: the corners sink into the dusk, the eye goes to the middle.
  cairo_pattern_t* v = cairo_pattern_create_radial(512, 400, 300, 512, 400, 760);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.01, 0.04, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

void PaintTitle(cairo_t* cr) {
  sTextStyle title;
  title.face = kScriptFace;
  title.size = 132;
  title.fill = palette::kGoldLight;
  title.fillBottom = palette::kGold;
  title.outline = palette::kInk;
  title.outlineWidth = kOutline / 2;
  title.shadow = 5;
  title.glow = sColour::Hex(0xFFD890, 0.45);
  title.glowRadius = 22;
  DrawTextCentred(cr, title, "Dorvek", 270, 120);
  DrawInkRule(cr, 120, 420, 190, palette::kGold, 1.8);
}

}  // namespace

void PaintMenu(const std::string& path) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_clip(cr);
  PaintDuskScene(cr);
  PaintTitle(cr);
  DrawHangingScroll(cr, 500, 196, 990, 630);
  // A rule under the greeting, above the first button row (y 335).
  DrawInkRule(cr, 640, 908, 322, palette::kRed, 1.4);
  canvas.Save(path);
}

}  // namespace ui
