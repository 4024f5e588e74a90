// Picture decoding from small files made here: every supported layout, the power-of-two stretch and
// the malformed files that must fail cleanly.
#include "platform/image.h"

#include "support/little_endian.h"
#include "support/picture_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;
using testsupport::DdsHeader;
using testsupport::FourCc;
using testsupport::Put32;
using testsupport::TgaHeader;

void PutBgra(Bytes& b, uint32_t argb, int bytesPerPixel)
{
    b.push_back(uint8_t(argb));
    b.push_back(uint8_t(argb >> 8));
    b.push_back(uint8_t(argb >> 16));
    if (bytesPerPixel == 4)
        b.push_back(uint8_t(argb >> 24));
}

// An uncompressed TGA of `pixels` given top row first, written in the file order the descriptor asks.
Bytes Tga(uint32_t width, uint32_t height, const std::vector<uint32_t>& pixels, uint8_t bits, uint8_t descriptor)
{
    Bytes b = TgaHeader(2, width, height, bits, descriptor);
    const bool topDown = descriptor & 0x20;
    for (uint32_t row = 0; row < height; ++row)
    {
        const uint32_t source = topDown ? row : height - 1 - row;
        for (uint32_t x = 0; x < width; ++x)
            PutBgra(b, pixels[source * width + x], bits / 8);
    }
    return b;
}

Bytes Append(Bytes b, const Bytes& tail)
{
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

sImage Decode(const Bytes& file)
{
    sImage image;
    EXPECT_EQ(DecodeImage(file.data(), file.size(), image), eImageResult::Ok);
    return image;
}

const std::vector<uint32_t> kQuad = {0xFF102030, 0x80405060, 0x00708090, 0xFFA0B0C0};

} // namespace

TEST(ImageTga, BothOriginsAndDepths)
{
    struct sCase
    {
        uint8_t bits, descriptor;
        std::vector<uint32_t> expected;
    };
    const std::vector<uint32_t> opaque = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
    const sCase cases[] = {
        {32, 0x28, kQuad},  // top-left origin, 8 alpha bits
        {32, 0x08, kQuad},  // bottom-left origin
        {24, 0x00, opaque}, // no alpha: opaque
        {24, 0x20, opaque},
        {32, 0x20, opaque}, // 32 bits without alpha bits: the fourth byte is padding
    };
    for (const sCase& c : cases)
    {
        const sImage image = Decode(Tga(2, 2, kQuad, c.bits, c.descriptor));
        EXPECT_EQ(image.width, 2u);
        EXPECT_EQ(image.height, 2u);
        EXPECT_EQ(image.texels, c.expected) << int(c.bits) << " bits, descriptor " << int(c.descriptor);
    }
}

TEST(ImageTga, RightToLeftRowsAreMirrored)
{
    Bytes file = TgaHeader(2, 2, 1, 32, 0x38);
    PutBgra(file, 0xFF000001, 4);
    PutBgra(file, 0xFF000002, 4);
    EXPECT_EQ(Decode(file).texels, (std::vector<uint32_t>{0xFF000002, 0xFF000001}));
}

TEST(ImageTga, RunLengthPacketsMayCrossRows)
{
    // 4 x 2, bottom-left origin: a run of 3, a raw packet of 2, a run of 3 cut at the last pixel.
    Bytes file = TgaHeader(10, 4, 2, 32, 0x08);
    file.push_back(0x82);
    PutBgra(file, 0xFF0000AA, 4);
    file.push_back(0x01);
    PutBgra(file, 0xFF0000BB, 4);
    PutBgra(file, 0xFF0000CC, 4);
    file.push_back(0x84); // asks for 5, only 3 remain
    PutBgra(file, 0xFF0000DD, 4);
    const std::vector<uint32_t> expected = {0xFF0000CC, 0xFF0000DD, 0xFF0000DD, 0xFF0000DD,
                                            0xFF0000AA, 0xFF0000AA, 0xFF0000AA, 0xFF0000BB};
    EXPECT_EQ(Decode(file).texels, expected);
}

TEST(ImageDds, EveryFormat)
{
    // A8R8G8B8 and X8R8G8B8: 2 x 1.
    Bytes argb;
    Put32(argb, 0x80112233);
    Put32(argb, 0x00445566);
    EXPECT_EQ(Decode(Append(DdsHeader(2, 1, 0x41, 0, 0xFF000000), argb)).texels,
              (std::vector<uint32_t>{0x80112233, 0x00445566}));
    EXPECT_EQ(Decode(Append(DdsHeader(2, 1, 0x40, 0, 0), argb)).texels,
              (std::vector<uint32_t>{0xFF112233, 0xFF445566}));

    // DXT1, four-colour block: white and black ends; indices 0,1,2,3 on the first row, 0 elsewhere.
    const Bytes dxt1Opaque = {0xFF, 0xFF, 0x00, 0x00, 0xE4, 0x00, 0x00, 0x00};
    sImage image = Decode(Append(DdsHeader(4, 4, 0x4, FourCc("DXT1"), 0), dxt1Opaque));
    EXPECT_EQ(image.texels[0], 0xFFFFFFFFu);
    EXPECT_EQ(image.texels[1], 0xFF000000u);
    EXPECT_EQ(image.texels[2], 0xFFAAAAAAu);
    EXPECT_EQ(image.texels[3], 0xFF555555u);
    EXPECT_EQ(image.texels[4], 0xFFFFFFFFu);

    // DXT1 with colour0 <= colour1: index 2 is the midpoint, index 3 transparent black.
    const Bytes dxt1Transparent = {0x00, 0x00, 0xFF, 0xFF, 0xE4, 0x00, 0x00, 0x00};
    image = Decode(Append(DdsHeader(4, 4, 0x4, FourCc("DXT1"), 0), dxt1Transparent));
    EXPECT_EQ(image.texels[2], 0xFF7F7F7Fu);
    EXPECT_EQ(image.texels[3], 0x00000000u);

    // DXT3: explicit 4-bit alphas 0x0, 0xF, 0x8, ... then a four-colour block (even with c0 <= c1).
    const Bytes dxt3 = {0xF0, 0x08, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xFF, 0xFF, 0xE4, 0x00, 0x00, 0x00};
    image = Decode(Append(DdsHeader(4, 4, 0x4, FourCc("DXT3"), 0), dxt3));
    EXPECT_EQ(image.texels[0], 0x00000000u);
    EXPECT_EQ(image.texels[1], 0xFFFFFFFFu);
    EXPECT_EQ(image.texels[2], 0x88555555u);
    EXPECT_EQ(image.texels[3], 0x00AAAAAAu);

    // DXT5 with alpha0 > alpha1 (eight values) and with alpha0 <= alpha1 (six values, 0 and 255).
    const Bytes dxt5Eight = {0xFF, 0x00, 0x88, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x00, 0x00, 0, 0, 0, 0};
    image = Decode(Append(DdsHeader(4, 4, 0x4, FourCc("DXT5"), 0), dxt5Eight));
    EXPECT_EQ(image.texels[0], 0xFFFFFFFFu); // index 0: alpha0
    EXPECT_EQ(image.texels[1], 0x00FFFFFFu); // index 1: alpha1
    EXPECT_EQ(image.texels[2], 0xDAFFFFFFu); // index 2: (6 * 255 + 1 * 0) / 7
    // Indices 2, 7, 6: (4 * 0 + 1 * 255) / 5, then the fixed 255 and 0.
    const Bytes dxt5Six = {0x00, 0xFF, 0xBA, 0x01, 0, 0, 0, 0, 0xFF, 0xFF, 0x00, 0x00, 0, 0, 0, 0};
    image = Decode(Append(DdsHeader(4, 4, 0x4, FourCc("DXT5"), 0), dxt5Six));
    EXPECT_EQ(image.texels[0] >> 24, 0x33u);
    EXPECT_EQ(image.texels[1] >> 24, 0xFFu);
    EXPECT_EQ(image.texels[2] >> 24, 0x00u);
}

TEST(ImageDds, EdgeBlocksAreCutToThePicture)
{
    // A 2 x 2 DXT1 picture still takes one whole block; it is then rounded to 2 x 2 (already a power).
    const Bytes block = {0xFF, 0xFF, 0x00, 0x00, 0x44, 0x04, 0x00, 0x00};
    const sImage image = Decode(Append(DdsHeader(2, 2, 0x4, FourCc("DXT1"), 0), block));
    EXPECT_EQ(image.texels, (std::vector<uint32_t>{0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000}));
}

TEST(Image, SidesAreRoundedUpAndThePictureStretched)
{
    // 100 x 60, left half red, right half blue: 128 x 64 with the halves stretched, not padded.
    std::vector<uint32_t> pixels(100 * 60);
    for (uint32_t y = 0; y < 60; ++y)
        for (uint32_t x = 0; x < 100; ++x)
            pixels[y * 100 + x] = x < 50 ? 0xFFFF0000 : 0xFF0000FF;
    const sImage image = Decode(Tga(100, 60, pixels, 32, 0x28));
    ASSERT_EQ(image.width, 128u);
    ASSERT_EQ(image.height, 64u);
    for (uint32_t y : {0u, 63u})
    {
        EXPECT_EQ(image.texels[y * 128 + 0], 0xFFFF0000u);
        EXPECT_EQ(image.texels[y * 128 + 60], 0xFFFF0000u);
        EXPECT_EQ(image.texels[y * 128 + 68], 0xFF0000FFu);
        EXPECT_EQ(image.texels[y * 128 + 127], 0xFF0000FFu);
    }
    EXPECT_EQ(RoundUpToPowerOfTwo(1), 1u);
    EXPECT_EQ(RoundUpToPowerOfTwo(1024), 1024u);
    EXPECT_EQ(RoundUpToPowerOfTwo(1025), 2048u);
}

TEST(Image, MalformedFilesFail)
{
    const Bytes good = Tga(2, 2, kQuad, 32, 0x28);
    Bytes rleCut = TgaHeader(10, 4, 4, 32, 0x28);
    rleCut.push_back(0x83);
    PutBgra(rleCut, 0xFF000000, 4);
    Bytes colourMapPastEnd = good;
    colourMapPastEnd[1] = 1;
    colourMapPastEnd[5] = 0xFF;
    colourMapPastEnd[6] = 0xFF;
    colourMapPastEnd[7] = 32;
    Bytes dxtCube = Append(DdsHeader(4, 4, 0x4, FourCc("DXT1"), 0), Bytes(8));
    dxtCube[112] = 0x00;
    dxtCube[113] = 0x02;
    const struct
    {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"header cut short", Bytes(good.begin(), good.begin() + 17)},
        {"pixels cut short", Bytes(good.begin(), good.end() - 1)},
        {"zero width", Tga(0, 2, {}, 32, 0x28)},
        {"side too large", Append(TgaHeader(2, 4097, 1, 32, 0x28), Bytes(4097 * 4))},
        {"16-bit pixels", Append(TgaHeader(2, 1, 1, 16, 0x20), Bytes(2))},
        {"colour-mapped type", Append(TgaHeader(1, 1, 1, 24, 0x20), Bytes(3))},
        {"colour map past the end", colourMapPastEnd},
        {"RLE data ends early", rleCut},
        {"DDS header cut short", Bytes(dxtCube.begin(), dxtCube.begin() + 100)},
        {"DDS blocks cut short", Bytes(dxtCube.begin(), dxtCube.begin() + 130)},
        {"DDS side too large", Append(DdsHeader(8192, 4, 0x4, FourCc("DXT1"), 0), Bytes(2048 * 8))},
        {"DDS unknown four-cc", Append(DdsHeader(4, 4, 0x4, FourCc("ATI2"), 0), Bytes(16))},
        {"DDS cube map", dxtCube},
    };
    for (const auto& c : cases)
    {
        sImage image;
        image.width = 7;
        EXPECT_EQ(DecodeImage(c.file.data(), c.file.size(), image), eImageResult::Malformed) << c.what;
        EXPECT_EQ(image.width, 0u) << c.what;
        EXPECT_TRUE(image.texels.empty()) << c.what;
    }
}

TEST(Image, FilesAreReadWithBackslashesAsSlashes)
{
    const cTempFolder folder("dorvek_image");
    const std::filesystem::path& dir = folder.Path();
    const Bytes file = Tga(2, 2, kQuad, 32, 0x28);
    std::ofstream(dir / "quad.tga", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());

    sImage image;
    EXPECT_EQ(LoadImageFile((dir.string() + "\\quad.tga").c_str(), image), eImageResult::Ok);
    EXPECT_EQ(image.texels, kQuad);
    EXPECT_EQ(LoadImageFile((dir.string() + "/absent.tga").c_str(), image), eImageResult::Missing);
    EXPECT_EQ(LoadImageFile(dir.string().c_str(), image), eImageResult::Missing); // a folder
}

TEST(Image, DamagedFilesFailOrDecodeButNeverReadBeyondThem)
{
    // Valid files of each reader with bytes overwritten and tails cut at random (a fixed seed): every
    // result is either a failure or a whole picture.
    Bytes rle = TgaHeader(10, 8, 8, 32, 0x28);
    for (int i = 0; i < 8; ++i)
    {
        rle.push_back(0x87);
        PutBgra(rle, 0xFF000000 | uint32_t(i), 4);
    }
    const Bytes dxt5 = Append(DdsHeader(8, 8, 0x4, FourCc("DXT5"), 0), Bytes(64, 0x5A));
    const Bytes samples[] = {Tga(4, 4, std::vector<uint32_t>(16, 0xFF123456), 24, 0x00), rle, dxt5};
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 8; };
    for (const Bytes& sample : samples)
    {
        for (int round = 0; round < 3000; ++round)
        {
            Bytes file = sample;
            for (int flips = 1 + next() % 4; flips > 0; --flips)
                file[next() % file.size()] = uint8_t(next());
            file.resize(file.size() - next() % 8);
            sImage image;
            if (DecodeImage(file.data(), file.size(), image) == eImageResult::Ok)
            {
                ASSERT_EQ(image.texels.size(), size_t(image.width) * image.height);
            }
        }
    }
}
