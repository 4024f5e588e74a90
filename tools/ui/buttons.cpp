// buttons.tga: every button word, title strip and seal the screens cut out.
#include "tools/contentgen/atlas.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/button_atlas.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

using namespace contentgen;

namespace {

double WordSize(int cellHeight) {
  if (cellHeight >= 46) return 27;
  if (cellHeight >= 39) return 25;
  if (cellHeight >= 36) return 23;
  return 21;
}

// A word that must read on any ground (panels, the map): ink with a faint
// parchment halo at rest, gold lettering with gems when hovered.
void PaintWord(cairo_t* cr, const sButtonCell& cell, double size, bool gems) {
  double cx = cell.wordX >= 0 ? cell.wordX : cell.rect.w / 2.0;
  double cy = cell.wordY >= 0 ? cell.wordY : cell.rect.h / 2.0;
  sTextStyle style = cell.lit ? LitWord(size) : InkWord(size);
  if (!cell.lit) {
    style.glow = palette::kParchmentLight.WithAlpha(0.55);
    style.glowRadius = 5;
  }
  if (cell.compact) style.glowRadius = std::min(style.glowRadius, 2.5);
  DrawTextCentred(cr, style, cell.word, cx, cy);
  if (cell.lit && gems) DrawHoverGems(cr, cx, cy, MeasureText(style, cell.word).width, size * 0.22);
}

void PaintTab(cairo_t* cr, const sButtonCell& cell) {
  const double w = cell.rect.w, h = cell.rect.h;
  auto tab = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, 8, 0);
    cairo_line_to(c, w - 8, 0);
    cairo_line_to(c, w - 8, h - 14);
    cairo_arc(c, w - 18, h - 14, 10, 0, 3.14159265 / 2);
    cairo_line_to(c, 18, h - 4);
    cairo_arc(c, 18, h - 14, 10, 3.14159265 / 2, 3.14159265);
    cairo_close_path(c);
  };
  DropShadow(cr, [&](cairo_t* c) {
    tab(c);
    cairo_fill(c);
  }, 3, 3, 0.6);
  cairo_surface_t* parchment = MakeParchment(int(w), int(h), "back tab");
  tab(cr);
  FillWithMaterial(cr, parchment);
  cairo_surface_destroy(parchment);
  tab(cr);
  StrokeGold(cr, 2.5);
  sButtonCell word = cell;
  word.wordY = h / 2 - 3;
  sTextStyle style = cell.lit ? LitWord(23) : InkWord(23);
  DrawTextCentred(cr, style, cell.word, w / 2, word.wordY);
  if (cell.lit) DrawHoverGems(cr, w / 2, word.wordY, MeasureText(style, cell.word).width, 5);
}

void PaintSeal(cairo_t* cr, const sButtonCell& cell) {
  double cx = cell.rect.w / 2.0 - 0.5, cy = cell.rect.h / 2.0 - 1.5, r = 24;
  sColour wax = cell.lit ? palette::kRedBright : palette::kRed;
  // The seals are the focus of the boxes and panels that the keyboard
  // answers, so the lit one must tell at a glance: a gold ring round a
  // warm glow, where the seal at rest has neither.
  if (cell.lit) {
    PaintSoftMask(cr, [&](cairo_t* c) {
      cairo_arc(c, cx, cy, r + 4, 0, 6.2832);
      cairo_fill(c);
    }, palette::kPopupGold, 3);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 2.5, 0, 6.2832);
    StrokeGold(cr, 2.5);
  }
  DrawWaxSeal(cr, cx, cy, r, wax, cell.look == eButtonLook::NoSeal ? "seal no" : "seal yes");
  sColour mark = cell.lit ? palette::kGoldLight : palette::kGold;
  if (cell.look == eButtonLook::NoSeal)
    DrawCross(cr, cx, cy, 26, mark);
  else
    DrawTick(cr, cx, cy + 1, 28, mark);
}

void PaintLabels(cairo_t* cr) {
  // One word per 48-pixel row, right-aligned to stop short of the arrows,
  // which start 272 pixels into the strip.
  const char* words[] = {"Music", "Effects", "Full screen"};
  sTextStyle style = InkWord(26);
  for (int row = 0; row < 3; ++row) {
    double w = MeasureText(style, words[row]).width;
    DrawTextCentred(cr, style, words[row], 250 - w / 2, 26 + 48 * row);
  }
}

void PaintTitle(cairo_t* cr, const sButtonCell& cell) {
  double cx = cell.rect.w / 2.0, cy = cell.rect.h / 2.0;
  if (cell.look == eButtonLook::WinTitle) {
    sTextStyle style = GoldTitle(54);
    style.glow = palette::kPopupGold.WithAlpha(0.5);
    style.glowRadius = 10;
    DrawTextCentred(cr, style, cell.word, cx, cy - 2);
    return;
  }
  if (cell.look == eButtonLook::LossTitle) {
    sTextStyle style = InkTitle(50);
    style.fill = palette::kRedDark.Mix(palette::kRed, 0.5);
    style.fillBottom = palette::kRedDark.Mix(palette::kInk, 0.4);
    style.shadow = 2;
    DrawTextCentred(cr, style, cell.word, cx, cy - 2);
    return;
  }
  // Title strips stay inside 48-pixel bands (the hall titles lie 48 apart).
  sTextStyle style = InkTitle(42);
  style.glow = palette::kParchmentLight.WithAlpha(0.6);
  style.glowRadius = 5;
  DrawTextCentred(cr, style, cell.word, cx, 22);
  double w = MeasureText(style, cell.word).width;
  DrawHoverGems(cr, cx, 22, w, 4.5);
}

void PaintButtonCell(cairo_t* cr, const sButtonCell& cell) {
  switch (cell.look) {
    case eButtonLook::MenuWord: PaintWord(cr, cell, 31, true); break;
    case eButtonLook::SmallWord: PaintWord(cr, cell, cell.compact ? 23 : WordSize(cell.rect.h), true); break;
    case eButtonLook::TabWord: PaintTab(cr, cell); break;
    case eButtonLook::YesSeal:
    case eButtonLook::NoSeal:
    case eButtonLook::OkSeal: PaintSeal(cr, cell); break;
    case eButtonLook::LabelStrip: PaintLabels(cr); break;
    case eButtonLook::Title:
    case eButtonLook::WinTitle:
    case eButtonLook::LossTitle: PaintTitle(cr, cell); break;
  }
}

}  // namespace

void PaintButtons(const std::string& path) {
  std::vector<sAtlasRect> rects;
  for (const sButtonCell& cell : ButtonCells()) rects.push_back(cell.rect);
  std::vector<std::string> faults = CheckAtlas(1024, 1024, rects, ButtonOverlaps());
  if (!faults.empty()) throw std::runtime_error("buttons.tga atlas: " + faults.front());
  cCanvas canvas(1024, 1024);
  for (const sButtonCell& cell : ButtonCells())
    PaintCell(canvas.Cr(), cell.rect.x, cell.rect.y, cell.rect.w, cell.rect.h,
              [&](cairo_t* cr) { PaintButtonCell(cr, cell); });
  canvas.Save(path);
}

}  // namespace ui
