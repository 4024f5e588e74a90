#pragma once
// Linear volume (0..1) to a buffer level in hundredths of a decibel, as the
// sound effects and the music set it: 0 at 1 or more, -10000 (silence) at 0
// or less, otherwise 2000 * log10(v) truncated toward zero. Levels below
// -10000 are clamped to it, so a very quiet setting still replaces a louder one.
#include <cstdint>

int32_t AttenuationFromVolume(float volume);
