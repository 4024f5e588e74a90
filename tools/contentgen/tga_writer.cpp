/*
 * Builds the complete file in memory, an 18-byte header followed by the pixels row by row from the
 * top, and only then touches the disk. The bytes go to a ".part" file beside the target, which is
 * renamed over it once the write and the close have both succeeded.
 */
#include "tools/contentgen/tga_writer.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace contentgen {

void WriteTga(const cPicture& picture, const std::string& path) {
  if (picture.Width() <= 0 || picture.Height() <= 0 || picture.Width() > 65535 || picture.Height() > 65535)
    throw std::runtime_error("picture size does not fit a TGA header: " + path);
  // The vector starts zeroed, so header fields not set below stay 0. The size_t cast keeps the
  // product out of int arithmetic.
  std::vector<uint8_t> bytes(18 + size_t(picture.Width()) * picture.Height() * 4);
  bytes[2] = 2;  // uncompressed true colour
  // Sizes are stored low byte first: a width of 1024 becomes 0, 4.
  bytes[12] = uint8_t(picture.Width() & 255);
  bytes[13] = uint8_t(picture.Width() >> 8);
  bytes[14] = uint8_t(picture.Height() & 255);
  bytes[15] = uint8_t(picture.Height() >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;  // 8 alpha bits, top-left origin
  size_t i = 18;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const sRgba& p = picture.At(x, y);
      bytes[i++] = p.b;
      bytes[i++] = p.g;
      bytes[i++] = p.r;
      bytes[i++] = p.a;
    }
  std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + temporary);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered data may fail only at the close, so its result counts too. fclose stands first so
  // that it runs even after a short write.
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace contentgen
