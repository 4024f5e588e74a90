// The shared generator library: pictures written as the game's loader reads
// them (straight alpha, colour kept under alpha 0, top-left origin) and the
// atlas checker's verdicts.
#include "platform/image.h"
#include "support/temp_folder.h"
#include "tools/contentgen/atlas.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/picture.h"
#include "tools/contentgen/tga_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The program's own folder: the system's temporary folder is shared with
// other test runs on the machine, which write the same names.
std::string TempPath(const char* name) {
  static const cTempFolder folder("dorvek_contentgen");
  return (folder.Path() / name).string();
}

sImage WriteAndLoad(const contentgen::cPicture& picture, const char* name) {
  std::string path = TempPath(name);
  contentgen::WriteTga(picture, path);
  sImage image;
  EXPECT_EQ(LoadImageFile(path.c_str(), image), eImageResult::Ok);
  return image;
}

}  // namespace

TEST(ContentGen, TgaKeepsColourUnderZeroAlphaAndTheTopRowFirst) {
  contentgen::cPicture picture(4, 2);
  picture.At(0, 0) = {10, 20, 30, 0};      // invisible, but a capture will reveal it
  picture.At(3, 0) = {200, 100, 50, 128};  // straight, not premultiplied
  picture.At(0, 1) = {1, 2, 3, 255};
  sImage image = WriteAndLoad(picture, "colour_under_alpha.tga");
  ASSERT_EQ(image.width, 4u);
  ASSERT_EQ(image.height, 2u);
  EXPECT_EQ(image.texels[0], 0x000A141Eu);
  EXPECT_EQ(image.texels[3], 0x80C86432u);
  EXPECT_EQ(image.texels[4], 0xFF010203u);
}

TEST(ContentGen, CairoCanvasIsUnpremultipliedAndSeparateAlphaKeepsColour) {
  contentgen::cCanvas canvas(2, 1);
  cairo_set_source_rgba(canvas.Cr(), 1.0, 0.5, 0.0, 0.5);
  cairo_rectangle(canvas.Cr(), 0, 0, 1, 1);
  cairo_fill(canvas.Cr());
  contentgen::sRgba half = contentgen::PictureFromSurface(canvas.Surface()).At(0, 0);
  EXPECT_NEAR(half.r, 255, 1);
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_EQ(half.b, 0);
  EXPECT_NEAR(half.a, 128, 1);
  // Level pictures: colour painted opaque, alpha from its own surface.
  contentgen::cCanvas colour(2, 1, CAIRO_FORMAT_RGB24), alpha(2, 1, CAIRO_FORMAT_A8);
  cairo_set_source_rgb(colour.Cr(), 0.2, 0.4, 0.6);
  cairo_paint(colour.Cr());
  cairo_rectangle(alpha.Cr(), 1, 0, 1, 1);
  cairo_fill(alpha.Cr());
  contentgen::cPicture level = contentgen::PictureFromColourAndAlpha(colour.Surface(), alpha.Surface());
  EXPECT_EQ(level.At(0, 0).a, 0);
  EXPECT_EQ(level.At(0, 0).g, 102);
  EXPECT_EQ(level.At(1, 0).a, 255);
  EXPECT_EQ(level.At(1, 0).b, 153);
}

TEST(ContentGen, AtlasCheckerFindsCellsOutsideAndUnintendedOverlaps) {
  using contentgen::CheckAtlas;
  std::vector<contentgen::sAtlasRect> rects = {{"a", 0, 0, 10, 10}, {"b", 10, 0, 10, 10}, {"c", 5, 5, 10, 10}};
  EXPECT_EQ(CheckAtlas(32, 32, {rects[0], rects[1]}).size(), 0u);  // touching edges are fine
  EXPECT_EQ(CheckAtlas(32, 32, rects).size(), 2u);                 // c overlaps a and b
  EXPECT_EQ(CheckAtlas(32, 32, rects, {{"a", "c"}, {"c", "b"}}).size(), 0u);
  EXPECT_EQ(CheckAtlas(16, 32, {{"wide", 8, 0, 9, 4}}).size(), 1u);
  EXPECT_EQ(CheckAtlas(16, 16, {{"empty", 0, 0, 0, 4}}).size(), 1u);
}
