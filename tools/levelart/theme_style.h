#pragma once
// How each world is painted beyond its colours: the lie of the land, what
// grows on it, what its impassable and slowing zones look like, and what its
// target shapes become (fields, villages, pools, stone rings...).
#include <string_view>

namespace levelart {

enum class eBlock { Crag, Lake, Lava, Stone };
enum class ePatch { Ford, Bog, DeepBog, Heather, Sand, Snowdrift, Scree, Reeds, Shingle, Spray, Ash, Cinder };
enum class eScatter { None, Training, Trees, Forest, Pines, Rocks, Heath, Marsh, Charred, Bones };
enum class eMotif { Fields, Farmyard, Village, Pens, Water, Ice, Ring, Clearing, Sigil, Treasure };

struct sThemeStyle {
  double relief;      // strength of the hill shading
  double sea;         // share of the open land under water (inlets, tarns, pools); 0 for none
  double grainScale;  // size of the land's colour patches, pixels
  int rivers;         // streams crossing the field
  double riverWidth;
  bool roads;
  eScatter scatter;
  int scatterCount;
  eBlock block;
  ePatch slow, slower;
  // Motifs for rectangles, discs, polygons and rings, chosen in turn by the
  // target's index among the targets of its shape; the last entry serves all later ones.
  eMotif rects[3], discs[3], polygons[2], rings;
  bool snowy;
};

const sThemeStyle& ThemeStyle(std::string_view theme);

}  // namespace levelart
