#pragma once
// The layout of a block of PCM samples, as a WAV file's format chunk gives it
// and as the mixer reads it. The mixer plays 8-bit unsigned and 16-bit signed
// little-endian PCM with one or two channels at any rate; anything else is
// refused when a buffer is made from it.
#include <cstdint>

struct sAudioFormat
{
    uint16_t formatTag = 0; // 1 = PCM
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0; // bytes of one frame (all channels)
    uint16_t bitsPerSample = 0;
};

constexpr uint16_t kAudioFormatPcm = 1;
// Sample rates the mixer converts from.
constexpr uint32_t kAudioMinRate = 100;
constexpr uint32_t kAudioMaxRate = 200000;

// True for a format the mixer can play: PCM, 8 or 16 bits, one or two
// channels, a rate in range, and a block alignment that matches.
bool IsPlayableFormat(const sAudioFormat& format);

// 16-bit stereo PCM at the given rate.
sAudioFormat StereoPcm16(uint32_t rate);
