#pragma once
// The stage's target shapes as geometry: the exact pixel test that decides
// the picture's alpha (a pixel is a target when its centre lies inside), and
// the same outline as a Cairo path for painting what the target is.
#include "tools/levelpack/level_source.h"

#include <cairo.h>

namespace levelart {

struct sBox {
  double left, top, right, bottom;
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (top + bottom) / 2; }
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

bool TargetContains(const sLevelTarget& target, double x, double y);
sBox TargetBounds(const sLevelTarget& target);
// Adds the outline to the current path (even-odd for rings and polygons).
void TargetPath(cairo_t* cr, const sLevelTarget& target);

sBox PolygonBounds(const sLevelPolygon& polygon);
sLevelPoint PolygonCentre(const sLevelPolygon& polygon);
void PolygonPath(cairo_t* cr, const sLevelPolygon& polygon);
// A closed path through the polygon's points with rounded, slightly wavering
// edges: the natural outline of a pool or a crag on that polygon.
void SmoothPolygonPath(cairo_t* cr, const sLevelPolygon& polygon, double grow = 0);

}  // namespace levelart
