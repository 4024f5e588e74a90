#pragma once
// Geometry over closed polygons of any point type with `x` and `y`: the
// level pictures' targets and zones, and the map's region outlines.
#include <cstddef>

namespace contentgen {

// Even-odd test: whether (x, y) lies inside the closed polygon.
template <class tPoints>
bool PolygonContains(const tPoints& points, double x, double y) {
  bool inside = false;
  size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto& a = points[i];
    const auto& b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace contentgen
