// texts.tga (the score popups, one column per difficulty with that
// difficulty's points) and texts2.tga (the extra-life thresholds, "Extra
// life!" and the PERFECT! stamp). They float over the field, so every word is
// outlined and carries a dark halo to read on any picture.
#include "tools/contentgen/atlas.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/noise.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/random.h"
#include "tools/ui/icons.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <cmath>
#include <stdexcept>

namespace ui {

using namespace contentgen;

namespace {

// Points of each popup at Easy; the other difficulties multiply by 1.5, 2, 3.
struct sPopup {
  const char* word;
  // Top and height of the popup's cell in pixels. The height also picks the layout: PaintTexts
  // draws cells of exactly 120 with PaintCombo and the rest with PaintAward.
  int y, h;
  unsigned easyPoints;
};

// All four difficulty columns use these y values, so each row must end before the next begins: the
// first covers 20 to 139 and the second starts at 141.
const sPopup kPopups[10] = {
    {"COMBO \u00d72", 20, 120, 5000},       {"COMBO \u00d73", 141, 120, 7500},
    {"COMBO \u00d74", 265, 120, 10000},     {"COMBO \u00d75", 386, 120, 15000},
    {"Power-up!", 520, 70, 1000},           {"Beacon lit!", 596, 70, 500},
    {"Monster caught!", 669, 70, 2000},     {"Tower shot down!", 742, 70, 500},
    {"Tower destroyed!", 814, 70, 3000},    {"Kevrod defeated!", 886, 70, 4000},
};

const double kDifficultyFactor[4] = {1, 1.5, 2, 3};

// One row per difficulty, written out in full: kDifficultyFactor is not applied here, though the
// ratios match, as 80000 becomes 120000, 160000 and 240000.
const unsigned kExtraLifeThresholds[4][6] = {
    {80000, 200000, 500000, 740000, 1000000, 1400000},
    {120000, 300000, 750000, 1110000, 1500000, 2100000},
    {160000, 400000, 1000000, 1480000, 2000000, 2800000},
    {240000, 600000, 1500000, 2220000, 3000000, 4200000},
};

// "1 400 000": thousands set apart, easier to read at a glance.
std::string Grouped(unsigned value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A space goes in when the digits still to come are a multiple of three: 7500 splits at i = 1
    // into "7 500". Without i > 0, 500000 would start with a space.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += " ";
    out += digits[i];
  }
  return out;
}

// The halo grows with the text, 7.48 px at size 34, while the outline keeps one width at every
// size.
sTextStyle PopupStyle(double size) {
  sTextStyle s;
  s.face = kInscriptionFace;
  s.weight = PANGO_WEIGHT_SEMIBOLD;
  s.size = size;
  s.fill = sColour::Hex(0xFFF4D0);
  s.fillBottom = palette::kPopupGold.Mix(palette::kGold, 0.5);
  s.outline = palette::kInk;
  s.outlineWidth = kOutline / 2;
  s.glow = palette::kInk.WithAlpha(0.7);
  s.glowRadius = size * 0.22;
  return s;
}

void PaintCombo(cairo_t* cr, const sPopup& popup, unsigned points) {
  sTextStyle word = PopupStyle(58);
  word.face = kScriptFace;
  word.weight = PANGO_WEIGHT_NORMAL;
  word.letterSpacing = 1;
  DrawTextCentred(cr, word, popup.word, 256, 42);
  sTextStyle value = PopupStyle(34);
  DrawTextCentred(cr, value, "+" + Grouped(points), 256, 92);
  // Measured with the style and string just drawn, so the star centres stay 24 px from the ends of
  // the number however many digits it has.
  double w = MeasureText(value, "+" + Grouped(points)).width;
  DrawStar(cr, 256 - w / 2 - 24, 92, 20, palette::kGold);
  DrawStar(cr, 256 + w / 2 + 24, 92, 20, palette::kGold);
}

void PaintAward(cairo_t* cr, const sPopup& popup, unsigned points) {
  sTextStyle style = PopupStyle(34);
  std::string text = std::string(popup.word) + "  +" + Grouped(points);
  // 490 of the cell's 512 px leaves 11 on either side for the outline and halo.
  if (MeasureText(style, text).width > 490) throw std::runtime_error(std::string("texts.tga: ") + popup.word + " is too wide");
  DrawTextCentred(cr, style, text, 256, 35);
}

// The stamp is built in a group, so the wear erases only its ink and the final alpha fades it as
// one piece. Popping the group also restores the transform and operator.
void PaintStamp(cairo_t* cr) {
  // A red ink stamp pressed at a slant: double frame, distressed by noise.
  cairo_push_group(cr);
  cairo_translate(cr, 256, 78);
  cairo_rotate(cr, -6 * 3.14159265 / 180);
  sTextStyle word;
  word.face = kInscriptionFace;
  word.weight = PANGO_WEIGHT_SEMIBOLD;
  word.size = 70;
  word.letterSpacing = 5;
  word.fill = palette::kRedBright;
  DrawTextCentred(cr, word, "PERFECT!", 0, 2);
  SetSource(cr, palette::kRedBright);
  cairo_set_line_width(cr, 6);
  // Both frames are centred on the origin. Turned by 6 degrees, this one reaches about 218 * 0.105
  // + 49 * 0.995 = 71.5 px up and down, plus 3 of stroke, within the 78 available.
  RoundedRectPath(cr, -218, -49, 436, 98, 10);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  RoundedRectPath(cr, -207, -39, 414, 78, 6);
  cairo_stroke(cr);
  cairo_identity_matrix(cr);
  // Wear: knock pale specks out of the ink.
  cNoise noise(SeedFromName("perfect stamp"));
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cRandom random("perfect stamp specks");
  for (int i = 0; i < 900; ++i) {
    double x = random.Range(0, 512), y = random.Range(0, 156);
    double n = noise.Fractal(x / 30, y / 30, 3);
    // Specks survive only where the noise is high, so the wear gathers in patches. A skipped speck
    // draws no radius, so changing this limit also moves the specks after it.
    if (n < 0.5) continue;
    cairo_arc(cr, x, y, random.Range(0.5, 2.2) * (n - 0.3) * 2, 0, 6.2832);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.92);
}

}  // namespace

void PaintTexts(const std::string& path) {
  cCanvas canvas(2048, 1024);
  for (int d = 0; d < 4; ++d)
    for (const sPopup& popup : kPopups) {
      // Rounded, not truncated, so a product a hair under a whole number does not lose a point.
      unsigned points = unsigned(std::lround(popup.easyPoints * kDifficultyFactor[d]));
      PaintCell(canvas.Cr(), 512 * d, popup.y, 512, popup.h, [&](cairo_t* cr) {
        if (popup.h == 120)
          PaintCombo(cr, popup, points);
        else
          PaintAward(cr, popup, points);
      });
    }
  canvas.Save(path);
}

void PaintTexts2(const std::string& path) {
  cCanvas canvas(1024, 1024);
  std::vector<sAtlasRect> rects;
  for (int d = 0; d < 4; ++d)
    for (int t = 0; t < 6; ++t) {
      // Difficulties form a two by two grid of blocks: d = 3, t = 2 lands at x 512, y 298 + 100 +
      // 10 = 408.
      int x = 512 * (d % 2), y = 298 * (d / 2) + 50 * t + 10;
      rects.push_back({"threshold " + std::to_string(d) + "," + std::to_string(t), x, y, 512, 32});
      std::string text = Grouped(kExtraLifeThresholds[d][t]) + " points";
      PaintCell(canvas.Cr(), x, y, 512, 32, [&](cairo_t* cr) { DrawTextCentred(cr, PopupStyle(24), text, 256, 16); });
    }
  // These two rectangles are repeated in the PaintCell calls below. Change both together, or the
  // check covers a place that is not painted.
  rects.push_back({"extra life", 0, 615, 512, 32});
  rects.push_back({"perfect", 50, 834, 512, 156});
  std::vector<std::string> faults = CheckAtlas(1024, 1024, rects);
  // Thrown before Save, so a faulty layout writes no picture.
  if (!faults.empty()) throw std::runtime_error("texts2.tga atlas: " + faults.front());
  PaintCell(canvas.Cr(), 0, 615, 512, 32, [](cairo_t* cr) {
    sTextStyle style = PopupStyle(27);
    DrawTextCentred(cr, style, "Extra life!", 256, 16);
    double w = MeasureText(style, "Extra life!").width;
    DrawHeart(cr, 256 - w / 2 - 18, 16, 18, palette::kRedBright);
    DrawHeart(cr, 256 + w / 2 + 18, 16, 18, palette::kRedBright);
  });
  PaintCell(canvas.Cr(), 50, 834, 512, 156, [](cairo_t* cr) { PaintStamp(cr); });
  canvas.Save(path);
}

}  // namespace ui
