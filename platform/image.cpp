#include "platform/image.h"
#include "platform/image_formats.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>

namespace
{

// No valid file within kMaxImageSide needs more than its texels plus a header and a colour map.
constexpr size_t kMaxFileSize = size_t(kMaxImageSide) * kMaxImageSide * 4 + (1u << 20);

uint32_t Channel(uint32_t texel, int shift) { return (texel >> shift) & 0xFF; }

// Bilinear sample of `picture` at texel-space (x, y), texel centres at integer + 0.5, clamped to edges.
uint32_t Sample(const sRawPicture& picture, float x, float y)
{
    const float fx = std::clamp(x - 0.5f, 0.0f, float(picture.width - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, float(picture.height - 1));
    const uint32_t x0 = uint32_t(fx), y0 = uint32_t(fy);
    const uint32_t x1 = std::min(x0 + 1, picture.width - 1), y1 = std::min(y0 + 1, picture.height - 1);
    const float tx = fx - float(x0), ty = fy - float(y0);
    const uint32_t* row0 = &picture.texels[size_t(y0) * picture.width];
    const uint32_t* row1 = &picture.texels[size_t(y1) * picture.width];
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const float top = float(Channel(row0[x0], shift)) * (1 - tx) + float(Channel(row0[x1], shift)) * tx;
        const float bottom = float(Channel(row1[x0], shift)) * (1 - tx) + float(Channel(row1[x1], shift)) * tx;
        const float value = top * (1 - ty) + bottom * ty;
        result |= uint32_t(std::min(value + 0.5f, 255.0f)) << shift;
    }
    return result;
}

// The original loader stretched pictures to power-of-two sides; a picture already of such sides is
// copied texel for texel.
void StretchToPowersOfTwo(sRawPicture& picture, sImage& out)
{
    out.width = RoundUpToPowerOfTwo(picture.width);
    out.height = RoundUpToPowerOfTwo(picture.height);
    if (out.width == picture.width && out.height == picture.height)
    {
        out.texels = std::move(picture.texels);
        return;
    }
    out.texels.resize(size_t(out.width) * out.height);
    const float stepX = float(picture.width) / float(out.width);
    const float stepY = float(picture.height) / float(out.height);
    for (uint32_t y = 0; y < out.height; ++y)
        for (uint32_t x = 0; x < out.width; ++x)
            out.texels[size_t(y) * out.width + x] = Sample(picture, (float(x) + 0.5f) * stepX, (float(y) + 0.5f) * stepY);
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes)
{
    std::FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    // An oversized file is read as far as the limit; the decoder then finds its sizes out of range.
    ok = length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok)
    {
        bytes.resize(std::min<size_t>(size_t(length), kMaxFileSize));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}

} // namespace

uint32_t RoundUpToPowerOfTwo(uint32_t n)
{
    uint32_t power = 1;
    while (power < n)
        power <<= 1;
    return power;
}

eImageResult DecodeImage(const uint8_t* data, size_t size, sImage& out)
{
    out = sImage{};
    sRawPicture picture;
    const bool decoded = IsDds(data, size) ? DecodeDds(data, size, picture) : DecodeTga(data, size, picture);
    if (!decoded)
        return eImageResult::Malformed;
    StretchToPowersOfTwo(picture, out);
    return eImageResult::Ok;
}

eImageResult LoadImageFile(const char* path, sImage& out)
{
    out = sImage{};
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return eImageResult::Missing;
    return DecodeImage(bytes.data(), bytes.size(), out);
}
