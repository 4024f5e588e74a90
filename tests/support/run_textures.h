// The generated pictures in the run folder, read with the game's own loader,
// for the tests that check what the generators painted.
#pragma once

#include "platform/image.h"

#include <cstdint>
#include <string>

namespace testsupport {

// textures/<file> of the run folder; a file the loader refuses fails the test
// and gives an empty picture.
sImage LoadRunTexture(const std::string& file);
// The alpha of the texel at (x, y), top row first.
uint8_t Alpha(const sImage& image, int x, int y);

}  // namespace testsupport
