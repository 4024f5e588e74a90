#pragma once
// Reads a PCM WAV file into its format and its sample bytes.
//
// The reader walks the RIFF chunks by their sizes (odd sizes padded to even,
// as RIFF writes them): "fmt " gives the format, "data" the samples, anything
// else is skipped. It accepts PCM with 8 or 16 bits, one or two channels and a
// rate the mixer can play. A data chunk that claims more bytes than the file
// holds is cut to what is there (whole frames only); a file without "RIFF",
// "WAVE", a format before the data, or any whole frame of samples, or with a
// chunk that runs past the end of the file, is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_format.h"

struct sWavData
{
    sAudioFormat format;
    std::vector<uint8_t> samples;
};

// Files larger than this are not sound effects; they are refused unread.
constexpr uint64_t kWavMaxFileBytes = 256ull << 20;

std::optional<sWavData> ReadWav(std::span<const uint8_t> bytes);
std::optional<sWavData> ReadWavFile(const std::string& path);
