/*
 * Turns a linear volume into a logarithmic level: 0.5 gives 2000 * log10(0.5), about -602.06,
 * hence -602.
 */
#include "framework/attenuation.h"

#include <cmath>

#include "platform/audio_mixer.h"

int32_t AttenuationFromVolume(float volume)
{
    if (volume >= 1.0f)
        return kVolumeFull;
    if (volume <= 0.0f)
        return kVolumeSilent;
    const int32_t level = int32_t(2000.0 * std::log10(double(volume)));
    return level < kVolumeSilent ? kVolumeSilent : level;
}
