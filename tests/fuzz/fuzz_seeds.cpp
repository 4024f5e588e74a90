// Writes the seed corpora of the fuzz targets into the folder given: image/,
// wav/, language/ and save/, one small file of each layout the reader accepts, so
// that fuzzing starts inside the formats rather than at their magic numbers.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/profile_store.h"
#include "support/file_bytes.h"
#include "support/little_endian.h"
#include "support/picture_bytes.h"
#include "support/wav_bytes.h"

namespace
{

using Bytes = std::vector<uint8_t>;
using testsupport::FourCc;
using testsupport::Put16;

// A TGA header and `body` (pixels or RLE packets as the file stores them).
Bytes Tga(uint8_t type, uint32_t width, uint32_t height, uint8_t bits, uint8_t descriptor, const Bytes& body)
{
    Bytes b = testsupport::TgaHeader(type, width, height, bits, descriptor);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Bytes 0, 1, 2, ... up to `count`: distinct pixel and block values.
Bytes Counting(size_t count)
{
    Bytes b(count);
    for (size_t i = 0; i < count; ++i)
        b[i] = uint8_t(i * 37 + 11);
    return b;
}

// A DDS header for a plain 2-D texture, then `body`.
Bytes Dds(uint32_t width, uint32_t height, uint32_t formatFlags, uint32_t fourCc, uint32_t alphaMask,
          const Bytes& body)
{
    Bytes b = testsupport::DdsHeader(width, height, formatFlags, fourCc, alphaMask);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// UTF-16LE with its byte-order mark.
Bytes Utf16File(const std::u16string& text)
{
    Bytes b{0xFF, 0xFE};
    for (char16_t unit : text)
        Put16(b, unit);
    return b;
}

void WriteImageSeeds(const std::filesystem::path& folder)
{
    const uint8_t topDown = 0x20, rightToLeft = 0x10, alphaBits = 0x08;
    WriteFileBytes(folder / "plain24.tga", Tga(2, 3, 2, 24, 0, Counting(3 * 2 * 3)));
    WriteFileBytes(folder / "plain32.tga", Tga(2, 2, 2, 32, topDown | alphaBits, Counting(2 * 2 * 4)));
    // A repeat packet of 3 crossing the row end, then a raw packet of 2.
    WriteFileBytes(folder / "rle32.tga",
                   Tga(10, 5, 1, 32, topDown | rightToLeft | alphaBits, {0x82, 1, 2, 3, 4, 0x01, 5, 6, 7, 8, 9, 10, 11, 12}));
    WriteFileBytes(folder / "rle24.tga", Tga(10, 2, 2, 24, 0, {0x83, 1, 2, 3}));
    WriteFileBytes(folder / "argb.dds", Dds(2, 2, 0x41, 0, 0xFF000000, Counting(2 * 2 * 4)));
    WriteFileBytes(folder / "xrgb.dds", Dds(3, 1, 0x40, 0, 0, Counting(3 * 4)));
    WriteFileBytes(folder / "dxt1.dds", Dds(4, 4, 0x4, FourCc("DXT1"), 0, Counting(8)));
    WriteFileBytes(folder / "dxt3.dds", Dds(8, 4, 0x4, FourCc("DXT3"), 0, Counting(2 * 16)));
    WriteFileBytes(folder / "dxt5.dds", Dds(5, 5, 0x4, FourCc("DXT5"), 0, Counting(4 * 16)));
}

void WriteWavSeeds(const std::filesystem::path& folder)
{
    WriteFileBytes(folder / "stereo16.wav", CanonicalWav(PcmFormat(2, 22050, 16), Counting(16)));
    // The 18-byte format, a LIST chunk of odd size before the data, 8-bit mono.
    WriteFileBytes(folder / "mono8_list.wav", cWavBytes()
                                                  .Format(PcmFormat(1, 11025, 8), 2)
                                                  .Chunk("LIST", {'I', 'N', 'F', 'O', 'x'})
                                                  .Chunk("data", Counting(9))
                                                  .Bytes());
}

void WriteLanguageSeeds(const std::filesystem::path& folder)
{
    WriteFileBytes(folder / "entries.lang",
                   Utf16File(u"__LANG__\teng\r\nWelcome\tWillkommen\r\nno tab here\r\n"
                             u"Empty\t\r\nstoryText0\tA \xD83D\xDE00 and a lone \xD800.\nLast\tline"));
}

// A save file of two profiles with progress, written by the store itself.
void WriteSaveSeeds(const std::filesystem::path& folder)
{
    cProfileStore store;
    store.profiles.resize(2);
    std::memcpy(store.profiles[0].name, "First", 5);
    store.profiles[1].accountId = 76561197960287930ull;
    store.profiles[1].difficulty = 2;
    store.profiles[1].bestScore[2][4] = 12345;
    store.profiles[1].totalScore[2] = 12345;
    store.profiles[1].carriedLives[2] = 3;
    store.profiles[1].achievements[3] = 0x4A;
    store.selected = 1;
    store.musicVolume = 40;
    WriteFileBytes(folder / "two_profiles.dat", store.WriteStore());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const char* reader : {"image", "wav", "language", "save"})
        std::filesystem::create_directories(folder / reader);
    WriteImageSeeds(folder / "image");
    WriteWavSeeds(folder / "wav");
    WriteLanguageSeeds(folder / "language");
    WriteSaveSeeds(folder / "save");
    return 0;
}
