// DDS pictures: the top level of a plain 2-D texture in A8R8G8B8, X8R8G8B8 or DXT1/3/5. Further mip
// levels are ignored (the framework asks for one level); cube maps and volumes are refused.
#include "platform/image.h"
#include "platform/image_formats.h"

#include <array>
#include <cstring>

namespace
{

constexpr size_t kMagicSize = 4;
constexpr size_t kHeaderSize = 124;
constexpr size_t kDataOffset = kMagicSize + kHeaderSize;
constexpr size_t kPixelFormatSize = 32;

// Offsets from the start of the file.
constexpr size_t kHeightAt = 12, kWidthAt = 16, kCaps2At = 112;
constexpr size_t kPixelFormatAt = 76;
constexpr size_t kFormatFlagsAt = 80, kFourCcAt = 84, kBitCountAt = 88;
constexpr size_t kRedMaskAt = 92, kGreenMaskAt = 96, kBlueMaskAt = 100, kAlphaMaskAt = 104;

constexpr uint32_t kFlagAlphaPixels = 0x1, kFlagFourCc = 0x4, kFlagRgb = 0x40;
constexpr uint32_t kCaps2CubeMap = 0x200, kCaps2Volume = 0x200000;

// The first letter goes into the low byte, matching a little-endian read of the file. "DXT1"
// becomes 0x31545844. The array size of 5 admits only four letters and their terminator.
constexpr uint32_t FourCc(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}

enum class eDdsFormat
{
    Unsupported,
    Argb,
    Xrgb,
    Dxt1,
    Dxt3,
    Dxt5,
};

// The four-character code takes precedence: when its flag is set, the masks and bit count are not
// looked at. The caller must have checked that the whole header is present.
eDdsFormat ReadFormat(const uint8_t* data)
{
    const uint32_t flags = ReadLe32(data + kFormatFlagsAt);
    if (flags & kFlagFourCc)
    {
        const uint32_t fourCc = ReadLe32(data + kFourCcAt);
        if (fourCc == FourCc("DXT1"))
            return eDdsFormat::Dxt1;
        if (fourCc == FourCc("DXT3"))
            return eDdsFormat::Dxt3;
        if (fourCc == FourCc("DXT5"))
            return eDdsFormat::Dxt5;
        return eDdsFormat::Unsupported;
    }
    // Only this exact channel layout is accepted, because DecodeUncompressed copies each 32-bit
    // word straight into the picture without moving channels.
    const bool rgbMasks = ReadLe32(data + kRedMaskAt) == 0x00FF0000 && ReadLe32(data + kGreenMaskAt) == 0x0000FF00 &&
                          ReadLe32(data + kBlueMaskAt) == 0x000000FF;
    if (!(flags & kFlagRgb) || ReadLe32(data + kBitCountAt) != 32 || !rgbMasks)
        return eDdsFormat::Unsupported;
    // Both the flag and the mask must declare alpha. Otherwise the top byte counts as unused and
    // the picture is made opaque.
    const bool alpha = (flags & kFlagAlphaPixels) && ReadLe32(data + kAlphaMaskAt) == 0xFF000000;
    return alpha ? eDdsFormat::Argb : eDdsFormat::Xrgb;
}

uint32_t Expand565(uint32_t c)
{
    // Repeating the top bits in the low ones stretches each channel over the full range: a 5-bit
    // 31 becomes 255, 16 becomes 132 and 0 stays 0. A plain shift would stop at 248.
    const uint32_t r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
    return 0xFF000000 | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Per channel (a * wa + b * wb) / (wa + wb), alpha opaque.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb)
{
    uint32_t result = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8)
    {
        // Each channel is weighted apart so that no carry reaches its neighbour. The division
        // rounds down: 255 and 0 with weights 2 and 1 give 170.
        const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        result |= ((ca * wa + cb * wb) / (wa + wb)) << shift;
    }
    return result;
}

// The 16 colours of one 8-byte colour block, row by row. DXT1 blocks with colour0 <= colour1 use three
// colours and transparent black; DXT3 and DXT5 always use four.
std::array<uint32_t, 16> DecodeColourBlock(const uint8_t* block, bool allowTransparent)
{
    const uint32_t c0 = ReadLe16(block), c1 = ReadLe16(block + 2);
    std::array<uint32_t, 4> palette{Expand565(c0), Expand565(c1), 0, 0};
    // The packed 16-bit values are compared, not the expanded colours, since their order is what
    // selects the palette mode.
    if (c0 > c1 || !allowTransparent)
    {
        palette[2] = Mix(palette[0], palette[1], 2, 1);
        palette[3] = Mix(palette[0], palette[1], 1, 2);
    }
    else
    {
        palette[2] = Mix(palette[0], palette[1], 1, 1);
        palette[3] = 0x00000000;
    }
    // Two bits per texel, lowest first: texel 5, in row 1 and column 1, uses bits 10 and 11.
    const uint32_t indices = ReadLe32(block + 4);
    std::array<uint32_t, 16> texels;
    for (int i = 0; i < 16; ++i)
        texels[i] = palette[(indices >> (2 * i)) & 3];
    return texels;
}

// The 16 alphas of a DXT3 block: explicit 4-bit values.
std::array<uint8_t, 16> DecodeExplicitAlpha(const uint8_t* block)
{
    std::array<uint8_t, 16> alphas;
    for (int i = 0; i < 16; ++i)
    {
        // Two texels share a byte, the even one in the low half. Multiplying by 17 maps 0 to 15
        // onto 0 to 255 exactly, so 8 becomes 136.
        const uint32_t nibble = (block[i / 2] >> (4 * (i % 2))) & 0xF;
        alphas[i] = uint8_t(nibble * 17);
    }
    return alphas;
}

// The 16 alphas of a DXT5 block: two end points and 3-bit indices into 8 values between them.
std::array<uint8_t, 16> DecodeInterpolatedAlpha(const uint8_t* block)
{
    const uint32_t a0 = block[0], a1 = block[1];
    std::array<uint32_t, 8> values{a0, a1};
    // The order of the end points picks the mode. When the first is larger, six values lie between
    // them: 255 and 0 give 218 at index 2, down to 36 at index 7.
    if (a0 > a1)
    {
        for (uint32_t i = 1; i < 7; ++i)
            values[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    }
    else
    {
        // Here only four values lie between, which leaves indices 6 and 7 for full transparency
        // and full opacity. End points 0 and 255 give 51, 102, 153 and 204.
        for (uint32_t i = 1; i < 5; ++i)
            values[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        values[6] = 0;
        values[7] = 255;
    }
    // The six index bytes are joined first because a 3-bit index can straddle two of them: texel 2
    // uses bits 6 to 8.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    std::array<uint8_t, 16> alphas;
    for (int i = 0; i < 16; ++i)
        alphas[i] = uint8_t(values[(bits >> (3 * i)) & 7]);
    return alphas;
}

std::array<uint32_t, 16> DecodeBlock(const uint8_t* block, eDdsFormat format)
{
    if (format == eDdsFormat::Dxt1)
        return DecodeColourBlock(block, true);
    // In these 16-byte blocks the alpha half comes first and the colour half second.
    std::array<uint32_t, 16> texels = DecodeColourBlock(block + 8, false);
    const std::array<uint8_t, 16> alphas =
        format == eDdsFormat::Dxt3 ? DecodeExplicitAlpha(block) : DecodeInterpolatedAlpha(block);
    // Replaces the opaque alpha that the colour palette put in.
    for (int i = 0; i < 16; ++i)
        texels[i] = (texels[i] & 0x00FFFFFF) | uint32_t(alphas[i]) << 24;
    return texels;
}

bool DecodeBlocks(const uint8_t* data, size_t size, eDdsFormat format, sRawPicture& out)
{
    const size_t blockBytes = format == eDdsFormat::Dxt1 ? 8 : 16;
    // Rounded up, as a partly covered block is still stored whole: a width of 5 needs 2 blocks.
    const size_t blocksWide = (out.width + 3) / 4, blocksHigh = (out.height + 3) / 4;
    // DecodeDds has already made sure that size reaches kDataOffset, so the subtraction cannot
    // wrap. Testing before the resize means a short file costs no allocation, and bytes beyond the
    // top level are ignored.
    if ((size - kDataOffset) / blockBytes < blocksWide * blocksHigh)
        return false;
    out.texels.resize(size_t(out.width) * out.height);
    const uint8_t* block = data + kDataOffset;
    for (size_t by = 0; by < blocksHigh; ++by)
    {
        for (size_t bx = 0; bx < blocksWide; ++bx, block += blockBytes)
        {
            const std::array<uint32_t, 16> texels = DecodeBlock(block, format);
            // Blocks at the right and bottom edges of a picture whose sides are not multiples of 4
            // carry texels beyond it; those are dropped.
            for (size_t i = 0; i < 16; ++i)
            {
                const size_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                if (x < out.width && y < out.height)
                    out.texels[y * out.width + x] = texels[i];
            }
        }
    }
    return true;
}

bool DecodeUncompressed(const uint8_t* data, size_t size, eDdsFormat format, sRawPicture& out)
{
    const size_t count = size_t(out.width) * out.height;
    if ((size - kDataOffset) / 4 < count)
        return false;
    out.texels.resize(count);
    // Combined by OR, so zero keeps the alpha stored in the file.
    const uint32_t forcedAlpha = format == eDdsFormat::Xrgb ? 0xFF000000 : 0;
    for (size_t i = 0; i < count; ++i)
        out.texels[i] = ReadLe32(data + kDataOffset + 4 * i) | forcedAlpha;
    return true;
}

} // namespace

bool IsDds(const uint8_t* data, size_t size) { return size >= kMagicSize && std::memcmp(data, "DDS ", 4) == 0; }

// Validates in order of need: the length before header fields are read, then the sides before they
// are multiplied or used to size memory. The width and height of `out` may already be overwritten
// when this returns false, so its contents count only on success.
bool DecodeDds(const uint8_t* data, size_t size, sRawPicture& out)
{
    if (!IsDds(data, size) || size < kDataOffset)
        return false;
    // Both structures carry their own size; a mismatch means the fixed offsets used here would not
    // apply.
    if (ReadLe32(data + kMagicSize) != kHeaderSize || ReadLe32(data + kPixelFormatAt) != kPixelFormatSize)
        return false;
    if (ReadLe32(data + kCaps2At) & (kCaps2CubeMap | kCaps2Volume))
        return false;
    out.width = ReadLe32(data + kWidthAt);
    out.height = ReadLe32(data + kHeightAt);
    if (out.width == 0 || out.height == 0 || out.width > kMaxImageSide || out.height > kMaxImageSide)
        return false;
    const eDdsFormat format = ReadFormat(data);
    switch (format)
    {
    case eDdsFormat::Argb:
    case eDdsFormat::Xrgb:
        return DecodeUncompressed(data, size, format, out);
    case eDdsFormat::Dxt1:
    case eDdsFormat::Dxt3:
    case eDdsFormat::Dxt5:
        return DecodeBlocks(data, size, format, out);
    case eDdsFormat::Unsupported:
        break;
    }
    return false;
}
