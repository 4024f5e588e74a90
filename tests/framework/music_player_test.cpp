#include "framework/music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "support/file_bytes.h"
#include "support/ogg_bytes.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

// Reaches into the player to wait for its worker and read its buffer.
class cMusicPlayerProbe
{
  public:
    explicit cMusicPlayerProbe(cMusicPlayer& player_) : player(player_) {}

    cAudioBuffer* Buffer() { return player.buffer.get(); }

    // Returns once the worker has served every refill and switch asked of it.
    // Holding the lock with nothing pending means no refill is under way.
    void WaitForWorker()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline)
        {
            {
                std::lock_guard guard(player.decoderLock);
                if (!player.switchRequest && !player.buffer->IsNotificationRaised(0) &&
                    !player.buffer->IsNotificationRaised(1))
                    return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        FAIL() << "the music worker did not serve its refill";
    }

    // Mixes `frames` and then switches to `path` in mode 2, as Play does, all
    // inside the player's lock: the worker cannot serve the refill the mixing
    // asks for first, so the switch always finds that refill pending.
    void CaptureThenSwitch(cAudioDevice& device, size_t frames, const std::string& path)
    {
        std::lock_guard guard(player.decoderLock);
        device.Capture(frames);
        ASSERT_TRUE(player.buffer->IsNotificationRaised(0));
        player.Switch(path.c_str(), 2);
    }

  private:
    cMusicPlayer& player;
};

namespace
{

constexpr size_t kHalfFrames = cMusicPlayer::kHalfBytes / 4;

class MusicPlayerTest : public ::testing::Test
{
  protected:
    // A stereo track of `seconds` at `hz`, written to a file; returns its path.
    std::string Track(const std::string& name, double seconds, double hz)
    {
        const size_t frames = size_t(seconds * 44100);
        std::vector<int16_t> pcm(frames * 2);
        for (size_t i = 0; i < frames; ++i)
        {
            const double t = double(i) / 44100;
            pcm[2 * i] = int16_t(12000 * std::sin(2 * M_PI * hz * t));
            pcm[2 * i + 1] = int16_t(9000 * std::sin(2 * M_PI * hz * 1.5 * t));
        }
        const std::string path = (folder.Path() / name).string();
        WriteFileBytes(path, EncodeOgg(pcm, 2, 44100));
        return path;
    }

    // What the decoder makes of a track, as interleaved samples.
    static std::vector<int16_t> Decoded(const std::string& path)
    {
        std::vector<uint8_t> bytes = ReadFileBytes(path);
        sMemoryStream stream{bytes.data(), int32_t(bytes.size()), 0};
        cOggDecoder decoder;
        EXPECT_TRUE(decoder.Open(&stream));
        std::vector<uint8_t> pcm;
        uint8_t chunk[4096];
        long got;
        while ((got = decoder.Read(chunk, sizeof chunk)) > 0)
            pcm.insert(pcm.end(), chunk, chunk + got);
        std::vector<int16_t> samples(pcm.size() / 2);
        std::memcpy(samples.data(), pcm.data(), samples.size() * 2);
        return samples;
    }

    // `count` samples of `track` looped, from sample `from`.
    static std::vector<int16_t> Looped(const std::vector<int16_t>& track, size_t from, size_t count)
    {
        if (track.empty())
        {
            ADD_FAILURE() << "the track decoded to no samples";
            return {};
        }
        std::vector<int16_t> out(count);
        for (size_t i = 0; i < count; ++i)
            out[i] = track[(from + i) % track.size()];
        return out;
    }

    cTempFolder folder{"dorvek_music"};
    std::shared_ptr<cAudioDevice> device = cAudioDevice::OpenCapturing();
};

TEST_F(MusicPlayerTest, StreamsThroughHalfRefillsAndLoops)
{
    const std::string path = Track("loop.ogg", 1.3, 440);
    const std::vector<int16_t> track = Decoded(path);
    ASSERT_GT(track.size(), 0u);
    cMusicPlayer player(device);
    cMusicPlayerProbe probe(player);

    // The first Play switches at once whatever its mode.
    player.Play(path.c_str(), 0);
    EXPECT_TRUE(probe.Buffer()->IsPlaying());

    // Halves 0, 1, then 0 again after its refill: the track looping seamlessly.
    for (size_t block = 0; block < 4; ++block)
    {
        SCOPED_TRACE(block);
        const std::vector<int16_t> heard = device->Capture(kHalfFrames);
        ASSERT_EQ(heard, Looped(track, block * kHalfFrames * 2, kHalfFrames * 2));
        probe.WaitForWorker();
    }
}

TEST_F(MusicPlayerTest, SwitchStartsTheNewTrackFromItsBeginning)
{
    const std::string first = Track("first.ogg", 0.7, 300);
    const std::string second = Track("second.ogg", 0.9, 500);
    const std::vector<int16_t> secondTrack = Decoded(second);
    cMusicPlayer player(device);
    cMusicPlayerProbe probe(player);
    player.Play(first.c_str(), 2);

    // Half 0 has played and asks for its refill as the screen switches tracks;
    // a refill that outlived the switch would land before the capture below.
    probe.CaptureThenSwitch(*device, kHalfFrames + 1000, second);
    probe.WaitForWorker();
    EXPECT_EQ(device->Capture(kHalfFrames), Looped(secondTrack, 0, kHalfFrames * 2));
}

TEST_F(MusicPlayerTest, WorkerServesASwitchRequest)
{
    const std::string first = Track("first.ogg", 0.5, 300);
    const std::string second = Track("second.ogg", 0.5, 600);
    cMusicPlayer player(device);
    cMusicPlayerProbe probe(player);
    player.Play(first.c_str(), 2);
    device->Capture(1000);
    player.Play(second.c_str(), 1);
    probe.WaitForWorker();
    EXPECT_EQ(device->Capture(2000), Looped(Decoded(second), 0, 4000));
}

TEST_F(MusicPlayerTest, TracksThatCannotPlayLeaveItSilentAndResponsive)
{
    const std::string good = Track("good.ogg", 0.5, 300);
    const std::string empty = Track("empty.ogg", 0.0, 300);
    const std::string garbage = (folder.Path() / "garbage.ogg").string();
    WriteFileBytes(garbage, std::vector<uint8_t>(5000, 0x4F));
    const std::string zeroLength = (folder.Path() / "zero.ogg").string();
    WriteFileBytes(zeroLength, {});
    // A good track padded (sparsely) past the largest file the player reads.
    const std::string huge = Track("huge.ogg", 0.5, 300);
    std::filesystem::resize_file(huge, cMusicPlayer::kMaxFileBytes + 1);
    const std::vector<int16_t> silence(2000, 0);

    const std::string missing = (folder.Path() / "missing.ogg").string();
    for (const std::string& bad : {missing, zeroLength, garbage, empty, huge})
    {
        SCOPED_TRACE(bad);
        cMusicPlayer player(device);
        cMusicPlayerProbe probe(player);
        player.Play(good.c_str(), 2);
        player.Play(bad.c_str(), 2);
        EXPECT_EQ(device->Capture(1000), silence);
        // The next good track plays again.
        player.Play(good.c_str(), 2);
        EXPECT_EQ(device->Capture(1000), Looped(Decoded(good), 0, 2000));
    }
}

TEST_F(MusicPlayerTest, DestroyingWhileStreamingEndsTheWorkerAfterItsRefill)
{
    using tClock = std::chrono::steady_clock;
    const std::string path = Track("loop.ogg", 0.5, 300);
    for (int run = 0; run < 3; ++run)
    {
        auto player = std::make_unique<cMusicPlayer>(device);
        const auto started = tClock::now();
        player->Play(path.c_str(), 2); // reads the file and decodes three blocks
        const auto play = tClock::now() - started;
        // Both halves due: the worker is busy refilling when the player goes.
        device->Capture(2 * kHalfFrames + 10);
        const auto destroying = tClock::now();
        player.reset();
        // The worker sees the end at its next turn: after the refill under way (one block, less than
        // the three Play decoded) and within its 500 ms of idling.
        EXPECT_LT(tClock::now() - destroying, play + std::chrono::milliseconds(500)) << "run " << run;
    }
}

TEST_F(MusicPlayerTest, VolumeWithBaseVolume)
{
    cMusicPlayer player(device);
    cMusicPlayerProbe probe(player);
    struct sCase
    {
        float base, volume;
        int32_t level;
    };
    const std::vector<sCase> cases = {{0.8f, 0.6f, -637},   {0.8f, 1.0f, -193},    {1.0f, 1.0f, 0},
                                      {1.0f, 0.0f, -10000}, {0.8f, -0.5f, -10000}, {1.0f, 0.5f, -602}};
    for (const sCase& c : cases)
    {
        player.SetBaseVolume(c.base);
        player.SetVolume(c.volume);
        EXPECT_EQ(player.GetVolume(), c.volume);
        EXPECT_EQ(probe.Buffer()->GetVolume(), c.level);
    }
    // The base volume waits for the next SetVolume.
    player.SetBaseVolume(0.8f);
    EXPECT_EQ(probe.Buffer()->GetVolume(), -602);
}

TEST_F(MusicPlayerTest, SilentWithoutADevice)
{
    cMusicPlayer player(nullptr);
    player.Play(Track("loop.ogg", 0.2, 300).c_str(), 2);
    player.SetVolume(0.25f);
    EXPECT_EQ(player.GetVolume(), 0.25f);
}

TEST(MemoryStream, SeekReadTell)
{
    const uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    sMemoryStream stream{data, 10, 0};
    struct sSeek
    {
        int64_t offset;
        int whence;
        int result;
        long position;
    };
    const std::vector<sSeek> seeks = {
        {4, SEEK_SET, 0, 4},   {-5, SEEK_SET, -1, 4}, {11, SEEK_SET, -1, 4},  {10, SEEK_SET, 0, 10},
        {-3, SEEK_CUR, 0, 7},  {4, SEEK_CUR, -1, 7},  {-8, SEEK_CUR, -1, 7},  {0, SEEK_END, 0, 10},
        {-10, SEEK_END, 0, 0}, {1, SEEK_END, -1, 0},  {-11, SEEK_END, -1, 0}, {0, 7, -1, 0},
    };
    for (const sSeek& s : seeks)
    {
        SCOPED_TRACE(testing::Message() << s.offset << " from " << s.whence);
        EXPECT_EQ(MemSeek(&stream, s.offset, s.whence), s.result);
        EXPECT_EQ(MemTell(&stream), s.position);
    }

    uint8_t out[8] = {};
    MemSeek(&stream, 6, SEEK_SET);
    EXPECT_EQ(MemRead(out, 1, 8, &stream), 4u);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(MemRead(out, 1, 8, &stream), 0u);
    EXPECT_EQ(MemClose(&stream), 0);
    EXPECT_EQ(MemTell(&stream), 10);
}

} // namespace
