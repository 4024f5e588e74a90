/*
 * Builds the shared text styles as plain values, which a caller may adjust before drawing, and
 * draws the gems that flank a hovered word.
 */
#include "tools/ui/ui_style.h"

#include "tools/contentgen/ornaments.h"

namespace ui {

using namespace contentgen;

sTextStyle InkWord(double size) {
  sTextStyle s;
  s.face = kInscriptionFace;
  s.weight = PANGO_WEIGHT_SEMIBOLD;
  s.size = size;
  s.fill = palette::kRed;
  s.fillBottom = palette::kRedDark;
  // Spacing grows with the lettering: a word of size 16 gets 0.48.
  s.letterSpacing = size * 0.03;
  return s;
}

sTextStyle LitWord(double size) {
  // Starting from InkWord keeps face, weight and spacing identical, so a word does not change
  // width through them when it lights up.
  sTextStyle s = InkWord(size);
  s.fill = palette::kGoldLight;
  s.fillBottom = palette::kGold;
  s.outline = palette::kInk;
  s.outlineWidth = kOutline / 2;
  // A dark-red halo rather than a light one: the lit word must stand out
  // on parchment as well as on dark wood.
  s.glow = palette::kRedDark.WithAlpha(0.55);
  s.glowRadius = size * 0.22;
  return s;
}

sTextStyle InkTitle(double size) {
  sTextStyle s;
  s.face = kScriptFace;
  s.size = size;
  s.fill = palette::kRed;
  s.fillBottom = palette::kRedDark;
  return s;
}

sTextStyle GoldTitle(double size) {
  sTextStyle s;
  s.face = kScriptFace;
  s.size = size;
  s.fill = palette::kGoldLight;
  s.fillBottom = palette::kGoldDark;
  s.outline = palette::kInk;
  s.outlineWidth = kOutline / 2;
  s.shadow = 3;
  return s;
}

sTextStyle BodyInk(double size) {
  sTextStyle s;
  s.face = kBookFace;
  s.size = size;
  s.fill = palette::kInkBrown;
  return s;
}

void DrawHoverGems(cairo_t* cr, double cx, double cy, double wordWidth, double size) {
  // The gem centres sit 1.6 gem sizes beyond the word's ends: a word 100 wide with gems of size 5
  // puts them 58 either side of cx.
  double d = wordWidth / 2 + size * 1.6;
  DrawGem(cr, cx - d, cy, size, palette::kGold);
  DrawGem(cr, cx + d, cy, size, palette::kGold);
}

}  // namespace ui
