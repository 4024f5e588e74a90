/*
 * Turns a list of rectangles into readable fault messages: each one is tested against the canvas,
 * then against those after it, and an intersecting pair is reported unless its two names are
 * listed as permitted.
 */
#include "tools/contentgen/atlas.h"

namespace contentgen {

namespace {

// Strict comparisons let neighbours share an edge: a cell at x 0 with width 10 does not overlap
// one at x 10.
bool Overlap(const sAtlasRect& a, const sAtlasRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Allowed(const std::vector<sAllowedOverlap>& allowed, const std::string& a, const std::string& b) {
  for (const sAllowedOverlap& o : allowed)
    if ((o.first == a && o.second == b) || (o.first == b && o.second == a)) return true;
  return false;
}

std::string Describe(const sAtlasRect& r) {
  return r.name + " (" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
         std::to_string(r.h) + ")";
}

}  // namespace

std::vector<std::string> CheckAtlas(int canvasWidth, int canvasHeight, const std::vector<sAtlasRect>& rects,
                                    const std::vector<sAllowedOverlap>& allowed) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < rects.size(); ++i) {
    const sAtlasRect& r = rects[i];
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > canvasWidth || r.y + r.h > canvasHeight)
      faults.push_back(Describe(r) + " is not inside the " + std::to_string(canvasWidth) + "x" +
                       std::to_string(canvasHeight) + " canvas");
    // Starting at i + 1 reports each pair once and never compares a rectangle with itself.
    for (size_t j = i + 1; j < rects.size(); ++j)
      if (Overlap(r, rects[j]) && !Allowed(allowed, r.name, rects[j].name))
        faults.push_back(Describe(r) + " overlaps " + Describe(rects[j]));
  }
  return faults;
}

}  // namespace contentgen
