#pragma once
// Text baked into pictures, set with PangoCairo in exactly the font files the
// game ships in data/ (and nothing from the system), so baked and live text
// match. Call UseFontFolder once before drawing any text.
#include "tools/contentgen/palette.h"

#include <cairo.h>
#include <pango/pango.h>

#include <string>
#include <string_view>

namespace contentgen {

// Family names inside the shipped files (data/BASKVILL.TTF, data/XmasTerpiece.ttf,
// data/Charlem0.otf, data/tahoma.ttf).
inline constexpr const char* kBookFace = "Baskervald ADF Std";     // body text
inline constexpr const char* kScriptFace = "TeX Gyre Chorus";      // titles, flourishes
inline constexpr const char* kInscriptionFace = "Romande ADF Std";  // numbers, carved words
inline constexpr const char* kSmallFace = "Tahoma";

// Registers every .ttf/.otf in `folder` as the only fonts text may use.
// Throws when the folder holds none of the four faces above.
void UseFontFolder(const std::string& folder);

struct sTextStyle {
  const char* face = kBookFace;
  double size = 24;  // em size in pixels
  PangoWeight weight = PANGO_WEIGHT_NORMAL;
  sColour fill = palette::kMenuInk;
  sColour outline = {0, 0, 0, 0};  // drawn when alpha > 0
  double outlineWidth = 0;
  sColour glow = {0, 0, 0, 0};  // soft halo when alpha > 0
  double glowRadius = 0;
  double shadow = 0;  // drop-shadow distance (top-left light); 0 = none
  PangoAlignment align = PANGO_ALIGN_LEFT;
  double letterSpacing = 0;  // extra pixels between letters
  double lineSpacing = 1.0;  // factor on the face's line height
  // Fills the glyphs with a vertical gradient from `fill` (top) to this
  // colour (bottom) when alpha > 0: engraved gold and lit words.
  sColour fillBottom = {0, 0, 0, 0};
};

struct sTextSize {
  double width, height;
};

// Size of the laid-out text (logical extents). width < 0 means one line per
// paragraph, no wrapping; otherwise lines break at spaces to fit `width`.
sTextSize MeasureText(const sTextStyle& style, std::string_view text, double width = -1);

// Draws the text with the layout box's top-left at (x, y). With width >= 0
// it wraps and aligns inside that width.
void DrawText(cairo_t* cr, const sTextStyle& style, std::string_view text, double x, double y, double width = -1);

// Draws the text centred on (cx, cy): horizontally on its logical width,
// vertically on the face's ascent-to-baseline middle of capitals, which is
// where the eye puts the centre of a word.
void DrawTextCentred(cairo_t* cr, const sTextStyle& style, std::string_view text, double cx, double cy,
                     double width = -1);

}  // namespace contentgen
