#pragma once
// Builds WAV files in memory for tests: a RIFF header and any sequence of
// chunks, so a test can lay out exactly the file it needs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_format.h"
#include "support/file_bytes.h"

class cWavBytes
{
  public:
    cWavBytes& Chunk(const std::string& tag, const std::vector<uint8_t>& body);
    // A chunk whose size field says `claimedSize` whatever the body holds.
    cWavBytes& ChunkClaiming(const std::string& tag, uint32_t claimedSize, const std::vector<uint8_t>& body);
    cWavBytes& Format(const sAudioFormat& format, uint16_t extraBytes = 0);
    std::vector<uint8_t> Bytes(const std::string& riff = "RIFF", const std::string& wave = "WAVE") const;

  private:
    std::vector<uint8_t> chunks;
};

sAudioFormat PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits);
std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples);

// A canonical PCM file: "fmt " of 16 bytes, then "data".
std::vector<uint8_t> CanonicalWav(const sAudioFormat& format, const std::vector<uint8_t>& samples);
