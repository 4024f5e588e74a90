// The sprite pictures as the game samples them: every frame of every sheet
// (and every plain sprite) shows something, and keeps its outermost ring of
// pixels clear, since bilinear sampling at a quad's edge would otherwise
// pull in the neighbouring frame or smear the edge.
#include "platform/image.h"
#include "support/content_manifest.h"
#include "support/run_textures.h"
#include "tools/sprites/sprite_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const testsupport::sManifestEntry* Find(const std::vector<testsupport::sManifestEntry>& manifest,
                                        const std::string& path) {
  for (const auto& e : manifest)
    if (e.path == path) return &e;
  return nullptr;
}

}  // namespace

using testsupport::Alpha;

TEST(SpritePictures, EveryFrameIsDrawnInsideItsMargin) {
  auto manifest = testsupport::ReadManifest(testsupport::ManifestPath());
  for (const sprites::sSpritePicture& picture : sprites::SpritePictures()) {
    std::string path = std::string("textures/") + picture.name + ".tga";
    const testsupport::sManifestEntry* entry = Find(manifest, path);
    ASSERT_NE(entry, nullptr) << path << " is not in the manifest";
    sImage image;
    ASSERT_EQ(LoadImageFile((testsupport::RunDir() + "/" + path).c_str(), image), eImageResult::Ok) << path;
    bool sheet = entry->columns > 0;
    int columns = sheet ? entry->columns : 1, rows = sheet ? entry->rows : 1;
    int cellW = sheet ? entry->cellW : entry->width, cellH = sheet ? entry->cellH : entry->height;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        int x0 = column * cellW, y0 = row * cellH, visible = 0, ringFaults = 0;
        for (int y = y0; y < y0 + cellH; ++y)
          for (int x = x0; x < x0 + cellW; ++x) {
            bool ring = x == x0 || y == y0 || x == x0 + cellW - 1 || y == y0 + cellH - 1;
            uint8_t a = Alpha(image, x, y);
            if (ring)
              ringFaults += a != 0;
            else
              visible += a > 16;
          }
        EXPECT_EQ(ringFaults, 0) << path << " frame " << row * columns + column << " touches its margin";
        EXPECT_GT(visible, cellW * cellH / 50) << path << " frame " << row * columns + column << " is (nearly) empty";
      }
  }
}

// The game draws every projectile in the quad it made from the bullet, and
// swaps the fired catapult's picture into the loaded one's quad, so each
// group must share one size or the pictures would be squeezed.
TEST(SpritePictures, PicturesSharingAQuadHaveOneSize) {
  const std::vector<std::vector<std::string>> groups = {{"bullet", "fireball", "kevrod_lighting"},
                                                         {"catapult", "catapult2"}};
  for (const auto& group : groups) {
    sImage first;
    ASSERT_EQ(LoadImageFile((testsupport::RunDir() + "/textures/" + group[0] + ".tga").c_str(), first), eImageResult::Ok);
    for (const std::string& name : group) {
      sImage image;
      ASSERT_EQ(LoadImageFile((testsupport::RunDir() + "/textures/" + name + ".tga").c_str(), image), eImageResult::Ok)
          << name;
      EXPECT_EQ(image.width, first.width) << name << " differs from " << group[0];
      EXPECT_EQ(image.height, first.height) << name << " differs from " << group[0];
    }
  }
}

TEST(SpritePictures, BeaconAndTowerDifferInOutline) {
  // The beacon is the player's friend and the tower the foe; at 32 pixels only the outline tells
  // them apart: the tower is round (its corners clear), the beacon square (its corners filled).
  const sImage tower = testsupport::LoadRunTexture("tower.tga"), beacon = testsupport::LoadRunTexture("tower2.tga");
  ASSERT_EQ(tower.width, 32u);
  ASSERT_EQ(beacon.width, 32u);
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{26, 5}, std::pair{5, 26}, std::pair{26, 26}}) {
    EXPECT_LT(Alpha(tower, x, y), 200) << "tower corner " << x << "," << y;
    EXPECT_EQ(Alpha(beacon, x, y), 255) << "beacon corner " << x << "," << y;
  }
}
