// The generated sound effects, read with the game's own WAV reader: format, length
// for the moment each one plays, level for its category, and clean starts, ends and
// loop seams.
#include "framework/wav_reader.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{

// Interface sounds are heard constantly and stay quiet; impacts are the loudest.
enum class eCategory
{
    Interface,
    Cue,
    Event,
    Impact
};

struct sLevelRange
{
    double quietest, loudest; // dB of the loudest 100 ms
};

const std::map<eCategory, sLevelRange> kLevels = {
    {eCategory::Interface, {-36, -15}},
    {eCategory::Cue, {-26, -14}},
    {eCategory::Event, {-16, -9}},
    {eCategory::Impact, {-10, -3}},
};

struct sExpected
{
    const char* name;
    int channels;
    double shortest, longest; // seconds
    eCategory category;
};

const sExpected kSounds[] = {
    {"menu_move", 1, 0.03, 0.12, eCategory::Interface},
    {"menu_select", 1, 0.15, 0.4, eCategory::Interface},
    {"scroll", 1, 0.4, 0.9, eCategory::Interface},
    {"magicPowder", 2, 1.2, 1.8, eCategory::Interface},
    {"player_capture", 2, 0.5, 1.0, eCategory::Event},
    {"player_die", 1, 0.7, 1.3, eCategory::Impact},
    {"catapult_trigger", 1, 0.5, 1.0, eCategory::Event},
    {"catapult_turn", 1, 1.0, 2.0, eCategory::Cue},
    {"catapult_shoot", 1, 0.5, 1.0, eCategory::Impact},
    {"tower_shoot", 1, 0.15, 0.4, eCategory::Cue},
    {"tower_destroy", 1, 0.9, 1.5, eCategory::Impact},
    {"countdown", 1, 0.1, 0.99, eCategory::Cue}, // plays once a second
    {"dragon_fireball", 1, 0.5, 1.0, eCategory::Event},
    {"powerup_dissolve", 1, 0.7, 1.3, eCategory::Cue},
    {"powerup_1", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_2", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_3", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_4", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_5", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_6", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_7", 1, 0.5, 1.1, eCategory::Event},
    {"powerup_8", 1, 0.5, 1.1, eCategory::Event},
    {"kevrod_fire", 1, 3.0, 5.0, eCategory::Event},
    {"kevrod_egg", 1, 0.5, 1.0, eCategory::Event},
    {"kevrod_layegg", 1, 0.5, 1.0, eCategory::Event},
};

std::string PathOf(const std::string& name)
{
    return std::string(DORVEK_RUN_DIR) + "/sound/" + name + ".wav";
}

// One channel of the samples as numbers.
std::vector<int> Channel(const sWavData& wav, int channel)
{
    std::vector<int> out;
    const size_t frame = wav.format.blockAlign;
    for (size_t at = channel * 2; at + 1 < wav.samples.size(); at += frame)
        out.push_back(int16_t(wav.samples[at] | (wav.samples[at + 1] << 8)));
    return out;
}

double LoudestTenthDb(const std::vector<std::vector<int>>& channels)
{
    const size_t length = channels[0].size();
    const size_t window = std::min<size_t>(length, 4410);
    double loudest = 0;
    for (size_t start = 0; start + window <= length; start += 441)
    {
        double sum = 0;
        for (const auto& c : channels)
            for (size_t i = start; i < start + window; ++i)
                sum += double(c[i]) * c[i];
        loudest = std::max(loudest, sum / (window * channels.size()) / (32768.0 * 32768.0));
    }
    return 10 * std::log10(std::max(loudest, 1e-20));
}

// The size of sample-to-sample steps that the given share of the sound stays within.
int StepPercentile(const std::vector<int>& s, double share)
{
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    return steps[size_t(share * (steps.size() - 1))];
}

} // namespace

// The header is the canonical 44 bytes: a reader that takes the format at offset 20
// and looks for the samples' tag right after it finds both.
TEST(SoundEffects, EveryFileHasTheCanonicalHeader)
{
    for (const sExpected& e : kSounds)
    {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> bytes = ReadFileBytes(PathOf(e.name));
        ASSERT_GE(bytes.size(), 44u);
        auto at32 = [&](size_t i)
        { return uint32_t(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24); };
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(at32(4), bytes.size() - 8);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(at32(16), 16u);
        EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
        EXPECT_EQ(at32(40), bytes.size() - 44);
    }
}

TEST(SoundEffects, EveryFileDecodesWithItsFormatAndLength)
{
    for (const sExpected& e : kSounds)
    {
        SCOPED_TRACE(e.name);
        const std::optional<sWavData> wav = ReadWavFile(PathOf(e.name));
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->format.formatTag, kAudioFormatPcm);
        EXPECT_EQ(wav->format.channels, e.channels);
        EXPECT_EQ(wav->format.samplesPerSec, 44100u);
        EXPECT_EQ(wav->format.bitsPerSample, 16);
        const double seconds = double(wav->samples.size()) / wav->format.blockAlign / 44100.0;
        EXPECT_GE(seconds, e.shortest);
        EXPECT_LE(seconds, e.longest);
    }
}

TEST(SoundEffects, LevelsFitTheirCategoryAndNothingClips)
{
    std::map<std::string, double> loudness;
    for (const sExpected& e : kSounds)
    {
        SCOPED_TRACE(e.name);
        const std::optional<sWavData> wav = ReadWavFile(PathOf(e.name));
        ASSERT_TRUE(wav.has_value());
        std::vector<std::vector<int>> channels;
        for (int c = 0; c < wav->format.channels; ++c)
            channels.push_back(Channel(*wav, c));
        int peak = 0;
        for (const auto& c : channels)
            for (int v : c)
                peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, 29500) << "the peak must stay below -0.9 dB full scale";
        const double level = LoudestTenthDb(channels);
        EXPECT_GE(level, kLevels.at(e.category).quietest);
        EXPECT_LE(level, kLevels.at(e.category).loudest);
        loudness[e.name] = level;
    }
    // The clicks heard at every hover and choice sit far below the explosions.
    const double clicks = std::max(loudness["menu_move"], loudness["menu_select"]);
    for (const char* impact : {"player_die", "tower_destroy", "catapult_shoot"})
        EXPECT_LT(clicks + 10, loudness[impact]) << impact;
}

// A sound that starts or stops on a large sample value clicks; only the looping
// turn may start loud, and then its end must run smoothly into its start.
TEST(SoundEffects, StartsEndsAndLoopSeamAreClean)
{
    for (const sExpected& e : kSounds)
    {
        SCOPED_TRACE(e.name);
        const std::optional<sWavData> wav = ReadWavFile(PathOf(e.name));
        ASSERT_TRUE(wav.has_value());
        for (int c = 0; c < wav->format.channels; ++c)
        {
            const std::vector<int> s = Channel(*wav, c);
            ASSERT_GT(s.size(), 2u);
            if (std::string(e.name) == "catapult_turn")
            {
                EXPECT_LE(std::abs(s.front() - s.back()), StepPercentile(s, 0.95));
                continue;
            }
            EXPECT_LE(std::abs(s.front()), 328) << "click at the start";
            EXPECT_LE(std::abs(s.back()), 328) << "click at the end";
        }
    }
}
