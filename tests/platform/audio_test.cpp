/*
 * Checks the audio mixer against exact sample values worked out by hand. The AudioMixer tests open
 * a capturing device, create small buffers on it and, where sound matters, pull output with
 * Capture, which counts frames and returns interleaved 16-bit stereo. A playing buffer moves on by
 * the frames that Capture asks for, so cursor positions, loop wraps and notifications can be
 * stated to the frame, and the order of the Play, Stop and Capture calls is part of each
 * expectation. The last test goes through SDL instead, where a callback drives playback and the
 * test can only poll for the end.
 */
#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

// Lays samples out low byte first, as 16-bit PCM data is stored: -2 is 0xFFFE and becomes FE, FF.
// Going through uint16_t keeps the sign out of the shift.
std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> out;
    for (int16_t s : samples)
    {
        out.push_back(uint8_t(uint16_t(s)));
        out.push_back(uint8_t(uint16_t(s) >> 8));
    }
    return out;
}

sAudioFormat Pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    // Bytes in one frame, over all channels: 2 channels of 16 bits give 4, and so 176400 bytes a
    // second at 44100 Hz.
    const uint16_t align = uint16_t(channels * bits / 8);
    return {kAudioFormatPcm, channels, rate, rate * align, align, bits};
}

TEST(AudioMixer, ReproducesSamplesWithRateAndChannelConversion)
{
    auto device = cAudioDevice::OpenCapturing();
    struct sCase
    {
        const char* name;
        sAudioFormat format;
        std::vector<uint8_t> bytes;
        std::vector<int16_t> expected; // interleaved output
    };
    // Expected values end with a silent frame, which shows that a one-shot stops after its data.
    // 8-bit samples are centred on 128 and scaled by 256: 255 gives 127 * 256 = 32512. In-between
    // points round down: a quarter of the way from -32768 to 32767 is -16384.25, heard as -16385.
    // The last source frame has no successor to blend with, so it is held for its full length,
    // four output frames at 11.025 kHz.
    const std::vector<sCase> cases = {
        {"stereo 16-bit 44.1 kHz",
         Pcm(2, 44100, 16),
         Bytes16({1000, -1000, 32767, -32768, 5, 7}),
         {1000, -1000, 32767, -32768, 5, 7, 0, 0}},
        {"mono 16-bit to both sides",
         Pcm(1, 44100, 16),
         Bytes16({1234, -4321}),
         {1234, 1234, -4321, -4321, 0, 0}},
        {"8-bit unsigned", Pcm(2, 44100, 8), {128, 0, 255, 192}, {0, -32768, 32512, 16384, 0, 0}},
        // Half the rate: each source frame lands on every other output frame, with the midpoint between.
        {"22.05 kHz mono",
         Pcm(1, 22050, 16),
         Bytes16({0, 1000, 3000}),
         {0, 0, 500, 500, 1000, 1000, 2000, 2000, 3000, 3000, 3000, 3000, 0, 0}},
        // A quarter of the rate across a full-scale step: the in-between points stay on the line.
        {"11.025 kHz full-scale step",
         Pcm(1, 11025, 16),
         Bytes16({-32768, 32767}),
         {-32768, -32768, -16385, -16385, -1, -1, 16383, 16383, 32767, 32767, 32767, 32767, 32767, 32767,
          32767, 32767, 0, 0}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto buffer = device->CreateBuffer(c.format, c.bytes);
        ASSERT_TRUE(buffer);
        buffer->Play(false);
        // Capture takes frames while the vector holds two samples for each, hence the halving.
        EXPECT_EQ(device->Capture(c.expected.size() / 2), c.expected);
    }
}

TEST(AudioMixer, RefusesFormatsItCannotPlay)
{
    auto device = cAudioDevice::OpenCapturing();
    // Valid as PCM in all but the tag, so the tag alone can cause the refusal.
    sAudioFormat adpcm = Pcm(1, 22050, 16);
    adpcm.formatTag = 2;
    EXPECT_FALSE(device->CreateBuffer(adpcm, Bytes16({1, 2})));
    // Three samples make one whole frame here, which leaves the channel count as the only reason
    // to refuse.
    EXPECT_FALSE(device->CreateBuffer(Pcm(3, 44100, 16), Bytes16({1, 2, 3})));
    // Two bytes are half of a 4-byte stereo frame; data must be whole frames.
    EXPECT_FALSE(device->CreateBuffer(Pcm(2, 44100, 16), Bytes16({1})));
    // The data is one whole frame, so it is the rate of 50 Hz that is refused.
    EXPECT_FALSE(device->CreateBuffer(Pcm(2, 50, 16), Bytes16({1, 2})));
}

TEST(AudioMixer, VolumeInHundredthsOfADecibel)
{
    auto device = cAudioDevice::OpenCapturing();
    auto buffer = device->CreateBuffer(Pcm(1, 44100, 16), Bytes16({20000, -20000, 20000, -20000}));
    struct sCase
    {
        int32_t volume;
        bool accepted;
        int32_t expected; // first sample heard
    };
    // The gain is 10^(volume / 2000): -602 gives about 0.5 and -2000 gives 0.1. At -10000 it is
    // 0.00001, which takes 20000 down to 0.2 and so to silence. Values above 0 or below -10000 are
    // refused.
    const std::vector<sCase> cases = {{0, true, 20000},  {-602, true, 10000}, {-2000, true, 2000},
                                      {-10000, true, 0}, {1, false, 0},       {-10001, false, 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.volume);
        // Starts from a known volume, so a refused value can be seen to leave the old one in
        // force, both in GetVolume and in what is heard.
        ASSERT_TRUE(buffer->SetVolume(-10000));
        EXPECT_EQ(buffer->SetVolume(c.volume), c.accepted);
        EXPECT_EQ(buffer->GetVolume(), c.accepted ? c.volume : -10000);
        // The previous case left the cursor two frames in; rewinding makes the positive sample the
        // first one heard.
        buffer->SetPosition(0);
        buffer->Play(false);
        const std::vector<int16_t> out = device->Capture(2);
        EXPECT_NEAR(out[0], c.expected, 1);
        EXPECT_NEAR(out[2], -c.expected, 1);
    }
}

TEST(AudioMixer, PlayStopAndLoop)
{
    auto device = cAudioDevice::OpenCapturing();
    auto buffer = device->CreateBuffer(Pcm(1, 44100, 16), Bytes16({1, 2, 3, 4}));

    // Looping wraps to the start.
    buffer->Play(true);
    EXPECT_EQ(device->Capture(6), std::vector<int16_t>({1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2}));
    EXPECT_TRUE(buffer->IsLooping());

    // Stop keeps the position; Play goes on from it, once this time.
    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
    // Six frames through a four-frame loop end on frame 2, and positions count bytes: 2 * 2 = 4.
    EXPECT_EQ(buffer->GetPosition(), 4u);
    // A stopped buffer adds silence and its cursor stays put, or the next capture would not begin
    // with 3.
    EXPECT_EQ(device->Capture(1), std::vector<int16_t>({0, 0}));
    buffer->Play(false);
    EXPECT_EQ(device->Capture(3), std::vector<int16_t>({3, 3, 4, 4, 0, 0}));

    // A one-shot that plays out has stopped and rewound.
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(buffer->GetPosition(), 0u);
    buffer->Play(false);
    EXPECT_EQ(device->Capture(1), std::vector<int16_t>({1, 1}));

    // Positions are kept inside the buffer.
    buffer->SetPosition(1000);
    // The cursor is clamped to the start of the last frame, 8 - 2 = 6. Wrapping would give 1000 %
    // 8 = 0.
    EXPECT_EQ(buffer->GetPosition(), 6u);
}

TEST(AudioMixer, VoicesAddUpAndClip)
{
    auto device = cAudioDevice::OpenCapturing();
    auto a = device->CreateBuffer(Pcm(1, 44100, 16), Bytes16({30000, 100}));
    // A duplicate plays the same samples with a cursor of its own. The sum 30000 + 30000 is held
    // at 32767 instead of wrapping to a negative value, while 100 + 100 passes unchanged.
    auto b = a->Duplicate();
    a->Play(false);
    b->Play(false);
    EXPECT_EQ(device->Capture(2), std::vector<int16_t>({32767, 32767, 200, 200}));
}

TEST(AudioMixer, DuplicatesOutliveTheirOriginal)
{
    auto device = cAudioDevice::OpenCapturing();
    auto original = device->CreateBuffer(Pcm(1, 44100, 16), Bytes16({7, 8, 9}));
    auto duplicate = original->Duplicate();
    duplicate->SetVolume(-602);
    EXPECT_EQ(original->GetVolume(), 0);
    original->Play(true);
    duplicate->Play(false);
    original.reset(); // destroying a buffer stops it
    // Only the duplicate is heard, at about half volume with fractions dropped: 7, 8 and 9 become
    // 3, 4 and 4. The samples must stay alive for it after the original has gone.
    EXPECT_EQ(device->Capture(4), std::vector<int16_t>({3, 3, 4, 4, 4, 4, 0, 0}));
}

TEST(AudioMixer, WritesAreSharedAndBounded)
{
    auto device = cAudioDevice::OpenCapturing();
    // Created by size, the buffer starts as 16 zero bytes, as the read below shows.
    auto buffer = device->CreateBuffer(Pcm(2, 44100, 16), 16u);
    auto duplicate = buffer->Duplicate();
    EXPECT_TRUE(buffer->Write(4, Bytes16({5, 6})));
    // Six bytes from offset 12 would end at 18, past the 16 available. The write is refused whole,
    // so the last four bytes still read as zero.
    EXPECT_FALSE(buffer->Write(12, Bytes16({1, 2, 3})));
    std::vector<uint8_t> back(16);
    EXPECT_TRUE(duplicate->Read(0, back));
    EXPECT_EQ(back, Bytes16({0, 0, 5, 6, 0, 0, 0, 0}));
    // Sixteen bytes from offset 1 would run one byte past the end.
    EXPECT_FALSE(duplicate->Read(1, back));
}

TEST(AudioMixer, NotificationsFireWhenTheCursorPassesTheirByte)
{
    auto device = cAudioDevice::OpenCapturing();
    // Eight stereo frames; notify at the last byte of each half.
    auto stream = device->CreateBuffer(Pcm(2, 44100, 16), 32u);
    ASSERT_TRUE(stream->SetNotifications({15, 31}));
    // Valid offsets run from 0 to 31. The refused list leaves the earlier one in place, which the
    // checks below depend on.
    EXPECT_FALSE(stream->SetNotifications({32}));
    stream->Play(true);

    // Three frames bring the cursor to byte 12, short of byte 15; the fourth takes it to 16 and
    // raises notification 0.
    device->Capture(3);
    EXPECT_FALSE(stream->TakeNotification(0));
    device->Capture(1);
    EXPECT_TRUE(stream->TakeNotification(0));
    EXPECT_FALSE(stream->TakeNotification(0)); // auto-reset
    EXPECT_FALSE(stream->TakeNotification(1));

    device->Capture(4);
    EXPECT_TRUE(stream->TakeNotification(1));
    // Round the loop: half 0 again.
    device->Capture(4);
    EXPECT_TRUE(stream->TakeNotification(0));
    EXPECT_FALSE(stream->TakeNotification(1));
    // A stopped stream raises nothing.
    stream->Stop();
    device->Capture(8);
    EXPECT_FALSE(stream->TakeNotification(1));
    // An index with no notification behind it reports false.
    EXPECT_FALSE(stream->TakeNotification(5));
}

TEST(AudioOutput, PlaysThroughSdlCallback)
{
    // The tests run with SDL's dummy driver, which pulls audio at real pace.
    auto device = cAudioDevice::OpenOutput();
    ASSERT_TRUE(device) << "no SDL audio driver (SDL_AUDIODRIVER="
                        << (std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "") << ")";
    // Capture belongs to capturing devices; on an output device it returns nothing.
    EXPECT_TRUE(device->Capture(4).empty());
    // 441 stereo frames of 4 bytes, which is 10 ms of silence at 44.1 kHz.
    auto buffer = device->CreateBuffer(Pcm(2, 44100, 16), std::vector<uint8_t>(4 * 441, 0));
    buffer->Play(false);
    // The buffer should end within milliseconds. The limit only keeps a stalled driver from
    // hanging the run, and the check after the loop then reports the failure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (buffer->IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(buffer->IsPlaying());
}

} // namespace
