/*
 * Answers the placement questions that painting steps ask about a stage. Targets and zones are
 * tested as shapes through AroundPoint, lanes as a list of points, and water as a coarse grid. The
 * queries change nothing, so lanes and water count only as far as earlier steps have filled them.
 */
#include "tools/levelart/scene.h"

#include "tools/contentgen/polygon.h"

#include <cmath>

namespace levelart {

namespace {

// True when the point, or any of eight points around it at `margin`, passes.
template <typename Test>
bool AroundPoint(double x, double y, double margin, Test test) {
  // The margin is sampled, not measured: at 20 pixels, neighbouring samples on the circle lie
  // about 15 apart.
  if (test(x, y)) return true;
  if (margin <= 0) return false;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    if (test(x + std::cos(a) * margin, y + std::sin(a) * margin)) return true;
  }
  return false;
}

}  // namespace

bool sScene::NearTarget(double x, double y, double margin) const {
  return AroundPoint(x, y, margin, [&](double px, double py) {
    for (const sLevelTarget& t : source.targets)
      if (TargetContains(t, px, py)) return true;
    return false;
  });
}

bool sScene::NearZone(double x, double y, double margin) const {
  return AroundPoint(x, y, margin, [&](double px, double py) {
    for (const auto& list : source.record.zones)
      for (const sLevelPolygon& zone : list)
        if (contentgen::PolygonContains(zone, px, py)) return true;
    return false;
  });
}

// Only the point itself is tested, and list must be a valid index into the record's zones.
bool sScene::InZoneList(int list, double x, double y) const {
  for (const sLevelPolygon& zone : source.record.zones[size_t(list)])
    if (contentgen::PolygonContains(zone, x, y)) return true;
  return false;
}

// The comparison is strict, so a margin of 0 never matches, even on a lane point.
bool sScene::NearLane(double x, double y, double margin) const {
  for (const sLevelPoint& p : lanes)
    if (std::hypot(p.x - x, p.y - y) < margin) return true;
  return false;
}

bool sScene::IsWater(double x, double y) const {
  // An empty grid means no water. Negative coordinates must go before the casts, as size_t cannot
  // hold them.
  if (water.empty() || x < 0 || y < 0) return false;
  size_t columns = kCanvas / kWaterCell;
  size_t cx = size_t(x) / kWaterCell, cy = size_t(y) / kWaterCell;
  // Without the column test, an x past the right edge would read the next row. Pixel (10, 9) is
  // cell (2, 2), index 2 * 256 + 2 = 514.
  if (cx >= columns || cy * columns + cx >= water.size()) return false;
  return water[cy * columns + cx] != 0;
}

// Only the centre counts, so a zone that spills over the target's edge still passes.
bool sScene::ZoneInside(const sLevelTarget& target, const sLevelPolygon& zone) const {
  sLevelPoint c = PolygonCentre(zone);
  return TargetContains(target, c.x, c.y);
}

}  // namespace levelart
