#pragma once
// The land itself, per pixel: colour patches from the world's ground colours
// over fractal noise, shaded as relief by the top-left light, with a fine
// brush grain so it reads painted rather than printed.
#include "tools/levelart/scene.h"

#include <cairo.h>

namespace levelart {

// Fills the RGB24 `surface` (kCanvas square) with the ground of the scene.
// Worlds with open water flood the lowest land, away from the targets and
// zones, and record where in scene.water so nothing is stamped on it.
void PaintGround(cairo_surface_t* surface, sScene& scene);

}  // namespace levelart
