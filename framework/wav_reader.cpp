/*
 * Turns a WAV file into a format and its samples: ReadWavFile loads the whole file, and ReadWav
 * walks the chunks with an offset checked against the end. The walk stops at the first data chunk.
 * Every refusal comes back as nullopt, without a reason.
 */
#include "framework/wav_reader.h"

#include <cstring>
#include <fstream>

#include "platform/system.h"

namespace
{

uint16_t Read16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters. The
// casts keep the shift by 24 out of signed int.
uint32_t Read32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool TagIs(const uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

sAudioFormat ParseFormat(const uint8_t* p)
{
    sAudioFormat format;
    format.formatTag = Read16(p);
    format.channels = Read16(p + 2);
    format.samplesPerSec = Read32(p + 4);
    format.avgBytesPerSec = Read32(p + 8);
    format.blockAlign = Read16(p + 12);
    format.bitsPerSample = Read16(p + 14);
    return format;
}

} // namespace

std::optional<sWavData> ReadWav(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 12 || !TagIs(&bytes[0], "RIFF") || !TagIs(&bytes[8], "WAVE"))
        return std::nullopt;

    std::optional<sAudioFormat> format;
    size_t at = 12;
    // The offset is never past the end here, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 8)
    {
        const uint8_t* chunk = &bytes[at];
        const uint64_t size = Read32(chunk + 4);
        const size_t body = at + 8;
        const size_t left = bytes.size() - body;

        if (TagIs(chunk, "data"))
        {
            if (!format || !IsPlayableFormat(*format))
                return std::nullopt;
            // A writer that died before fixing up the size leaves more claimed than
            // written: keep what is there, in whole frames.
            uint64_t kept = size < left ? size : left;
            // With a blockAlign of 4, 10 remaining bytes keep 8.
            kept -= kept % format->blockAlign;
            if (kept == 0)
                return std::nullopt;
            sWavData wav{*format, {}};
            wav.samples.assign(bytes.begin() + body, bytes.begin() + body + kept);
            return wav;
        }

        if (size > left)
            return std::nullopt;
        if (TagIs(chunk, "fmt "))
        {
            if (size < 16)
                return std::nullopt;
            format = ParseFormat(chunk + 8);
        }
        // A 5-byte chunk whose body starts at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
        // An odd last chunk without its pad byte leaves the offset one past the end, where the
        // loop's subtraction would wrap.
        if (at > bytes.size())
            break;
    }
    return std::nullopt;
}

std::optional<sWavData> ReadWavFile(const std::string& path)
{
    // Paths may be written with the original backslashes.
    std::ifstream file(platform::NativePath(path.c_str()), std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // The file was opened at its end, so the position is its length; a failed tellg gives -1 and
    // is refused below.
    const std::streamoff length = file.tellg();
    if (length <= 0 || uint64_t(length) > kWavMaxFileBytes)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length))
        return std::nullopt;
    return ReadWav(bytes);
}
