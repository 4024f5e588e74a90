// What the menu's keyboard focus and its boxes rely on in the pictures: a lit
// (hovered or focused) cell must tell from its resting one at a glance on the
// parchment it lies on, and the message box's panel must leave the band its
// text is wrapped in free of the frame's ink.
#include "platform/image.h"
#include "support/run_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using testsupport::Alpha;

struct sCell {
  int x, y;
};

// The parchment of the menu's panels, 0xE6CC98, as the eye weighs it.
constexpr double kParchmentR = 0xE6, kParchmentG = 0xCC, kParchmentB = 0x98;

// The brightness the texel shows once laid over parchment.
double ShownBrightness(uint32_t texel) {
  const double a = ((texel >> 24) & 255) / 255.0;
  const double r = ((texel >> 16) & 255) * a + kParchmentR * (1 - a);
  const double g = ((texel >> 8) & 255) * a + kParchmentG * (1 - a);
  const double b = (texel & 255) * a + kParchmentB * (1 - a);
  return 0.3 * r + 0.59 * g + 0.11 * b;
}

// How far two w x h cells of a picture look apart, averaged over the cell.
double MeanDifference(const sImage& image, sCell rest, sCell lit, int w, int h) {
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      sum += std::fabs(ShownBrightness(image.texels[size_t(rest.y + y) * image.width + size_t(rest.x + x)]) -
                       ShownBrightness(image.texels[size_t(lit.y + y) * image.width + size_t(lit.x + x)]));
  return sum / (w * h);
}

}  // namespace

TEST(MenuFocusPictures, LitSealsAndArrowsStandOutFromTheirRestingLook) {
  // The hovered menu words differ from their ink by about 20 on this measure;
  // a glow alone, which does not show on parchment, gave 6 to 12.
  const struct {
    const char* picture;
    const char* name;
    sCell rest, lit;
    int w, h;
  } pairs[] = {
      {"buttons.tga", "yes seal", {423, 96}, {423, 160}, 64, 64},
      {"buttons.tga", "no seal", {359, 96}, {359, 160}, 64, 64},
      {"buttons.tga", "ok seal", {359, 224}, {423, 224}, 64, 64},
      {"buttons_options.tga", "plus", {0, 0}, {0, 48}, 40, 48},
      {"buttons_options.tga", "minus", {40, 0}, {40, 48}, 40, 48},
  };
  for (const auto& pair : pairs) {
    const sImage image = testsupport::LoadRunTexture(pair.picture);
    if (image.texels.empty()) continue;
    EXPECT_GT(MeanDifference(image, pair.rest, pair.lit, pair.w, pair.h), 15.0) << pair.name;
  }
}

TEST(MenuFocusPictures, TheMessageBoxKeepsItsTextBandFreeOfItsFrame) {
  // The box wraps its text in x 20-360, y 67-162 of the panel: a line of
  // nearly that width must not run over the frame's red rules.
  const sImage box = testsupport::LoadRunTexture("messageBox.tga");
  ASSERT_FALSE(box.texels.empty());
  int ink = 0;
  for (int y = 67; y < 162; ++y)
    for (int x = 20; x < 360; ++x) {
      const uint32_t t = box.texels[size_t(y) * box.width + size_t(x)];
      const int r = (t >> 16) & 255, g = (t >> 8) & 255;
      ink += Alpha(box, x, y) > 0 && r > 2 * g;
    }
  EXPECT_EQ(ink, 0);
}
