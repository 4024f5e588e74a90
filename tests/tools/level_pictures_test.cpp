// The level pictures as the game reads them: inside the field the alpha says
// target (255) or free (0) and nothing between, every stage has targets, the
// rest of the picture is opaque, and the "_b" companion under it is opaque.
// The tutorial's script relies on where its targets lie.
#include "game/level_raw.h"
#include "platform/image.h"
#include "support/content_manifest.h"
#include "support/run_textures.h"
#include "tools/levelpack/level_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::Alpha;
using testsupport::LoadRunTexture;

constexpr int kLeft = 41, kTop = 35, kRight = 980, kBottom = 624;

bool InField(int x, int y) { return x >= kLeft && x < kRight && y >= kTop && y < kBottom; }

// Target pixels in x0..x1-1, y0..y1-1.
int Targets(const sImage& image, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += Alpha(image, x, y) == 255;
  return count;
}

}  // namespace

TEST(LevelPictures, EveryStageHasCrispTargetsAndAnOpaqueCompanion) {
  int stages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(DORVEK_SOURCE_DIR) + "/content/levels")) {
    sLevelSource source;
    std::string error;
    ASSERT_TRUE(LoadLevelSource(entry.path().string(), source, error)) << error;
    const std::string& name = source.record.imageName;
    sImage picture = LoadRunTexture(name), companion = LoadRunTexture(LevelCompanionName(name));
    ASSERT_EQ(picture.width, 1024u) << name;
    ASSERT_EQ(picture.height, 1024u) << name;
    ASSERT_EQ(companion.texels.size(), picture.texels.size()) << name;
    int targets = 0, soft = 0, clearOutside = 0, seeThrough = 0;
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1024; ++x) {
        uint8_t a = Alpha(picture, x, y);
        if (InField(x, y)) {
          targets += a == 255;
          soft += a != 0 && a != 255;
        } else {
          clearOutside += a != 255;
        }
        seeThrough += Alpha(companion, x, y) != 255;
      }
    EXPECT_GT(targets, 0) << name;
    EXPECT_EQ(soft, 0) << name << ": alpha between 0 and 255 inside the field";
    EXPECT_EQ(clearOutside, 0) << name << ": not opaque outside the field";
    EXPECT_EQ(seeThrough, 0) << name << ": companion not opaque";
    ++stages;
  }
  EXPECT_EQ(stages, 25);
}

TEST(LevelPictures, TutorialTargetsLieWhereTheLessonsNeedThem) {
  sImage tutorial = LoadRunTexture("tutorial.tga");
  ASSERT_EQ(tutorial.width, 1024u);
  // The first capture lesson asks for 3780 target pixels in the stone circle.
  EXPECT_GE(Targets(tutorial, 550, 280, 650, 380), 3780);
  // The top strip is counted captured at once, so it must hold none.
  EXPECT_EQ(Targets(tutorial, kLeft, kTop, kRight, 186), 0);
  // The last lesson finishes the picture in the bottom right.
  EXPECT_GT(Targets(tutorial, 650, 474, kRight, kBottom), 0);
}
