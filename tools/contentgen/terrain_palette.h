#pragma once
// The terrain colours of each world: a region's map area, its overlay and its
// stages' pictures are painted from the same set, so a region looks like one
// place wherever it is shown. ShadowTone is the look of land still under the
// shadow (the stages' "_b" companions and the map's uncaptured regions).
#include "tools/contentgen/palette.h"

#include <string_view>

namespace contentgen {

struct sTerrainPalette {
  const char* theme;
  int region;  // 1-12 on the world map; 0 for the tutorial and bonus levels
  sColour groundLight, groundMid, groundDark;
  sColour accent;  // crops, heather, embers: the land's second colour
  sColour foliage, foliageDark;
  sColour water, waterDeep;
  sColour rock, rockDark;
  sColour path;
  sColour roof, wall;
};

// Themes: training, meadows, river, forest, hills, marsh, moor, snow, plateau,
// lakes, cliffs, ash, lair, pentagram, maze. Throws on an unknown theme.
const sTerrainPalette& TerrainPalette(std::string_view theme);
// The palette of world-map region 1-12. Throws outside that range.
const sTerrainPalette& RegionPalette(int region);

// A full colour as the shadowed land shows it: desaturated slate and sepia,
// its mid-tones pulled down, kept dark enough that the field's tan border and
// the marker's red-to-yellow line read on it.
sColour ShadowTone(const sColour& colour);

}  // namespace contentgen
