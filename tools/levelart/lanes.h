#pragma once
// Streams and roads, as cubic Béziers: streams cross the field from one edge
// to another along the course that touches the fewest targets and zones,
// roads join the targets to each other (they end at the targets' rims, where
// the fields and villages painted over them begin).
#include "tools/levelart/scene.h"

#include <cairo.h>

namespace levelart {

void PaintStreams(cairo_t* cr, sScene& scene);
void PaintRoads(cairo_t* cr, sScene& scene);

}  // namespace levelart
