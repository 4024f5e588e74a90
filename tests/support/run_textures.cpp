/*
 * Loads run folder textures and reads single alpha values from them.
 */
#include "support/run_textures.h"

#include "support/content_manifest.h"

#include <gtest/gtest.h>

namespace testsupport {

sImage LoadRunTexture(const std::string& file) {
  sImage image;
  const std::string path = RunDir() + "/textures/" + file;
  // EXPECT, because gtest's ASSERT cannot be used in a function returning a value.
  EXPECT_EQ(LoadImageFile(path.c_str(), image), eImageResult::Ok) << path;
  return image;
}

uint8_t Alpha(const sImage& image, int x, int y) { return uint8_t(image.texels[size_t(y) * image.width + x] >> 24); }

}  // namespace testsupport
