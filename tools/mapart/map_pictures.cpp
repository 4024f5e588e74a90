/*
 * Builds, on the first call, the one table that pairs each picture's name with its paint function
 * and region.
 */
#include "tools/mapart/map_pictures.h"

namespace mapart {

const std::vector<sMapPicture>& MapPictures() {
  static const std::vector<sMapPicture> pictures = [] {
    std::vector<sMapPicture> all = {{"map", PaintMap, -1},
                                    {"map_captured", PaintMarkerCaptured, -1},
                                    {"map_captured_perfect", PaintMarkerPerfect, -1},
                                    {"map_nextLevel", PaintMarkerNext, -1}};
    // Names count from 1 but regions from 0, so sz_1 carries region 0.
    for (int r = 0; r < 12; ++r) all.push_back({"sz_" + std::to_string(r + 1), PaintOverlay, r});
    return all;
  }();
  return pictures;
}

}  // namespace mapart
