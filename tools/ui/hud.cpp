// hud.tga: the carved wood and leather frame around the field, with the
// bottom bar's plaques for the clock, stage, score, lives and target share.
// Transparent over the field pixels x 41-980, y 35-624 and a band of 8 pixels
// round them (x 33-988, y 27-632); opaque everywhere else in the 1024 x 768
// frame. The marker and the troopers travel on the field's outer wall,
// centred on it: the band shows them whole, not cut in half by the frame.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/icons.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <cmath>

namespace ui {

using namespace contentgen;

namespace {

// The window onto the field: the field (41, 35)-(981, 625) and the band round it (exclusive edges).
constexpr double kWallBand = 8;
constexpr double kWindowLeft = 41 - kWallBand, kWindowTop = 35 - kWallBand, kWindowRight = 981 + kWallBand,
                 kWindowBottom = 625 + kWallBand;

// A sunken leather plaque with a gold rim, where cream text sits.
void Plaque(cairo_t* cr, double x, double y, double w, double h, const char* seed) {
  RoundedRectPath(cr, x, y, w, h, h * 0.3);
  FillStitchedLeather(cr, seed, 4);
  // Sunken: shadow along the top-left inside edge.
  cairo_save(cr);
  RoundedRectPath(cr, x, y, w, h, h * 0.3);
  cairo_clip(cr);
  PaintSoftMask(cr, [&](cairo_t* c) {
    cairo_rectangle(c, x - 40, y - 40, w + 80, h + 80);
    RoundedRectPath(c, x + 3, y + 3, w, h, h * 0.3);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(c);
  }, palette::kInk.WithAlpha(0.8), 4);
  cairo_restore(cr);
  RoundedRectPath(cr, x, y, w, h, h * 0.3);
  StrokeGold(cr, 2.5);
}

void GoldStud(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx + 1, cy + 1.5, r, 0, 6.2832);
  SetSource(cr, palette::kInk.WithAlpha(0.6));
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, palette::kGold.r, palette::kGold.g, palette::kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, palette::kGoldDark.r, palette::kGoldDark.g, palette::kGoldDark.b);
  cairo_arc(cr, cx, cy, r, 0, 6.2832);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Frame(cairo_t* cr) {
  // The whole frame is one carved board; the field is cut out of it.
  auto board = [&](cairo_t* c) {
    cairo_rectangle(c, 0, 0, 1024, 768);
    cairo_rectangle(c, kWindowRight + 2, kWindowTop - 2, -(kWindowRight - kWindowLeft + 4),
                    kWindowBottom - kWindowTop + 4);
  };
  cairo_surface_t* wood = MakeWood(1024, 768, "hud frame");
  cairo_set_source_surface(cr, wood, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(wood);
  // The side stiles run upright, their grain vertical, butted against the
  // top rail and the bottom board.
  for (double x0 : {0.0, kWindowRight + 2}) {
    double w = x0 == 0 ? kWindowLeft - 2 : 1024 - x0;
    cairo_surface_t* stile = MakeWood(600, int(w) + 2, x0 == 0 ? "hud left stile" : "hud right stile");
    cairo_save(cr);
    cairo_rectangle(cr, x0, kWindowTop - 2, w, kWindowBottom - kWindowTop + 4);
    cairo_clip(cr);
    cairo_translate(cr, x0 + w, kWindowTop - 2);
    cairo_rotate(cr, 3.14159265358979 / 2);
    cairo_set_source_surface(cr, stile, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(stile);
    // Joint lines where the stile meets the rails.
    SetSource(cr, palette::kInk.WithAlpha(0.8));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0, kWindowTop - 2.5);
    cairo_line_to(cr, x0 + w, kWindowTop - 2.5);
    cairo_move_to(cr, x0, kWindowBottom + 2.5);
    cairo_line_to(cr, x0 + w, kWindowBottom + 2.5);
    cairo_stroke(cr);
  }
  // Darker than raw wood: old, oiled, so the field's colours lead.
  SetSource(cr, palette::kInk.WithAlpha(0.3));
  cairo_paint(cr);
  // A carved groove running round the board, a hand's width in.
  cairo_rectangle(cr, 9.5, 9.5, 1005, 749);
  SetSource(cr, palette::kInk.WithAlpha(0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 11, 11, 1005, 749);
  SetSource(cr, palette::kWoodLight.WithAlpha(0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Bottom bar: a leather panel set into the wood.
  RoundedRectPath(cr, 14, 646, 996, 110, 14);
  FillStitchedLeather(cr, "hud bar", 6);
  RoundedRectPath(cr, 14, 646, 996, 110, 14);
  StrokeGold(cr, 3);
  // The field's edge: a carved step down into the field with a gold lip.
  cairo_save(cr);
  board(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  PaintSoftMask(cr, [&](cairo_t* c) {
    cairo_rectangle(c, kWindowLeft - 6, kWindowTop - 6, kWindowRight - kWindowLeft + 12, kWindowBottom - kWindowTop + 12);
    cairo_fill(c);
  }, palette::kInk.WithAlpha(0.9), 8, 1, 1);
  cairo_restore(cr);
  cairo_rectangle(cr, kWindowLeft - 3.5, kWindowTop - 3.5, kWindowRight - kWindowLeft + 7, kWindowBottom - kWindowTop + 7);
  StrokeGold(cr, 3);
  // Outer bevel of the whole board, lit from the top left.
  cairo_rectangle(cr, 1, 1, 1022, 766);
  SetSource(cr, palette::kWoodLight.Mix(palette::kGoldLight, 0.3).WithAlpha(0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Gold rosettes on the field's corners and studs along the top rail.
  for (double x : {kWindowLeft - 3.5, kWindowRight + 3.5})
    for (double y : {kWindowTop - 3.5, kWindowBottom + 3.5}) {
      DrawGem(cr, x, y, 9, palette::kGold);
      GoldStud(cr, x, y, 4);
    }
  for (double x = 120; x < 1000; x += 130)
    if (std::fabs(x - 512) > 110) GoldStud(cr, x, 13.5, 3.5);
  // A gold cartouche on the top rail carrying the game's name.
  RoundedRectPath(cr, 432, 2, 160, 22, 11);
  FillStitchedLeather(cr, "hud cartouche", 3);
  RoundedRectPath(cr, 432, 2, 160, 22, 11);
  StrokeGold(cr, 2.5);
  sTextStyle name;
  name.face = kScriptFace;
  name.size = 20;
  name.fill = palette::kHudCream;
  name.fillBottom = palette::kBorderTan;
  name.shadow = 1.5;
  DrawTextCentred(cr, name, "Dorvek", 512, 13);
  DrawGem(cr, 452, 13, 5, palette::kGold);
  DrawGem(cr, 572, 13, 5, palette::kGold);
  for (double y = 110; y < 620; y += 130) {
    GoldStud(cr, 20, y, 3.5);
    GoldStud(cr, 1003, y, 3.5);
  }
}

void Readouts(cairo_t* cr) {
  // Clock (text centred at 156,706) and stage (text from y 714, centred 233).
  // The stage and lives digits hang from y 714 in 24-pixel cells, their
  // glyphs reaching y 737: the plaques run down to 746 to hold them, with
  // the icon above each digit.
  Plaque(cr, 66, 674, 202, 72, "hud clock plaque");
  DrawHourglass(cr, 94, 707, 34);
  cairo_move_to(cr, 198.5, 684);
  cairo_line_to(cr, 198.5, 736);
  SetSource(cr, palette::kGold.WithAlpha(0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  DrawPennant(cr, 232, 697, 18);
  // Score (centred at 520,708) on the crown plaque; stamp_light glows behind it.
  DrawCrown(cr, 520, 667, 34);
  Plaque(cr, 410, 684, 220, 50, "hud score plaque");
  // Lives (text from y 714, centred 773) and target share (centred 848,706).
  Plaque(cr, 746, 674, 212, 72, "hud right plaque");
  DrawHeart(cr, 773, 699, 17, palette::kRedBright);
  cairo_move_to(cr, 799.5, 684);
  cairo_line_to(cr, 799.5, 736);
  SetSource(cr, palette::kGold.WithAlpha(0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  DrawTarget(cr, 926, 707, 26);
  // Small caps labels above the plaques.
  sTextStyle label;
  label.face = kInscriptionFace;
  label.weight = PANGO_WEIGHT_SEMIBOLD;
  label.size = 12;
  label.letterSpacing = 2;
  label.fill = palette::kBorderTan;
  label.shadow = 1;
  DrawTextCentred(cr, label, "TIME", 156, 663);
  DrawTextCentred(cr, label, "STAGE", 233, 663);
  DrawTextCentred(cr, label, "LIVES", 773, 663);
  DrawTextCentred(cr, label, "TARGET", 848, 663);
  DrawTextCentred(cr, label, "SCORE", 520, 746);
}

}  // namespace

void PaintHud(const std::string& path) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_clip(cr);
  Frame(cr);
  Readouts(cr);
  cairo_restore(cr);
  // The field itself: fully transparent, to the pixel.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft, kWindowBottom - kWindowTop);
  cairo_fill(cr);
  canvas.Save(path);
}

}  // namespace ui
