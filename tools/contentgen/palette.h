#pragma once
// The one palette every picture is painted from. It is anchored on the
// colours the game uses for its runtime text (menu ink red, HUD cream, the
// field's tan border line, popup gold, ending cream), so baked and live text
// sit on matching grounds.
#include <cairo.h>

#include <cstdint>

namespace contentgen {

struct sColour {
  double r, g, b, a;
  static constexpr sColour Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
  }
  sColour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Moves towards `other` by t (0 = this, 1 = other).
  sColour Mix(const sColour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
};

void SetSource(cairo_t* cr, const sColour& colour);

namespace palette {
// Colours the game itself draws text and lines in.
inline constexpr sColour kMenuInk = sColour::Hex(0x930101);
inline constexpr sColour kHudCream = sColour::Hex(0xFFE3B9);
inline constexpr sColour kBorderTan = sColour::Hex(0xE0B87E);
inline constexpr sColour kPopupGold = sColour::Hex(0xFFE299);
inline constexpr sColour kEndingCream = sColour::Hex(0xFFEAB7);

// Ink: the one outline colour, and the dark red of borders and seals.
inline constexpr sColour kInk = sColour::Hex(0x24150C);
inline constexpr sColour kInkBrown = sColour::Hex(0x4A2E1A);
inline constexpr sColour kRedDark = sColour::Hex(0x5C0A06);
inline constexpr sColour kRed = sColour::Hex(0x930101);
inline constexpr sColour kRedBright = sColour::Hex(0xB8200F);

// Parchment, from its lightest centre to its burnt edges.
inline constexpr sColour kParchmentLight = sColour::Hex(0xF3E4BE);
inline constexpr sColour kParchment = sColour::Hex(0xE6CC98);
inline constexpr sColour kParchmentDark = sColour::Hex(0xC9A46A);
inline constexpr sColour kParchmentBurnt = sColour::Hex(0x8C5F2E);

// Gold trim, lit from the top left.
inline constexpr sColour kGoldLight = sColour::Hex(0xFBE7A1);
inline constexpr sColour kGold = sColour::Hex(0xD9A73A);
inline constexpr sColour kGoldDark = sColour::Hex(0x8C5E14);

// Dark carved wood and leather of the in-game frame.
inline constexpr sColour kWoodLight = sColour::Hex(0x7A5232);
inline constexpr sColour kWood = sColour::Hex(0x4E321E);
inline constexpr sColour kWoodDark = sColour::Hex(0x2A190E);
inline constexpr sColour kLeather = sColour::Hex(0x5A2418);
inline constexpr sColour kLeatherDark = sColour::Hex(0x2E120B);

// Dusk sky and night blues for scenes.
inline constexpr sColour kDuskTop = sColour::Hex(0x1B1E3F);
inline constexpr sColour kDuskMid = sColour::Hex(0x6B3B5A);
inline constexpr sColour kDuskGlow = sColour::Hex(0xE99A4F);
inline constexpr sColour kNight = sColour::Hex(0x101226);
}  // namespace palette

}  // namespace contentgen
