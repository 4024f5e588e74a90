/*
 * Decodes a TGA file read whole into memory, in two passes: pixels are gathered in file order,
 * then copied so that the top row comes first. Unsupported or truncated input gives an empty
 * result, not a partial picture.
 */
#include "support/tga_reader.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::optional<sTgaPicture> ReadTga(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 18) return std::nullopt;
  int idLength = b[0], type = b[2], bpp = b[16], descriptor = b[17];
  int width = b[12] | b[13] << 8, height = b[14] | b[15] << 8;
  if (b[1] != 0 || (type != 2 && type != 10) || (bpp != 24 && bpp != 32) || width == 0 || height == 0)
    return std::nullopt;
  size_t bytesPerPixel = bpp / 8, count = size_t(width) * height, at = 18 + idLength;
  std::vector<uint32_t> pixels;
  pixels.reserve(count);
  auto pixel = [&](size_t i) {
    uint32_t a = bytesPerPixel == 4 ? b[i + 3] : 255;
    return a << 24 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 1]) << 8 | b[i];
  };
  while (pixels.size() < count) {
    if (type == 2) {
      if (at + bytesPerPixel > b.size()) return std::nullopt;
      pixels.push_back(pixel(at));
      at += bytesPerPixel;
      continue;
    }
    if (at >= b.size()) return std::nullopt;
    // The low seven bits hold the count less one: 0x82 is one stored pixel repeated 3 times, 0x02
    // is 3 separate pixels.
    int header = b[at++], run = (header & 0x7F) + 1;
    bool repeated = header & 0x80;
    if (pixels.size() + run > count) return std::nullopt;
    for (int i = 0; i < run; ++i) {
      if (at + bytesPerPixel > b.size()) return std::nullopt;
      pixels.push_back(pixel(at));
      // A repeated pixel is stepped over only after its last copy.
      if (!repeated || i == run - 1) at += bytesPerPixel;
    }
  }
  sTgaPicture picture{width, height, {}};
  picture.argb.resize(count);
  bool topDown = descriptor & 0x20;
  // Without the flag, rows are stored bottom up: at height 3, file row 0 goes to row 2.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.argb[size_t(topDown ? y : height - 1 - y) * width + x] = pixels[size_t(y) * width + x];
  return picture;
}

}  // namespace testsupport
