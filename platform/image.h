// Picture decoding: the stand-in for the texture-from-file loader the framework was designed around.
//
// Reads TGA (uncompressed and RLE true colour, 24 and 32 bit, either origin) and DDS (A8R8G8B8,
// X8R8G8B8, DXT1/3/5, decoded here on the CPU) into 32-bit ARGB words 0xAARRGGBB, row by row from the
// top. Like the original loader, a picture whose sides are not powers of two is stretched up to the next
// powers of two; callers read the rounded size back as the texture's size.
//
// Every size, length and offset read from a file is checked before it is used: a truncated, oversized
// or otherwise malformed file is a failed load, never a crash or an unbounded allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Why a load failed. Callers that retry under another name (the texture manager) treat a missing file
// and a malformed one alike, as the original loader reported both as "invalid data".
enum class eImageResult
{
    Ok,
    Missing,   // the file could not be opened or read
    Malformed, // not a picture we read, cut short, or sizes out of range
};

struct sImage
{
    uint32_t width = 0;  // powers of two after LoadImageFile / DecodeImage
    uint32_t height = 0;
    std::vector<uint32_t> texels; // width * height words, 0xAARRGGBB, top row first
};

// The largest side a file may give. Larger sides are refused before anything is allocated.
constexpr uint32_t kMaxImageSide = 4096;

// Decodes a TGA or DDS held in memory (the format is told by its content) into `out`, rounded up to
// powers of two. On failure `out` is left empty.
eImageResult DecodeImage(const uint8_t* data, size_t size, sImage& out);

// Reads the whole file at `path` ('\' read as '/') and decodes it.
eImageResult LoadImageFile(const char* path, sImage& out);

// Smallest power of two >= n (n >= 1).
uint32_t RoundUpToPowerOfTwo(uint32_t n);
