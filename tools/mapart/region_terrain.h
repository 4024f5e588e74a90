#pragma once
// Each region painted as its own world, in full colour, in map (design)
// coordinates: the ground from its palette and noise, then its symbols
// clipped to its outline. The map paints it greyed, the region's overlay
// paints the same thing in colour, so a capture turns on the colour in place.
#include "tools/contentgen/palette.h"

#include <cairo.h>

namespace mapart {

// The ground colours of region r (0..11): low, mid and high ground, and the
// deeper tint along its border. Shared by the map and the overlays.
struct sRegionPalette {
  contentgen::sColour low, mid, high, border;
};
const sRegionPalette& RegionPalette(int region);

// Paints region r into `cr`: ground over its bounding box grown by `margin`
// pixels (so edges under partial coverage keep the region's colour), symbols
// clipped to the outline.
void PaintRegion(cairo_t* cr, int region, double margin = 4);

// The freed land's pennants, flown over a captured region (clipped by the caller).
void PaintLiberated(cairo_t* cr, int region);

}  // namespace mapart
