// The file-format decoders behind platform/image. Each decodes a picture at its own size into
// 0xAARRGGBB words (top row first) and returns false for anything malformed; the caller rounds the
// result up to powers of two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct sRawPicture
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> texels;
};

bool IsDds(const uint8_t* data, size_t size);
bool DecodeDds(const uint8_t* data, size_t size, sRawPicture& out);
bool DecodeTga(const uint8_t* data, size_t size, sRawPicture& out);

inline uint32_t ReadLe16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t ReadLe32(const uint8_t* p) { return ReadLe16(p) | ReadLe16(p + 2) << 16; }
