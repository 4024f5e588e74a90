/*
 * Runs the WAV reader over byte images assembled in memory, so that each odd or malformed layout
 * is spelled out beside the result it should give. Cases() builds the table, and FixtureTable
 * passes each image to ReadWav and compares the format fields and the number of sample bytes. The
 * remaining tests compare the sample bytes themselves and go through a file on disk. A refused
 * file shows as an empty optional.
 */
#include "framework/wav_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace
{

// Eight 16-bit samples, 16 bytes: four frames when read as stereo, eight when read as mono.
const std::vector<uint8_t> kFourFrames16 = Samples16({100, -100, 200, -200, 300, -300, 400, -400});

// One row of the table. For a file that must be refused, format and sampleBytes are only
// placeholders and are not compared.
struct sWavCase
{
    const char* name;
    std::vector<uint8_t> file;
    bool loads;
    sAudioFormat format;
    // Counted in bytes, not in samples or frames.
    size_t sampleBytes;
};

// Valid rows cover mono and stereo at 8 and 16 bits and the chunk orders that are accepted: other
// chunks may stand before the format or the data, but the data may not come before the format.
std::vector<sWavCase> Cases()
{
    const sAudioFormat stereo16 = PcmFormat(2, 44100, 16);
    const sAudioFormat mono8 = PcmFormat(1, 22050, 8);
    const sAudioFormat mono16 = PcmFormat(1, 11025, 16);
    const sAudioFormat stereo8 = PcmFormat(2, 8000, 8);
    sAudioFormat adpcm = PcmFormat(1, 22050, 16);
    // Only the tag differs from a valid mono 16-bit format, so nothing else can cause the refusal.
    adpcm.formatTag = 2;
    sAudioFormat sixChannels = PcmFormat(6, 44100, 16);
    sAudioFormat bits24 = PcmFormat(2, 44100, 24);
    sAudioFormat zeroRate = PcmFormat(2, 0, 16);
    sAudioFormat badAlign = stereo16;
    // Two channels of 16 bits make a 4-byte frame, so 3 contradicts the other fields.
    badAlign.blockAlign = 3;
    // Sizes decide several rows. Three 16-bit samples are 6 bytes, of which one whole 4-byte
    // stereo frame is kept; 3 bytes hold no frame and are refused. A data chunk that claims too
    // much is cut to what the file has, while another chunk that does so fails the file. An
    // odd-sized chunk is followed by a pad byte that must be skipped, and the LIST payload
    // contains the letters "data" to catch a reader that searches bytes instead of walking chunks.
    return {
        {"plain stereo 16-bit", CanonicalWav(stereo16, kFourFrames16), true, stereo16, 16},
        {"mono 8-bit", CanonicalWav(mono8, {0, 128, 255}), true, mono8, 3},
        {"mono 16-bit", CanonicalWav(mono16, kFourFrames16), true, mono16, 16},
        {"stereo 8-bit", CanonicalWav(stereo8, {1, 2, 3, 4}), true, stereo8, 4},
        {"18-byte format", cWavBytes().Format(stereo16, 2).Chunk("data", kFourFrames16).Bytes(), true,
         stereo16, 16},
        {"LIST chunk before data",
         cWavBytes()
             .Format(stereo16)
             .Chunk("LIST", {'I', 'N', 'F', 'O', 'd', 'a', 't', 'a'})
             .Chunk("data", kFourFrames16)
             .Bytes(),
         true, stereo16, 16},
        {"odd-sized chunk padded",
         cWavBytes().Format(stereo16).Chunk("junk", {1, 2, 3}).Chunk("data", kFourFrames16).Bytes(), true,
         stereo16, 16},
        {"format after a chunk",
         cWavBytes().Chunk("fact", {0, 0, 0, 0}).Format(mono8).Chunk("data", {9}).Bytes(), true, mono8, 1},
        {"oversized data cut to the file",
         cWavBytes().Format(stereo16).ChunkClaiming("data", 1000000, kFourFrames16).Bytes(), true, stereo16,
         16},
        {"data cut to whole frames",
         cWavBytes().Format(stereo16).ChunkClaiming("data", 0xFFFFFFFF, Samples16({1, 2, 3})).Bytes(), true,
         stereo16, 4},
        {"no data chunk", cWavBytes().Format(stereo16).Chunk("LIST", {1, 2, 3, 4}).Bytes(), false, {}, 0},
        {"bad RIFF", cWavBytes().Format(stereo16).Chunk("data", kFourFrames16).Bytes("RIFX"), false, {}, 0},
        {"bad WAVE",
         cWavBytes().Format(stereo16).Chunk("data", kFourFrames16).Bytes("RIFF", "AVI "),
         false,
         {},
         0},
        {"data before format",
         cWavBytes().Chunk("data", kFourFrames16).Format(stereo16).Bytes(),
         false,
         {},
         0},
        {"empty data", CanonicalWav(stereo16, {}), false, {}, 0},
        {"less than one frame", CanonicalWav(stereo16, {1, 2, 3}), false, {}, 0},
        {"short format chunk",
         cWavBytes().Chunk("fmt ", {1, 0, 2, 0}).Chunk("data", kFourFrames16).Bytes(),
         false,
         {},
         0},
        {"chunk running past the end",
         cWavBytes().Format(stereo16).ChunkClaiming("LIST", 0x7FFFFFF0, {1, 2}).Bytes(),
         false,
         {},
         0},
        {"not PCM", CanonicalWav(adpcm, kFourFrames16), false, {}, 0},
        {"six channels", CanonicalWav(sixChannels, std::vector<uint8_t>(24)), false, {}, 0},
        {"24-bit", CanonicalWav(bits24, std::vector<uint8_t>(12)), false, {}, 0},
        {"zero rate", CanonicalWav(zeroRate, kFourFrames16), false, {}, 0},
        {"block align mismatch", CanonicalWav(badAlign, kFourFrames16), false, {}, 0},
        {"header only",
         std::vector<uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
         false,
         {},
         0},
        {"truncated header", std::vector<uint8_t>{'R', 'I', 'F', 'F'}, false, {}, 0},
    };
}

TEST(WavReader, FixtureTable)
{
    for (const sWavCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const std::optional<sWavData> wav = ReadWav(c.file);
        // Fatal on purpose: the optional is dereferenced below, so a wrong answer ends the test
        // here, and the trace names the row.
        ASSERT_EQ(wav.has_value(), c.loads);
        if (!c.loads)
            continue;
        EXPECT_EQ(wav->format.formatTag, c.format.formatTag);
        EXPECT_EQ(wav->format.channels, c.format.channels);
        EXPECT_EQ(wav->format.samplesPerSec, c.format.samplesPerSec);
        EXPECT_EQ(wav->format.blockAlign, c.format.blockAlign);
        EXPECT_EQ(wav->format.bitsPerSample, c.format.bitsPerSample);
        ASSERT_EQ(wav->samples.size(), c.sampleBytes);
    }
}

TEST(WavReader, SamplesComeOutAsWritten)
{
    // The LIST payload spells "data" right before the real data chunk, so taking it for a header
    // would yield other bytes than those written.
    const std::optional<sWavData> wav = ReadWav(cWavBytes()
                                                    .Format(PcmFormat(2, 44100, 16))
                                                    .Chunk("LIST", {'d', 'a', 't', 'a'})
                                                    .Chunk("data", kFourFrames16)
                                                    .Bytes());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples, kFourFrames16);
}

TEST(WavReader, ReadsFilesAndRefusesMissingOnes)
{
    const cTempFolder folder("dorvek_wav_reader");
    const std::string path = (folder.Path() / "sound.wav").string();
    WriteFileBytes(path, CanonicalWav(PcmFormat(1, 44100, 16), kFourFrames16));
    const std::optional<sWavData> wav = ReadWavFile(path);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples, kFourFrames16);
    // The same path has just been read with success, so the refusal that follows can only come
    // from the missing file.
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadWavFile(path));
}

} // namespace
