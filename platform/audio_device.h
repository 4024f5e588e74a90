#pragma once
// The sound output: one mixer at 44.1 kHz, 16-bit stereo, and the buffers
// that play on it.
//
// OpenOutput plays through SDL's audio callback and gives null when no audio
// device opens (the game then runs silent). OpenCapturing makes a device that
// mixes only when Capture asks it to, into memory, so tests hear exactly the
// frames they ask for, the same every run.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio_buffer.h"

class cAudioDevice
{
  public:
    static std::shared_ptr<cAudioDevice> OpenOutput();
    static std::shared_ptr<cAudioDevice> OpenCapturing();
    ~cAudioDevice();
    cAudioDevice(const cAudioDevice&) = delete;
    cAudioDevice& operator=(const cAudioDevice&) = delete;

    // A buffer holding a copy of `samples`; null for a format the mixer cannot
    // play or for fewer bytes than one frame.
    std::unique_ptr<cAudioBuffer> CreateBuffer(const sAudioFormat& format, std::span<const uint8_t> samples);
    // A silent buffer of `bytes` to be written into (the music stream).
    std::unique_ptr<cAudioBuffer> CreateBuffer(const sAudioFormat& format, uint32_t bytes);

    // Capturing devices only (empty otherwise): mixes the next `frames` frames,
    // interleaved left, right.
    std::vector<int16_t> Capture(size_t frames);

  private:
    explicit cAudioDevice(uint32_t outputId);
    std::shared_ptr<cAudioMixer> mixer;
    uint32_t outputId; // 0 for a capturing device
};
