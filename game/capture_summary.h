#pragma once
// What one capture caught, for the achievement checks.

#include <cstdint>
#include <vector>

struct sCaptureSummary
{
    float fraction = 0; // captured area / (free + target pixels)
    uint8_t triggers = 0;
    uint8_t targetsAssigned = 0;
    uint8_t powerUpsCollected = 0;
    std::vector<int32_t> kinds; // object kind of each entity caught, in the order caught
};
