// Writes a stereo signal as Ogg Vorbis at 44.1 kHz. The stream's serial number is
// given by the caller, so the same signal always gives the same bytes.
#pragma once

#include <string>

#include "tools/sound/stereo_signal.h"

bool WriteOggVorbis(const std::string& path, const sStereoSignal& signal, int serial, float quality);
