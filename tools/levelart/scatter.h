#pragma once
// What grows and lies on the open land between the targets: copses and lone
// trees, a forest's canopy, pines, boulders, heather, marsh tussocks, burnt
// stumps or bones, kept off the targets, the zones and the roads.
#include "tools/levelart/scene.h"

#include <cairo.h>

namespace levelart {

void PaintScatter(cairo_t* cr, const sScene& scene);

}  // namespace levelart
