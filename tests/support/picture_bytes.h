// Headers of the picture files the game reads, put together byte by byte for
// the picture reader's tests and its fuzzer's seeds; the caller appends the
// pixels or blocks, so a test can lay out exactly the file it needs.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport
{

// The 18-byte TGA header: no image ID, no colour map.
std::vector<uint8_t> TgaHeader(uint8_t type, uint32_t width, uint32_t height, uint8_t bits, uint8_t descriptor);
// The 128-byte header of a plain 2-D DDS texture without mipmaps. `formatFlags` 0x40 (RGB) gives
// 32-bit X8R8G8B8 masks, 0x4 the four-character code `fourCc`.
std::vector<uint8_t> DdsHeader(uint32_t width, uint32_t height, uint32_t formatFlags, uint32_t fourCc,
                               uint32_t alphaMask);
// "DXT1" and the like as a DDS header stores them.
uint32_t FourCc(const char* code);

} // namespace testsupport
