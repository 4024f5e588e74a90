// Level measures and gain staging shared by the sound and music generators.
#pragma once

#include <vector>

#include "tools/sound/stereo_signal.h"

double PeakOf(const tMonoSignal& s);
double RmsOf(const tMonoSignal& s);
double DecibelsToGain(double db);
// The level of the loudest 100 ms of a sound (mean power over its channels), in dB.
double LoudnessDb(const std::vector<const tMonoSignal*>& channels);
void Scale(tMonoSignal& s, double gain);
// Scales the signal to the mean level (dB RMS), but never above the peak ceiling (dB).
void NormaliseStereo(sStereoSignal& s, double loudnessDb, double peakDb);
