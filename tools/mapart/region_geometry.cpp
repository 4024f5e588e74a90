/*
 * Turns the menu's region tables into double-precision outlines and points, and answers distance
 * questions about them. The outlines are built once and handed out by reference; region indices
 * are used unchecked, so callers must pass a valid one.
 */
#include "tools/mapart/region_geometry.h"

#include "frontend/map_regions.h"
#include "tools/contentgen/polygon.h"

#include <algorithm>
#include <cmath>

namespace mapart {

const std::vector<tOutline>& RegionOutlines() {
  static const std::vector<tOutline> outlines = [] {
    std::vector<tOutline> all;
    // The regions' points lie back to back in one table, so `first` sums the counts so far: after
    // counts of 5 and 7, the next outline starts at 12.
    uint32_t first = 0;
    for (int r = 0; r < kMapRegionCount; ++r) {
      tOutline outline;
      for (uint32_t i = 0; i < g_MapOutlineCounts[r]; ++i) {
        const sMapPoint& p = g_MapOutlinePoints[first + i];
        outline.push_back({double(p.x), double(p.y)});
      }
      first += g_MapOutlineCounts[r];
      all.push_back(outline);
    }
    return all;
  }();
  return outlines;
}

sPoint RegionPoint(int region) {
  // Adding 32 goes from the corner of a 64 x 64 marker to its centre.
  return {g_MapIconAnchors[region][0] + 32.0, g_MapIconAnchors[region][1] + 32.0};
}

sPoint OverlayCorner(int region) { return {double(g_MapOverlayCorners[region][0]), double(g_MapOverlayCorners[region][1])}; }

sBox Bounds(const tOutline& outline) {
  sBox box{1e9, 1e9, -1e9, -1e9};
  for (const sPoint& p : outline) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

void OutlinePath(cairo_t* cr, const tOutline& outline) {
  cairo_new_sub_path(cr);
  for (const sPoint& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

double EdgeDistance(const tOutline& outline, double x, double y) {
  double best = 1e18;
  size_t n = outline.size();
  // j trails i, so the first edge joins the last point to the first. Clamping t keeps the nearest
  // point on the edge, and a zero-length edge counts as its start point.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double ax = outline[j].x, ay = outline[j].y;
    double dx = outline[i].x - ax, dy = outline[i].y - ay;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    double ex = ax + t * dx - x, ey = ay + t * dy - y;
    best = std::min(best, ex * ex + ey * ey);
  }
  return std::sqrt(best);
}

double SignedDistance(const tOutline& outline, double x, double y) {
  double d = EdgeDistance(outline, x, y);
  return contentgen::PolygonContains(outline, x, y) ? -d : d;
}

}  // namespace mapart
