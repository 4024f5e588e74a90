#include "framework/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/attenuation.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace
{

class SoundManagerTest : public ::testing::Test
{
  protected:
    // A mono 44.1 kHz file of `frames` frames, every sample `value`.
    std::string Wav(const std::string& file, int16_t value, size_t frames = 4)
    {
        const std::string path = (folder.Path() / file).string();
        WriteFileBytes(path,
                       CanonicalWav(PcmFormat(1, 44100, 16), Samples16(std::vector<int16_t>(frames, value))));
        return path;
    }

    // The left channel of the next `frames` frames.
    std::vector<int16_t> Hear(size_t frames)
    {
        const std::vector<int16_t> both = device->Capture(frames);
        std::vector<int16_t> left;
        for (size_t i = 0; i < both.size(); i += 2)
            left.push_back(both[i]);
        return left;
    }

    cTempFolder folder{"dorvek_sound"};
    std::shared_ptr<cAudioDevice> device = cAudioDevice::OpenCapturing();
    cSoundManager sounds{device};
};

TEST_F(SoundManagerTest, FirstInstanceOfARunGoesToSlotOne)
{
    sounds.LoadSound("tick", Wav("tick.wav", 100), 1.0f);
    EXPECT_EQ(sounds.CreateInstance("tick"), 1);
    EXPECT_EQ(sounds.CreateInstance("tock"), -1);
}

TEST_F(SoundManagerTest, SlotSearch)
{
    sounds.LoadSound("loop", Wav("loop.wav", 100), 1.0f);
    // 31 held, looping instances fill slots 1..31.
    for (int expected = 1; expected <= 31; ++expected)
    {
        const int slot = sounds.CreateInstance("loop");
        ASSERT_EQ(slot, expected);
        sounds.HoldInstance(slot);
        sounds.PlayInstance(slot, true);
    }
    // The search runs 0..30 and finds slot 0 empty.
    EXPECT_EQ(sounds.CreateInstance("loop"), 0);
    sounds.HoldInstance(0);

    // Every slot held and playing: nothing is free.
    EXPECT_EQ(sounds.CreateInstance("loop"), -1);

    // A stopped, unheld slot is recycled; a stopped but held one is not.
    sounds.StopInstance(7);
    EXPECT_EQ(sounds.CreateInstance("loop"), -1);
    sounds.ReleaseInstance(7);
    EXPECT_EQ(sounds.CreateInstance("loop"), 7);
    // A playing, unheld slot is passed over.
    sounds.ReleaseInstance(9);
    EXPECT_EQ(sounds.CreateInstance("loop"), -1);

    // Only the slot taken last is free: it is not examined, so nothing qualifies.
    sounds.StopInstance(-1);
    for (int slot = 0; slot < cSoundManager::kInstanceSlots; ++slot)
        sounds.HoldInstance(slot);
    sounds.ReleaseInstance(7);
    EXPECT_EQ(sounds.CreateInstance("loop"), -1);
    sounds.ReleaseInstance(-1);
    EXPECT_EQ(sounds.CreateInstance("loop"), 8);
}

TEST_F(SoundManagerTest, VariantsAndWeights)
{
    struct sCase
    {
        const char* name;
        float firstWeight, secondWeight;
        int16_t heard;
    };
    // First file plays 100, second 200.
    const std::vector<sCase> cases = {
        {"weights of one: the first", 1.0f, 1.0f, 100},
        {"sum reaches one at the second", 0.5f, 0.5f, 200},
        {"sum never reaches one: the last", 0.3f, 0.3f, 200},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        sounds.LoadSound("hit", Wav("a.wav", 100), c.firstWeight);
        sounds.LoadSound("hit", Wav("b.wav", 200), c.secondWeight);
        sounds.PlaySound("hit", false);
        EXPECT_EQ(Hear(1), std::vector<int16_t>({c.heard}));
        sounds.UnloadSound("hit");
        device->Capture(8);
    }
}

TEST(Attenuation, VolumeTable)
{
    const std::vector<std::pair<float, int32_t>> cases = {
        // 0.1f lies just above a tenth, so the truncated level is -1999.
        {1.0f, 0},
        {1.5f, 0},
        {0.5f, -602},
        {0.6f * 0.8f, -637},
        {0.8f, -193},
        {0.1f, -1999},
        {0.0f, -10000},
        {-0.5f, -10000},
        {0.00001f, -10000},
        // Quieter than the lowest step: clamped, not refused.
        {0.000001f, -10000},
    };
    for (const auto& [volume, level] : cases)
    {
        SCOPED_TRACE(volume);
        EXPECT_EQ(AttenuationFromVolume(volume), level);
    }
}

TEST_F(SoundManagerTest, MasterVolumeScalesInstancesMadeFromNowOn)
{
    sounds.LoadSound("tone", Wav("tone.wav", 20000), 1.0f);
    const int before = sounds.CreateInstance("tone");
    sounds.SetMasterVolume(0.5f);
    sounds.PlayInstance(before, false);
    EXPECT_EQ(Hear(1), std::vector<int16_t>({20000}));
    device->Capture(4);

    sounds.PlaySound("tone", false);
    EXPECT_NEAR(Hear(1)[0], 10000, 1);
    device->Capture(4);

    // Setting it again picks the master volume up, and a tiny volume silences
    // rather than leaving the louder level in place.
    sounds.SetInstanceVolume(before, 0.000001f);
    sounds.PlayInstance(before, false);
    EXPECT_EQ(Hear(1), std::vector<int16_t>({0}));
}

TEST_F(SoundManagerTest, PlayStopAndLoopAnInstance)
{
    sounds.LoadSound("creak", Wav("creak.wav", 0), 1.0f);
    // A ramp tells the position apart.
    WriteFileBytes((folder.Path() / "ramp.wav").string(),
                   CanonicalWav(PcmFormat(1, 44100, 16), Samples16({10, 20, 30})));
    sounds.LoadSound("ramp", (folder.Path() / "ramp.wav").string(), 1.0f);

    const int slot = sounds.CreateInstance("ramp");
    sounds.HoldInstance(slot);
    EXPECT_TRUE(sounds.IsInstanceStopped(slot));
    sounds.PlayInstance(slot, true);
    EXPECT_FALSE(sounds.IsInstanceStopped(slot));
    EXPECT_EQ(Hear(5), std::vector<int16_t>({10, 20, 30, 10, 20}));

    // Stopping rewinds to the start.
    sounds.StopInstance(slot);
    EXPECT_TRUE(sounds.IsInstanceStopped(slot));
    sounds.PlayInstance(slot, false);
    EXPECT_EQ(Hear(4), std::vector<int16_t>({10, 20, 30, 0}));
    EXPECT_TRUE(sounds.IsInstanceStopped(slot));

    // -1 stops every instance, PlaySound's loops included.
    sounds.PlaySound("ramp", true);
    sounds.PlayInstance(slot, true);
    sounds.StopInstance(-1);
    EXPECT_EQ(Hear(2), std::vector<int16_t>({0, 0}));
}

TEST_F(SoundManagerTest, BadSlotsAreIgnored)
{
    sounds.LoadSound("tick", Wav("tick.wav", 100), 1.0f);
    for (int slot : {-2, 5, 32, 1000})
    {
        SCOPED_TRACE(slot);
        sounds.PlayInstance(slot, true);
        sounds.StopInstance(slot);
        sounds.SetInstanceVolume(slot, 0.5f);
        sounds.HoldInstance(slot);
        sounds.ReleaseInstance(slot);
        EXPECT_TRUE(sounds.IsInstanceStopped(slot));
    }
    EXPECT_FALSE(sounds.IsInstanceStopped(-1));
    sounds.PlayInstance(-1, false);
    sounds.HoldInstance(-1);
    EXPECT_EQ(Hear(1), std::vector<int16_t>({0}));
    // HoldInstance(-1) held nothing: the next instance still finds slot 1.
    EXPECT_EQ(sounds.CreateInstance("tick"), 1);
}

TEST_F(SoundManagerTest, UnloadRules)
{
    sounds.LoadSound("long", Wav("long.wav", 300, 100), 1.0f);
    sounds.LoadSound("other", Wav("other.wav", 1), 1.0f);
    sounds.PlaySound("long", false);
    const int held = sounds.CreateInstance("long");
    sounds.HoldInstance(held);
    sounds.UnloadSound("missing");

    // Its playing instance keeps the samples and plays out.
    sounds.UnloadSound("long");
    EXPECT_EQ(sounds.CreateInstance("long"), -1);
    EXPECT_EQ(Hear(2), std::vector<int16_t>({300, 300}));
    EXPECT_FALSE(sounds.IsInstanceStopped(1));

    // The last sound going empties every slot, playing or held.
    sounds.UnloadSound("other");
    EXPECT_TRUE(sounds.IsInstanceStopped(1));
    EXPECT_TRUE(sounds.IsInstanceStopped(held));
    EXPECT_EQ(Hear(1), std::vector<int16_t>({0}));
}

TEST_F(SoundManagerTest, RefusedFilesRegisterNothing)
{
    WriteFileBytes((folder.Path() / "bad.wav").string(), cWavBytes().Format(PcmFormat(1, 44100, 16)).Bytes());
    sounds.LoadSound("bad", (folder.Path() / "bad.wav").string(), 1.0f);
    sounds.LoadSound("gone", (folder.Path() / "gone.wav").string(), 1.0f);
    EXPECT_EQ(sounds.CreateInstance("bad"), -1);
    EXPECT_EQ(sounds.CreateInstance("gone"), -1);
}

TEST_F(SoundManagerTest, SilentWithoutADevice)
{
    cSoundManager silent(nullptr);
    silent.LoadSound("tick", Wav("tick.wav", 100), 1.0f);
    EXPECT_EQ(silent.CreateInstance("tick"), -1);
    silent.PlaySound("tick", true);
    silent.StopInstance(-1);
    silent.SetMasterVolume(0.3f);
    EXPECT_FALSE(silent.GetDevice());
}

} // namespace
