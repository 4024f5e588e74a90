#pragma once
// Encodes 16-bit interleaved PCM into an Ogg Vorbis file in memory, so music
// tests can make the tracks they play.
#include <cstdint>
#include <vector>

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& interleaved, int channels, int rate);
