#pragma once
// The stage's zones, painted exactly on their polygons so the player sees
// where the marker cannot go (crags, lakes, lava, walls) and where it slows
// (fords, bogs, heather, sand, drifts, scree, reeds, shingle, ash, cinders).
#include "tools/levelart/scene.h"

#include <cairo.h>

namespace levelart {

void PaintZones(cairo_t* cr, const sScene& scene);

}  // namespace levelart
