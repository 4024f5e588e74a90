/*
 * Turns a level's target shapes and polygons into two matching forms: numeric tests and boxes for
 * deciding coverage, and Cairo outlines for painting. Each target function switches on the shape
 * and reads the same value slots, so a change to what a slot means has to be made in all three.
 * Polygon targets are passed on to the polygon helpers, which zone painting uses as well. The path
 * functions only append to the current path; filling, stroking and colours are left to the caller.
 */
#include "tools/levelart/target_shapes.h"

#include "tools/contentgen/polygon.h"

#include <algorithm>
#include <cmath>

namespace levelart {

// The box starts inside out, so the first point sets all four sides. An empty polygon gives that
// inverted box back, with a width of -2e9.
sBox PolygonBounds(const sLevelPolygon& polygon) {
  sBox box{1e9, 1e9, -1e9, -1e9};
  for (const sLevelPoint& p : polygon) {
    box.left = std::min<double>(box.left, p.x);
    box.top = std::min<double>(box.top, p.y);
    box.right = std::max<double>(box.right, p.x);
    box.bottom = std::max<double>(box.bottom, p.y);
  }
  return box;
}

// Averages the corners, not the area, so a side with many points pulls the centre towards it. The
// polygon must not be empty, since the sum is divided by its size.
sLevelPoint PolygonCentre(const sLevelPolygon& polygon) {
  double x = 0, y = 0;
  for (const sLevelPoint& p : polygon) {
    x += p.x;
    y += p.y;
  }
  return {float(x / polygon.size()), float(y / polygon.size())};
}

void PolygonPath(cairo_t* cr, const sLevelPolygon& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i)
    (i ? cairo_line_to : cairo_move_to)(cr, polygon[i].x, polygon[i].y);
  cairo_close_path(cr);
}

void SmoothPolygonPath(cairo_t* cr, const sLevelPolygon& polygon, double grow) {
  sLevelPoint c = PolygonCentre(polygon);
  size_t n = polygon.size();
  // Moves a corner along its ray from the centre by grow pixels: at distance 50 with grow 5, k is
  // 1.1. A corner lying on the centre has no direction and stays put. The modulo lets the loop ask
  // for neighbours past the end.
  auto at = [&](size_t i) {
    const sLevelPoint& p = polygon[i % n];
    double dx = p.x - c.x, dy = p.y - c.y, d = std::hypot(dx, dy);
    double k = d > 0 ? (d + grow) / d : 1;
    return sLevelPoint{float(c.x + dx * k), float(c.y + dy * k)};
  };
  // Catmull-Rom through the points, as cubic Béziers.
  sLevelPoint p0 = at(0);
  cairo_move_to(cr, p0.x, p0.y);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when i is 0.
    sLevelPoint a = at(i + n - 1), b = at(i), d = at(i + 1), e = at(i + 2);
    cairo_curve_to(cr, b.x + (d.x - a.x) / 6, b.y + (d.y - a.y) / 6, d.x - (e.x - b.x) / 6, d.y - (e.y - b.y) / 6,
                   d.x, d.y);
  }
  cairo_close_path(cr);
}

bool TargetContains(const sLevelTarget& t, double x, double y) {
  const auto& v = t.values;
  switch (t.shape) {
    case eLevelTargetShape::Rect:
      // Left and top edges count as inside, right and bottom do not, so rectangles that share an
      // edge never both claim a point.
      return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3];
    case eLevelTargetShape::Disc:
      return std::hypot(x - v[0], y - v[1]) < v[2];
    case eLevelTargetShape::Ring: {
      double d = std::hypot(x - v[0], y - v[1]);
      return d < v[2] && d >= v[3];
    }
    case eLevelTargetShape::Polygon:
      return contentgen::PolygonContains(t.points, x, y);
  }
  return false;
}

sBox TargetBounds(const sLevelTarget& t) {
  const auto& v = t.values;
  switch (t.shape) {
    case eLevelTargetShape::Rect:
      return {v[0], v[1], v[0] + v[2], v[1] + v[3]};
    case eLevelTargetShape::Disc:
    case eLevelTargetShape::Ring:
      return {v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2]};
    case eLevelTargetShape::Polygon:
      return PolygonBounds(t.points);
  }
  return {};
}

void TargetPath(cairo_t* cr, const sLevelTarget& t) {
  const auto& v = t.values;
  switch (t.shape) {
    case eLevelTargetShape::Rect:
      cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
      break;
    case eLevelTargetShape::Disc:
      cairo_new_sub_path(cr);
      cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI);
      break;
    case eLevelTargetShape::Ring:
      cairo_new_sub_path(cr);
      cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      // The inner circle runs the opposite way to the outer one, so the hole stays open under the
      // winding fill rule as well as under even-odd.
      cairo_arc_negative(cr, v[0], v[1], v[3], 2 * M_PI, 0);
      break;
    case eLevelTargetShape::Polygon:
      PolygonPath(cr, t.points);
      break;
  }
}

}  // namespace levelart
