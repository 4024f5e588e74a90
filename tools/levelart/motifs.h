#pragma once
// What each target shape is in the scene: fields with hedges, a farmyard, a
// village, sheep folds, a pond or frozen lake, a ring of standing stones (or
// a fort, shrine or altar) around the zone it encloses, a forest clearing,
// the pentagram's sigil, the maze's treasure. Each is painted inside its
// shape and finished with a rim along the exact outline, so the crisp edge
// of the target's alpha falls on a drawn edge.
#include "tools/levelart/scene.h"

#include <cairo.h>

namespace levelart {

void PaintTargets(cairo_t* cr, const sScene& scene);

}  // namespace levelart
