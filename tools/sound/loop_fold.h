// Makes a rendered passage loop: whatever still sounds after the loop's end (reverb,
// ringing strings) is added onto the loop's start, where it would be heard when the
// passage repeats, and the signal is cut at the loop length.
#pragma once

#include "tools/sound/stereo_signal.h"

void FoldTail(tMonoSignal& signal, size_t loopLength);
void FoldTail(sStereoSignal& signal, size_t loopLength);
