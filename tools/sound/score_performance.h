// Turns a score into synthesiser events, played the way a musician would: small fixed
// variations of timing and strength, so repeated bars do not sound machine-stamped.
#pragma once

#include <vector>

#include "tools/sound/score.h"
#include "tools/sound/soundfont_renderer.h"

size_t LoopSamples(const sScore& score);
std::vector<sChannelSetup> ChannelsOf(const sScore& score);
std::vector<sMidiEvent> PerformScore(const sScore& score);
