#pragma once
// Halves away from zero, as every rounding of the design's numbers does (a
// cast alone would truncate toward zero).

inline int RoundHalfAway(float value)
{
    return static_cast<int>(value < 0.0f ? value - 0.5f : value + 0.5f);
}
