#pragma once
// The map's region outlines as the painter uses them: double-precision
// points, Cairo paths, inside tests and distances to the outline.
#include <cairo.h>

#include <vector>

namespace mapart {

struct sPoint {
  double x, y;
};

struct sBox {
  double x0, y0, x1, y1;
};

using tOutline = std::vector<sPoint>;

// The twelve outlines, in region order, from the table the menu hit-tests.
const std::vector<tOutline>& RegionOutlines();
// Where a region's markers are centred.
sPoint RegionPoint(int region);
// Where a region's overlay picture is drawn (its top-left).
sPoint OverlayCorner(int region);

sBox Bounds(const tOutline& outline);
void OutlinePath(cairo_t* cr, const tOutline& outline);
// Distance from (x, y) to the nearest edge of the outline.
double EdgeDistance(const tOutline& outline, double x, double y);
// Negative inside, positive outside.
double SignedDistance(const tOutline& outline, double x, double y);

}  // namespace mapart
