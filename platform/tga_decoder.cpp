// TGA true-colour pictures: types 2 (uncompressed) and 10 (RLE), 24 or 32 bits per pixel, stored from
// the bottom row up or the top row down, left to right or right to left.
#include "platform/image.h"
#include "platform/image_formats.h"

#include <algorithm>

namespace
{

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTypeTrueColour = 2;
constexpr uint8_t kTypeTrueColourRle = 10;
constexpr uint8_t kDescriptorRightToLeft = 0x10;
constexpr uint8_t kDescriptorTopDown = 0x20;

struct sTgaLayout
{
    uint32_t width, height;
    uint32_t bytesPerPixel;
    bool rle;
    bool hasAlpha; // 32-bit files with no alpha bits are X8R8G8B8: their fourth byte is padding
    bool topDown;
    bool rightToLeft;
    size_t dataOffset;
};

bool ReadLayout(const uint8_t* data, size_t size, sTgaLayout& layout)
{
    if (size < kHeaderSize)
        return false;
    const uint8_t idLength = data[0];
    const uint8_t colourMapType = data[1];
    const uint8_t type = data[2];
    const uint32_t colourMapLength = ReadLe16(data + 5);
    const uint32_t colourMapEntryBits = data[7];
    const uint8_t bits = data[16];
    const uint8_t descriptor = data[17];
    if (type != kTypeTrueColour && type != kTypeTrueColourRle)
        return false;
    if (colourMapType > 1 || (bits != 24 && bits != 32))
        return false;
    layout.width = ReadLe16(data + 12);
    layout.height = ReadLe16(data + 14);
    if (layout.width == 0 || layout.height == 0 || layout.width > kMaxImageSide ||
        layout.height > kMaxImageSide)
        return false;
    layout.bytesPerPixel = bits / 8;
    layout.rle = type == kTypeTrueColourRle;
    layout.hasAlpha = bits == 32 && (descriptor & 0x0F) != 0;
    layout.topDown = (descriptor & kDescriptorTopDown) != 0;
    layout.rightToLeft = (descriptor & kDescriptorRightToLeft) != 0;
    // A true-colour file may still carry a colour map; it is skipped unread.
    const size_t colourMapBytes = colourMapType ? size_t(colourMapLength) * ((colourMapEntryBits + 7) / 8) : 0;
    layout.dataOffset = kHeaderSize + idLength + colourMapBytes;
    return layout.dataOffset <= size;
}

uint32_t ReadPixel(const uint8_t* p, const sTgaLayout& layout)
{
    const uint32_t alpha = layout.hasAlpha ? p[3] : 0xFF;
    return alpha << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Pixels in file order, before the origin is applied.
bool ReadPixels(const uint8_t* data, size_t size, const sTgaLayout& layout, std::vector<uint32_t>& pixels)
{
    const size_t count = size_t(layout.width) * layout.height;
    const size_t bpp = layout.bytesPerPixel;
    size_t at = layout.dataOffset;
    if (!layout.rle)
    {
        if ((size - at) / bpp < count)
            return false;
        pixels.resize(count);
        for (size_t i = 0; i < count; ++i, at += bpp)
            pixels[i] = ReadPixel(data + at, layout);
        return true;
    }
    pixels.clear();
    pixels.reserve(count);
    while (pixels.size() < count)
    {
        if (at >= size)
            return false;
        const uint8_t packet = data[at++];
        // A packet that runs past the last pixel is cut off there rather than written beyond it.
        const size_t length = std::min<size_t>((packet & 0x7F) + 1, count - pixels.size());
        if (packet & 0x80)
        {
            if (size - at < bpp)
                return false;
            pixels.insert(pixels.end(), length, ReadPixel(data + at, layout));
            at += bpp;
        }
        else
        {
            if ((size - at) / bpp < length)
                return false;
            for (size_t i = 0; i < length; ++i, at += bpp)
                pixels.push_back(ReadPixel(data + at, layout));
        }
    }
    return true;
}

} // namespace

bool DecodeTga(const uint8_t* data, size_t size, sRawPicture& out)
{
    sTgaLayout layout;
    std::vector<uint32_t> pixels;
    if (!ReadLayout(data, size, layout) || !ReadPixels(data, size, layout, pixels))
        return false;
    out.width = layout.width;
    out.height = layout.height;
    out.texels.resize(pixels.size());
    for (uint32_t row = 0; row < layout.height; ++row)
    {
        const uint32_t destRow = layout.topDown ? row : layout.height - 1 - row;
        for (uint32_t column = 0; column < layout.width; ++column)
        {
            const uint32_t destColumn = layout.rightToLeft ? layout.width - 1 - column : column;
            out.texels[size_t(destRow) * layout.width + destColumn] = pixels[size_t(row) * layout.width + column];
        }
    }
    return true;
}
