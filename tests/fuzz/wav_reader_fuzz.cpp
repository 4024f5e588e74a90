// Fuzz target for the WAV reader: every input is read as a sound file. What
// it accepts must be something the mixer plays: a playable format and whole
// frames of samples.

#include "framework/wav_reader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<sWavData> wav = ReadWav(std::span<const uint8_t>(data, size));
    if (wav && (!IsPlayableFormat(wav->format) || wav->samples.empty() ||
                wav->samples.size() % wav->format.blockAlign != 0 || wav->samples.size() > size))
        std::abort();
    return 0;
}
