// buttons_options.tga (the volume arrows and the check box) and the
// difficulty rows profile_field_1/2/3.tga.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <algorithm>

namespace ui {

using namespace contentgen;

namespace {

// A carved wooden arrow in a 40 x 48 cell, pointing left (dir -1) or right.
// Lit, it turns to gold with a red inlay, as a hovered word turns from ink
// to gold: a glow alone does not show on parchment.
void PaintArrow(cairo_t* cr, double dir, bool lit) {
  const double cx = 19.5, cy = 23.5;
  auto shape = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx + dir * 13, cy);
    cairo_line_to(c, cx - dir * 9, cy - 14);
    cairo_line_to(c, cx - dir * 9, cy + 14);
    cairo_close_path(c);
  };
  auto inlay = [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, 0.55, 0.55);
    cairo_translate(c, -cx - dir * 1.5, -cy);
    shape(c);
    cairo_restore(c);
  };
  if (lit) {
    PaintSoftMask(cr, [&](cairo_t* c) {
      shape(c);
      cairo_set_line_width(c, 6);
      cairo_stroke_preserve(c);
      cairo_fill(c);
    }, palette::kPopupGold, 3);
    shape(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - 14, 0, cy + 14);
    cairo_pattern_add_color_stop_rgb(gold, 0, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, palette::kGold.r, palette::kGold.g, palette::kGold.b);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    inlay(cr);
    SetSource(cr, palette::kRed);
    cairo_fill(cr);
    return;
  }
  DropShadow(cr, [&](cairo_t* c) {
    shape(c);
    cairo_fill(c);
  }, 2.5, 2, 0.5);
  shape(cr);
  FillCarvedWood(cr, "arrow", 2.5);
  inlay(cr);
  StrokeGold(cr, 1.8);
}

void PaintCheckBox(cairo_t* cr, bool checked) {
  const double x = 8.5, y = 12.5, s = 23;
  if (checked)
    PaintSoftMask(cr, [&](cairo_t* c) {
      cairo_rectangle(c, x - 2, y - 2, s + 4, s + 4);
      cairo_fill(c);
    }, palette::kPopupGold.WithAlpha(0.9), 4);
  DropShadow(cr, [&](cairo_t* c) {
    cairo_rectangle(c, x, y, s, s);
    cairo_fill(c);
  }, 2, 2, 0.45);
  cairo_surface_t* parchment = MakeParchment(40, 48, "check box");
  RoundedRectPath(cr, x, y, s, s, 3);
  FillWithMaterial(cr, parchment, 0, 0);
  cairo_surface_destroy(parchment);
  RoundedRectPath(cr, x, y, s, s, 3);
  StrokeGold(cr, 2.2);
  if (checked) {
    // The tick in red ink, running out over the box's top-right corner.
    cairo_save(cr);
    SetSource(cr, palette::kRed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.6);
    cairo_move_to(cr, x + 5, y + 12);
    cairo_line_to(cr, x + 10, y + 18);
    cairo_curve_to(cr, x + 14, y + 9, x + 19, y + 3, x + 27, y - 4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// A ruled parchment row of the difficulty table (191 x 19 used).
void PaintProfileField(const std::string& path, int look) {
  cCanvas canvas(256, 32);
  cairo_t* cr = canvas.Cr();
  const double w = 191, h = 19;
  if (look == 3) {
    // The chosen difficulty: a gold wash with a red ribbon at the left.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.85, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, palette::kGoldLight.r, palette::kGoldLight.g, palette::kGoldLight.b, 0);
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 3, 0.5);
    cairo_line_to(cr, 13, 0.5);
    cairo_line_to(cr, 13, h - 0.5);
    cairo_line_to(cr, 8, h - 5);
    cairo_line_to(cr, 3, h - 0.5);
    cairo_close_path(cr);
    SetSource(cr, palette::kRed);
    cairo_fill(cr);
  } else if (look == 2) {
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, 3);
    SetSource(cr, palette::kGoldLight.WithAlpha(0.35));
    cairo_fill(cr);
  }
  // The ruling: a thin brown line under the row, fading at both ends.
  cairo_pattern_t* rule = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(rule, 0, palette::kInkBrown.r, palette::kInkBrown.g, palette::kInkBrown.b, 0);
  cairo_pattern_add_color_stop_rgba(rule, 0.1, palette::kInkBrown.r, palette::kInkBrown.g, palette::kInkBrown.b, 0.45);
  cairo_pattern_add_color_stop_rgba(rule, 0.9, palette::kInkBrown.r, palette::kInkBrown.g, palette::kInkBrown.b, 0.45);
  cairo_pattern_add_color_stop_rgba(rule, 1, palette::kInkBrown.r, palette::kInkBrown.g, palette::kInkBrown.b, 0);
  cairo_rectangle(cr, 1, h - 2, w - 2, 1);
  cairo_set_source(cr, rule);
  cairo_fill(cr);
  cairo_pattern_destroy(rule);
  canvas.Save(path);
}

// The hovered look of a caption row (bonus levels, difficulty chooser): a
// gold wash behind the red caption, soft at its ends, between two thin gold
// rules. A pale glow alone vanishes on the parchment these rows lie on.
void PaintGlowPlaque(const std::string& path, int canvasW, int canvasH, double w, double h) {
  cCanvas canvas(canvasW, canvasH);
  cairo_t* cr = canvas.Cr();
  const double cy = h / 2, half = std::min(12.0, h / 2 - 2), inset = 10;
  PaintSoftMask(cr, [&](cairo_t* c) {
    RoundedRectPath(c, inset, cy - half + 2, w - 2 * inset, 2 * half - 4, half - 2);
    cairo_fill(c);
  }, palette::kGold.WithAlpha(0.6), 3);
  for (double ry : {cy - half + 0.5, cy + half - 0.5}) {
    cairo_pattern_t* rule = cairo_pattern_create_linear(inset, 0, w - inset, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, palette::kGold.r, palette::kGold.g, palette::kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.2, palette::kGold.r, palette::kGold.g, palette::kGold.b, 1);
    cairo_pattern_add_color_stop_rgba(rule, 0.8, palette::kGold.r, palette::kGold.g, palette::kGold.b, 1);
    cairo_pattern_add_color_stop_rgba(rule, 1, palette::kGold.r, palette::kGold.g, palette::kGold.b, 0);
    cairo_rectangle(cr, inset, ry - 0.75, w - 2 * inset, 1.5);
    cairo_set_source(cr, rule);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
  }
  // Keep the 1-pixel margin clear so the quad's edge never shows.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, 0, canvasW, canvasH);
  cairo_rectangle(cr, w - 1, 1, -(w - 2), h - 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  canvas.Save(path);
}

}  // namespace

void PaintButtonsOptions(const std::string& path) {
  cCanvas canvas(128, 128);
  PaintCell(canvas.Cr(), 0, 0, 40, 48, [](cairo_t* cr) { PaintArrow(cr, 1, false); });
  PaintCell(canvas.Cr(), 0, 48, 40, 48, [](cairo_t* cr) { PaintArrow(cr, 1, true); });
  PaintCell(canvas.Cr(), 40, 0, 40, 48, [](cairo_t* cr) { PaintArrow(cr, -1, false); });
  PaintCell(canvas.Cr(), 40, 48, 40, 48, [](cairo_t* cr) { PaintArrow(cr, -1, true); });
  PaintCell(canvas.Cr(), 80, 0, 40, 48, [](cairo_t* cr) { PaintCheckBox(cr, false); });
  PaintCell(canvas.Cr(), 80, 48, 40, 48, [](cairo_t* cr) { PaintCheckBox(cr, true); });
  canvas.Save(path);
}

void PaintProfileField1(const std::string& path) { PaintProfileField(path, 1); }
void PaintProfileField2(const std::string& path) { PaintProfileField(path, 2); }
void PaintProfileField3(const std::string& path) { PaintProfileField(path, 3); }
void PaintButtonWhite(const std::string& path) { PaintGlowPlaque(path, 256, 64, 170, 64); }
void PaintButtonWhite2(const std::string& path) { PaintGlowPlaque(path, 256, 32, 200, 28); }

void PaintStampLight(const std::string& path) {
  cCanvas canvas(256, 64);
  cairo_t* cr = canvas.Cr();
  // Drawn centred on the score (519,709) over the HUD, whose score plaque is (410,684) 220 x 50:
  // here (19,7). The glow rings the plaque's gold rim and only warms its middle, so the score
  // that changed stays readable through the flash.
  const double x = 19, y = 7, w = 220, h = 50;
  PaintSoftMask(cr, [&](cairo_t* c) {
    RoundedRectPath(c, x, y, w, h, h * 0.3);
    cairo_set_line_width(c, 5);
    cairo_stroke(c);
  }, palette::kPopupGold.WithAlpha(0.95), 3.5);
  PaintSoftMask(cr, [&](cairo_t* c) {
    RoundedRectPath(c, x + 8, y + 8, w - 16, h - 16, 8);
    cairo_fill(c);
  }, palette::kGold.WithAlpha(0.3), 6);
  canvas.Save(path);
}

}  // namespace ui
