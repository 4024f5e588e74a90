#pragma once
// How play is entered and left, shared by the game's screens and the menu: the fades around every
// hand-over, the start of a stage that must load, and what the marker brings into a region.

#include "game/difficulty.h"

#include <cstdint>

// A new game, and a region played again after it was completed, start with these lives.
constexpr int32_t g_LivesByDifficulty[kDifficultyCount] = {5, 4, 3, 2};

// To black in 1 s with the music fading out; back in 1 s with the music fading in.
void FadeOutToBlack();
void FadeInFromBlack();

// Starts a stage (cGame::StartLevel). Without it there is nothing to play: a stage that does not
// load ends the program with exit code 1, after one line on stderr naming what could not be read.
void StartStageOrExit(uint8_t level, uint8_t stage);

// The marker for the first stage of a region (0-11) on the current profile's difficulty: the score
// base is the profile's total without the region's best, so that the score shown is the total the
// profile would have with this result in its place; the lives are those carried, or on a region
// completed before a fresh set (its perfect marks kept). A region not yet completed has its perfect
// marks cleared: its stages must be won again without a lost life.
void PrepareRegionStart(uint8_t region);
