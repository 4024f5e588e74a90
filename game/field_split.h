#pragma once
// How a closed line cuts the field: the two closed polygons the field splits into along the marker's
// line, and which of them is captured (the smaller; of two equal parts, the second). The capture acts
// on it; a player planning a cut asks the same question of a line not drawn yet.

#include "platform/math.h"

#include <cstdint>
#include <vector>

struct sFieldSplit
{
    std::vector<sVector2> captured; // closed
    std::vector<sVector2> kept;     // closed: the new field
    float capturedArea = 0;
};

// The line's n points run from its start on field edge startEdge to its end on edge endEdge (edge e
// joins points e - 1 and e of the closed field). False, with nothing captured, when an edge number
// is out of range, the line has fewer than two points or either part has no area.
bool SplitField(const std::vector<sVector2>& field, const sVector2* line, uint32_t n, uint32_t startEdge,
                uint32_t endEdge, sFieldSplit& split);
