// Writes PCM 16-bit WAV files at 44.1 kHz with the canonical 44-byte header.
#pragma once

#include <string>

#include "tools/sound/stereo_signal.h"

bool WriteWavMono(const std::string& path, const tMonoSignal& signal);
bool WriteWavStereo(const std::string& path, const sStereoSignal& signal);
