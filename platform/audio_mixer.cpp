/*
 * Adds every listed voice into a 32-bit accumulator and clamps only the finished sum, so voices
 * may pass the 16-bit range on the way and still cancel out. Mix takes the lock itself, so a
 * caller must not already hold it, unlike for Start and Forget. A one-shot that ends only clears
 * its playing flag in MixVoice; Mix drops it from the list after the loop, so the list never
 * changes while it is walked.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace
{

struct sFrame
{
    int32_t left;
    int32_t right;
};

sFrame FetchFrame(const uint8_t* data, const sAudioFormat& format, uint32_t index)
{
    const uint8_t* p = data + size_t(index) * format.blockAlign;
    if (format.bitsPerSample == 8)
    {
        // Centres on 128 and scales to 16 bits: 0 becomes -32768 and 255 becomes 32512.
        const int32_t left = (int32_t(p[0]) - 128) << 8;
        return {left, format.channels == 2 ? (int32_t(p[1]) - 128) << 8 : left};
    }
    const int32_t left = int16_t(uint16_t(p[0] | (p[1] << 8)));
    return {left, format.channels == 2 ? int32_t(int16_t(uint16_t(p[2] | (p[3] << 8)))) : left};
}

// Linear interpolation with a 16-bit fraction; exact at whole positions. The
// product is 64-bit: a full-scale step times a fraction above one half does
// not fit in 32 bits.
int32_t Lerp(int32_t a, int32_t b, int32_t fraction)
{
    return a + int32_t((int64_t(b - a) * fraction) >> 16);
}

} // namespace

int32_t GainFromVolume(int32_t hundredthsDb)
{
    if (hundredthsDb <= kVolumeSilent)
        return 0;
    if (hundredthsDb >= kVolumeFull)
        return 1 << 16;
    // Dividing by 2000 turns hundredths of a decibel into an amplitude exponent: -600 gives about
    // 0.501, stored as 32846.
    return int32_t(std::lround(65536.0 * std::pow(10.0, hundredthsDb / 2000.0)));
}

void cAudioMixer::Start(sVoice* voice)
{
    // A voice listed twice would be mixed twice and run at double speed.
    if (std::find(playing.begin(), playing.end(), voice) == playing.end())
        playing.push_back(voice);
}

void cAudioMixer::Forget(sVoice* voice)
{
    std::erase(playing, voice);
}

void cAudioMixer::Mix(int16_t* out, size_t frames)
{
    std::lock_guard guard(lock);
    accumulator.assign(frames * 2, 0);
    for (sVoice* voice : playing)
        MixVoice(*voice, accumulator.data(), frames);
    std::erase_if(playing, [](const sVoice* voice) { return !voice->playing; });
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = int16_t(std::clamp(accumulator[i], -32768, 32767));
}

void cAudioMixer::MixVoice(sVoice& voice, int32_t* acc, size_t frames)
{
    const uint8_t* data = voice.samples->data();
    const uint64_t length = uint64_t(voice.frames) << 32;
    // The starting point is saved because the cursor may wrap or rewind before notifications are
    // worked out.
    const uint32_t startFrame = uint32_t(voice.cursor >> 32);
    const uint64_t startFraction = voice.cursor & 0xFFFFFFFFu;
    uint64_t travelled = 0;

    for (size_t i = 0; i < frames; ++i)
    {
        const uint32_t index = uint32_t(voice.cursor >> 32);
        uint32_t next = index + 1;
        // After the last frame a loop blends towards frame 0, while a one-shot holds its last
        // frame, so no read goes past the samples.
        if (next == voice.frames)
            next = voice.looping ? 0 : index;
        const sFrame a = FetchFrame(data, voice.format, index);
        const int32_t fraction = int32_t((voice.cursor >> 16) & 0xFFFF);
        sFrame s = a;
        if (fraction != 0)
        {
            const sFrame b = FetchFrame(data, voice.format, next);
            s = {Lerp(a.left, b.left, fraction), Lerp(a.right, b.right, fraction)};
        }
        acc[2 * i] += int32_t((int64_t(s.left) * voice.gain) >> 16);
        acc[2 * i + 1] += int32_t((int64_t(s.right) * voice.gain) >> 16);

        voice.cursor += voice.step;
        travelled += voice.step;
        if (voice.cursor >= length)
        {
            if (voice.looping)
            {
                // A remainder, not one subtraction, because at high source rates a step can be
                // longer than a very short buffer.
                voice.cursor %= length;
            }
            else
            {
                // A sound that plays out stops and rewinds.
                travelled -= voice.cursor - length;
                voice.cursor = 0;
                voice.playing = false;
                break;
            }
        }
    }

    // Raise every notification whose frame the cursor has moved past.
    const uint64_t passed = (startFraction + travelled) >> 32;
    for (size_t n = 0; n < voice.notifyFrames.size(); ++n)
    {
        // Forward distance with wrap-around; adding the frame count keeps it from going negative.
        // With 10 frames, a start at 8 and a notification at 1, it is 3.
        const uint64_t distance =
            (uint64_t(voice.notifyFrames[n]) + voice.frames - startFrame) % voice.frames;
        if (distance < passed)
            voice.notified[n] = true;
    }
}
