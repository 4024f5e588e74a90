/*
 * Builds a complete 16-bit PCM WAV file in memory and writes it in one go. The mono and stereo
 * functions pass their channels as a list of planes to Write, which puts the header first and then
 * interleaves the samples frame by frame. The Put helpers append the low byte first, as RIFF
 * needs, whatever the byte order of the machine.
 */
#include "tools/sound/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace
{

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

int16_t ToPcm(float v)
{
    // Clamping comes before scaling, so loud input flattens at the limit instead of wrapping
    // round. 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
    const double scaled = std::round(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
    return static_cast<int16_t>(scaled);
}

bool Write(const std::string& path, int channels, const std::vector<const tMonoSignal*>& planes)
{
    // The first plane sets the length, so the list must not be empty, the other planes must be at
    // least as long, and their number must equal channels.
    const uint32_t frames = static_cast<uint32_t>(planes[0]->size());
    // Two bytes per sample: one second of stereo is 44100 * 2 * 2 = 176400 bytes.
    const uint32_t dataSize = frames * channels * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the data.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, channels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (uint32_t i = 0; i < frames; ++i)
        for (const tMonoSignal* plane : planes)
            Put16(out, static_cast<uint16_t>(ToPcm((*plane)[i])));
    // Written under a temporary name and renamed when complete, so a failed build
    // never leaves a cut-off sound in the run folder.
    const std::string part = path + ".part";
    {
        // The inner scope closes the file before the rename. A failed open also ends in the flush
        // check below, since the stream stays in its failed state.
        std::ofstream file(part, std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!file.flush())
        {
            std::remove(part.c_str());
            return false;
        }
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}

} // namespace

bool WriteWavMono(const std::string& path, const tMonoSignal& signal)
{
    return Write(path, 1, {&signal});
}

bool WriteWavStereo(const std::string& path, const sStereoSignal& signal)
{
    return Write(path, 2, {&signal.left, &signal.right});
}
