#pragma once
// The current profile's difficulty (0 Easy, 1 Normal, 2 Hard, 3 Impossible), the index of every
// per-difficulty table. The save file is outside input, so the value is clamped to the tables.

#include <cstdint>

enum eDifficulty : uint8_t
{
    eDifficulty_Easy = 0,
    eDifficulty_Normal = 1,
    eDifficulty_Hard = 2,
    eDifficulty_Impossible = 3,
};

constexpr uint8_t kDifficultyCount = 4;

// 0 without a current profile; a stored value above 3 reads as 3.
uint8_t CurrentDifficulty();
