// The generated music: every track is Ogg Vorbis at 44.1 kHz stereo as vorbisfile
// reads it, decodes through the game's decoder, has the length of its form, a
// healthy level without clipping, and loops without a seam.
#include "platform/ogg_decoder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

struct sTrack
{
    const char* name;
    double shortest, longest; // seconds
};

const sTrack kTracks[] = {
    {"menu", 55, 90},   {"terkep", 40, 70}, {"game1", 80, 130}, {"game2", 80, 130},
    {"game3", 80, 130}, {"win", 15, 35},    {"lose", 15, 35},   {"finalwin", 75, 120},
};

std::string PathOf(const char* name)
{
    return std::string(DORVEK_RUN_DIR) + "/sound/music/" + name + ".ogg";
}

struct sDecoded
{
    std::vector<int> left, right;
};

bool Decode(const std::string& path, sDecoded& out)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    sMemoryStream stream{bytes.data(), int32_t(bytes.size()), 0};
    cOggDecoder decoder;
    if (!decoder.Open(&stream))
        return false;
    std::vector<uint8_t> block(65536);
    std::vector<uint8_t> pcm;
    long n = 0;
    while ((n = decoder.Read(block.data(), int(block.size()))) > 0)
        pcm.insert(pcm.end(), block.begin(), block.begin() + n);
    if (n < 0)
        return false;
    for (size_t at = 0; at + 3 < pcm.size(); at += 4)
    {
        out.left.push_back(int16_t(pcm[at] | pcm[at + 1] << 8));
        out.right.push_back(int16_t(pcm[at + 2] | pcm[at + 3] << 8));
    }
    return true;
}

int StepPercentile(const std::vector<int>& s, double share)
{
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + size_t(share * (steps.size() - 1)), steps.end());
    return steps[size_t(share * (steps.size() - 1))];
}

double RmsDb(const std::vector<int>& s)
{
    double sum = 0;
    for (int v : s)
        sum += double(v) * v;
    return 10 * std::log10(sum / s.size() / (32768.0 * 32768.0));
}

} // namespace

TEST(Music, EveryTrackIsVorbisAt44100HzStereo)
{
    for (const sTrack& t : kTracks)
    {
        SCOPED_TRACE(t.name);
        OggVorbis_File file;
        ASSERT_EQ(ov_fopen(PathOf(t.name).c_str(), &file), 0);
        const vorbis_info* info = ov_info(&file, -1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->rate, 44100);
        EXPECT_EQ(info->channels, 2);
        const double seconds = ov_time_total(&file, -1);
        EXPECT_GE(seconds, t.shortest);
        EXPECT_LE(seconds, t.longest);
        ov_clear(&file);
    }
}

// The player starts a track again the moment it ends, so the last sample runs into
// the first: that step must be no larger than the track's usual steps (95 % of them).
TEST(Music, EveryTrackDecodesLoopsSeamlesslyAndKeepsItsLevel)
{
    for (const sTrack& t : kTracks)
    {
        SCOPED_TRACE(t.name);
        sDecoded d;
        ASSERT_TRUE(Decode(PathOf(t.name), d));
        ASSERT_GT(d.left.size(), 44100u);
        for (const std::vector<int>* c : {&d.left, &d.right})
        {
            EXPECT_LE(std::abs(c->front() - c->back()), StepPercentile(*c, 0.95)) << "seam";
            int peak = 0;
            for (int v : *c)
                peak = std::max(peak, std::abs(v));
            EXPECT_LT(peak, 31000) << "the peak must stay below -0.5 dB full scale";
            EXPECT_GE(RmsDb(*c), -25.0);
            EXPECT_LE(RmsDb(*c), -15.0);
        }
    }
}
