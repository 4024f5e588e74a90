#pragma once
// What every painting step of one stage shares: its source (targets, zones,
// objects), its world's colours and style, and questions about where things
// are, so that stamps keep off targets, zones and each other's roads.
#include "tools/contentgen/terrain_palette.h"
#include "tools/levelart/target_shapes.h"
#include "tools/levelart/theme_style.h"
#include "tools/levelpack/level_source.h"

#include <cstdint>
#include <vector>

namespace levelart {

// The field rectangle the game plays on; the rest is under the HUD.
inline constexpr int kFieldLeft = 41, kFieldTop = 35, kFieldRight = 980, kFieldBottom = 624;
inline constexpr int kCanvas = 1024;

struct sScene {
  const sLevelSource& source;
  const contentgen::sTerrainPalette& palette;
  const sThemeStyle& style;
  uint64_t seed;
  // Points along the roads and streams painted so far, for keeping clear.
  std::vector<sLevelPoint> lanes;
  // Open water in the ground (see PaintGround), one cell per kWaterCell pixels.
  std::vector<uint8_t> water;
  static constexpr int kWaterCell = 4;

  // Seed for one painting step, so that steps never shift each other's choices.
  uint64_t SeedFor(uint64_t step) const { return seed * 0x9E3779B97F4A7C15ull + step * 0xD1B54A32D192ED03ull; }
  // Within `margin` pixels of any target shape (0: inside one).
  bool NearTarget(double x, double y, double margin) const;
  bool NearZone(double x, double y, double margin) const;
  // Inside a zone of list 0 (impassable), 1 (slow) or 2 (slower).
  bool InZoneList(int list, double x, double y) const;
  bool NearLane(double x, double y, double margin) const;
  bool IsWater(double x, double y) const;
  // True when the zone's centre lies inside the target: the target is built around it.
  bool ZoneInside(const sLevelTarget& target, const sLevelPolygon& zone) const;
};

}  // namespace levelart
