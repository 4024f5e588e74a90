// A cut round a box the straight shapes cannot reach: the shortest line, on a grid of squares, that
// runs from the wall round the box and back to the wall through the land the marker may cross (past
// the impassable zones, clear of the towers and the egg, slowed in the slow zones, with few turns).
// That the line goes round the box is told by a ray from the box to the wall: a line from wall to
// wall that crosses it an odd number of times parts the box from the ray's end.
#pragma once

#include "support/cut_planner.h"

// The box's corners are the lines the cut keeps outside of. False when no such line is found.
bool RouteCutAround(const sStageView& view, const cTargetMap& targets, int x0, int y0, int x1, int y1,
                    sCut& cut);
