#pragma once
// The levels of the game: the tutorial, the twelve regions of the world map and the bonus levels.

#include <cstdint>

constexpr uint8_t kTutorialLevel = 0;
constexpr uint8_t kRegionCount = 12;
constexpr uint8_t kBonusLevel = 254;
// StartLevel's "the current level and stage again".
constexpr uint8_t kSameLevel = 255;

// Stages of regions 1 to 12.
constexpr uint8_t g_StagesPerLevel[kRegionCount] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 1};
