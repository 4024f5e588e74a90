#pragma once
// The software mixer behind every audio buffer: 44.1 kHz, 16-bit stereo out.
//
// Each buffer is a voice: a block of samples in any playable format (shared
// between a buffer and its duplicates), a play cursor and a volume. The mixer
// converts rate and channels while it mixes, so a sound keeps its own format.
// Everything a voice holds is changed only under the mixer's lock, which the
// audio callback holds for one mix; callers keep their own work short.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_format.h"

constexpr uint32_t kMixRate = 44100;
constexpr int32_t kVolumeSilent = -10000; // hundredths of a decibel
constexpr int32_t kVolumeFull = 0;

struct sVoice
{
    std::shared_ptr<std::vector<uint8_t>> samples;
    sAudioFormat format;
    uint32_t frames = 0;
    // Play cursor in source frames, 32.32 fixed point, and its step per output frame.
    uint64_t cursor = 0;
    uint64_t step = 0;
    bool playing = false;
    bool looping = false;
    int32_t volume = kVolumeFull;
    int32_t gain = 1 << 16; // 16.16 linear factor of `volume`
    std::vector<uint32_t> notifyFrames;
    std::vector<bool> notified;
};

class cAudioMixer
{
  public:
    std::mutex lock;

    // Both need `lock` held.
    void Start(sVoice* voice);
    void Forget(sVoice* voice);

    // Mixes `frames` stereo frames into `out`, overwriting it.
    void Mix(int16_t* out, size_t frames);

  private:
    void MixVoice(sVoice& voice, int32_t* acc, size_t frames);
    std::vector<sVoice*> playing;
    std::vector<int32_t> accumulator;
};

// 16.16 linear factor for a level in hundredths of a decibel; silence is 0.
int32_t GainFromVolume(int32_t hundredthsDb);
