// The cuts a player plans from the wall: lines that run in from a wall point, turn at corners placed
// round a target still to take (a straight cut past it, an L from a corner, a U from a wall) and run
// back to the wall, with what each would capture by the game's own rule (the smaller part): target
// pixels, power-up tokens, catapult triggers, towers. A cut is only planned where the marker can
// draw it: inside the field, clear of the towers, the lying egg and the impassable zones.
#pragma once

#include "support/stage_view.h"
#include "support/target_map.h"

#include <cstdint>
#include <vector>

struct sCut
{
    // The start on the wall, the corners, the end on the wall; ways[i] is the way from points[i] to
    // points[i + 1].
    std::vector<sVector2> points;
    std::vector<int> ways;
    uint32_t startEdge = 0, endEdge = 0;
    std::vector<sVector2> captured; // closed
    float area = 0;
    uint32_t targets = 0; // remaining target pixels captured
    int tokens = 0, towers = 0, triggers = 0;
    float length = 0;
    // Seconds of line at the marker's speed, the slow zones taken into account; at each point.
    std::vector<float> times;
    float value = 0; // in target pixels: what the capture is worth to a player out to win
};

// The cut that runs in the first way from the wall to reach `corners[0]`, turns at each corner and
// leaves the last one the last way until it meets the wall. With one corner and both ways the same
// it is a straight cut through that point. False when the marker could not draw it.
bool MakeCut(const sStageView& view, const cTargetMap& targets, const std::vector<sVector2>& corners,
             int firstWay, int lastWay, sCut& cut);

// The line being drawn (the start, its corners and the marker) closed by running the given way to
// the wall from where the marker stands. False when that way crosses the line or meets something.
bool FinishCut(const sStageView& view, const cTargetMap& targets, const std::vector<sVector2>& line, int way,
               sCut& cut);

// The cuts worth planning now, best first by worth per second of line.
std::vector<sCut> PlanCuts(const sStageView& view, const cTargetMap& targets);

// The marker's speed factor at a point: the slow zones.
float ZoneSpeedFactor(const sStageView& view, const sVector2& point);
