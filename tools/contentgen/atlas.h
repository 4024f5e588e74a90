#pragma once
// Checks a sheet's rectangles before a picture is drawn into them: each must
// lie inside the canvas, and two may overlap only when the overlap is listed
// as intended (some of the game's cells share pixels on purpose).
#include <string>
#include <vector>

namespace contentgen {

struct sAtlasRect {
  std::string name;
  int x, y, w, h;
};

struct sAllowedOverlap {
  std::string first, second;
};

// Returns one line per fault; empty when the atlas is sound.
std::vector<std::string> CheckAtlas(int canvasWidth, int canvasHeight, const std::vector<sAtlasRect>& rects,
                                    const std::vector<sAllowedOverlap>& allowed = {});

}  // namespace contentgen
