#pragma once
// A small TGA reader for content tests (uncompressed and RLE true colour,
// 24 or 32 bits, either origin): decodes what the generators write so tests
// can check sizes and pixels without a GPU.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct sTgaPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB, rows top to bottom
  uint32_t At(int x, int y) const { return argb[size_t(y) * width + x]; }
  uint8_t AlphaAt(int x, int y) const { return uint8_t(At(x, y) >> 24); }
};

// Empty when the file is missing, truncated or not a true-colour TGA.
std::optional<sTgaPicture> ReadTga(const std::string& path);

}  // namespace testsupport
