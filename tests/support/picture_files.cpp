/*
 * Lays out a whole picture in memory, header then texels, and writes it in one go. The texel count
 * is not compared with width times height, so the caller must pass matching numbers.
 */
#include "support/picture_files.h"

#include "support/little_endian.h"
#include "support/picture_bytes.h"

#include <fstream>

namespace testsupport {

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open makes the write do nothing and leaves the stream failed, so this one test covers
  // both.
  return bool(file);
}

}  // namespace

bool WriteTgaFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint32_t>& texels) {
  // Type 2 is uncompressed true colour; 0x28 joins 8 alpha bits (0x08) and the top-left origin
  // (0x20).
  std::vector<uint8_t> b = TgaHeader(2, width, height, 32, 0x28);
  for (uint32_t texel : texels) Put32(b, texel);  // little-endian ARGB is B, G, R, A
  return Write(path, b);
}

bool WriteDdsFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint32_t>& texels) {
  std::vector<uint8_t> b = {'D', 'D', 'S', ' '};
  const uint32_t head[] = {124, 0x100F, height, width, width * 4, 0, 1};  // size, flags, sizes, pitch, mips
  for (uint32_t word : head) Put32(b, word);
  for (int i = 0; i < 11; ++i) Put32(b, 0);  // reserved
  // 0x41 is RGB (0x40) with alpha (0x01).
  const uint32_t format[] = {32, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  for (uint32_t word : format) Put32(b, word);
  const uint32_t caps[] = {0x1000, 0, 0, 0, 0};
  for (uint32_t word : caps) Put32(b, word);
  for (uint32_t texel : texels) Put32(b, texel);
  return Write(path, b);
}

}  // namespace testsupport
