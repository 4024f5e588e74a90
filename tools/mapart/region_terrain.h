#pragma once
// Each region painted as its own world, in full colour, in map (design)
// coordinates: the ground from its palette and noise, then its symbols
// clipped to its outline. The map paints it greyed, the region's overlay
// paints the same thing in colour, so a capture turns on the colour in place.
#include <cairo.h>

namespace mapart {

// Paints region r into `cr`: ground over its bounding box grown by `margin`
// pixels (so edges under partial coverage keep the region's colour), symbols
// clipped to the outline.
void PaintRegion(cairo_t* cr, int region, double margin = 4);

// The freed land's pennants, flown over a captured region (clipped by the caller).
void PaintLiberated(cairo_t* cr, int region);

}  // namespace mapart
