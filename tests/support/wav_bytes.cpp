/*
 * Assembles WAV bytes by appending chunks to one buffer, which Bytes puts behind a RIFF header.
 * Format and Chunk both end in ChunkClaiming, which writes the size it is given without comparing
 * it with the body. The chunk calls return the builder, so they chain, and chunks appear in call
 * order.
 */
#include "support/wav_bytes.h"

#include "support/little_endian.h"

namespace
{

using testsupport::Put16;
using testsupport::Put32;

void PutTag(std::vector<uint8_t>& out, const std::string& tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

cWavBytes& cWavBytes::Chunk(const std::string& tag, const std::vector<uint8_t>& body)
{
    ChunkClaiming(tag, uint32_t(body.size()), body);
    // Chunks start on even offsets, and the pad byte is not counted: a 3-byte body claims 3 but
    // takes 4.
    if (body.size() & 1)
        chunks.push_back(0);
    return *this;
}

cWavBytes& cWavBytes::ChunkClaiming(const std::string& tag, uint32_t claimedSize,
                                    const std::vector<uint8_t>& body)
{
    PutTag(chunks, tag);
    Put32(chunks, claimedSize);
    chunks.insert(chunks.end(), body.begin(), body.end());
    return *this;
}

cWavBytes& cWavBytes::Format(const sAudioFormat& format, uint16_t extraBytes)
{
    std::vector<uint8_t> body;
    Put16(body, format.formatTag);
    Put16(body, format.channels);
    Put32(body, format.samplesPerSec);
    Put32(body, format.avgBytesPerSec);
    Put16(body, format.blockAlign);
    Put16(body, format.bitsPerSample);
    // The extension starts with its own 16-bit length, which leaves out those two bytes: 22 extra
    // bytes store 20, then zeros.
    if (extraBytes >= 2)
        Put16(body, uint16_t(extraBytes - 2));
    body.resize(16 + extraBytes, 0);
    return Chunk("fmt ", body);
}

std::vector<uint8_t> cWavBytes::Bytes(const std::string& riff, const std::string& wave) const
{
    std::vector<uint8_t> out;
    PutTag(out, riff);
    // The size counts the wave tag and the chunks, not the eight bytes before them.
    Put32(out, uint32_t(4 + chunks.size()));
    PutTag(out, wave);
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

sAudioFormat PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits)
{
    // Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes a frame.
    const uint16_t align = uint16_t(channels * bits / 8);
    return sAudioFormat{kAudioFormatPcm, channels, rate, rate * align, align, bits};
}

std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> out;
    for (int16_t s : samples)
        Put16(out, uint16_t(s));
    return out;
}

std::vector<uint8_t> CanonicalWav(const sAudioFormat& format, const std::vector<uint8_t>& samples)
{
    return cWavBytes().Format(format).Chunk("data", samples).Bytes();
}
