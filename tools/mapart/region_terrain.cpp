/*
 * Paints a region in two stages: a ground picture computed pixel by pixel from noise, then symbols
 * drawn over it by the region's own painter. Scatter chooses where most symbols stand, and a
 * painter's later groups cover its earlier ones. Random sequences are seeded from the region
 * number and a fixed word, so changing a word, or the number or order of draws, rearranges the
 * picture. PaintRegion runs both stages; PaintLiberated adds pennants and is called separately,
 * afterwards.
 */
#include "tools/mapart/region_terrain.h"

#include "tools/contentgen/noise.h"
#include "tools/contentgen/polygon.h"
#include "tools/contentgen/random.h"
#include "tools/contentgen/terrain_palette.h"
#include "tools/mapart/map_symbols.h"
#include "tools/mapart/region_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace mapart {

using namespace contentgen;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The values index the outlines, anchors and kPainters alike, so their order has to match those
// tables.
enum eRegion { kMeadows, kRiver, kForest, kHills, kMarsh, kMoor, kSnow, kPlateau, kLakes, kCliffs, kAsh, kLair };

// Smoothstep from 0 at e0 to 1 at e1, held flat beyond both. The edges may be given in falling
// order: Smooth(7, 0, v) is 0 at 7, 0.5 at 3.5 and 1 at 0. They must differ, as their difference
// is the divisor.
double Smooth(double e0, double e1, double v) {
  double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Water in the ground (ponds, lakes, pools): where a noise field rises over a threshold.
struct sWater {
  // The noise is sampled at position / scale, so a larger scale gives broader water, and a higher
  // threshold gives less of it.
  double scale, threshold;
  sColour colour;
};

// Region 0 with "trees" gives "map region 0 trees". Each kind of symbol has its own word, which
// lets one group change without moving the others.
std::string SeedName(int region, const char* what) { return "map region " + std::to_string(region) + " " + what; }

// Positions inside the outline at least `spacing` apart and `edge` from the
// border, kept off the marker in the region's middle.
std::vector<sPoint> Scatter(int region, const char* what, int count, double spacing, double edge,
                            double keepOff = 24) {
  const tOutline& outline = RegionOutlines()[region];
  sBox box = Bounds(outline);
  sPoint marker = RegionPoint(region);
  cRandom random(SeedName(region, what));
  std::vector<sPoint> points;
  // Candidates are drawn at random in the bounding box and kept if they pass the three tests. The
  // limit of 40 tries for each wanted point ends the loop in a crowded region, so the result can
  // hold fewer than `count` points.
  for (int tries = 0; tries < count * 40 && int(points.size()) < count; ++tries) {
    sPoint p{random.Range(box.x0, box.x1), random.Range(box.y0, box.y1)};
    // Distances are negative inside. With edge 14, a point 10 inside the border gives -10 and is
    // rejected, while one 20 inside gives -20 and passes.
    if (SignedDistance(outline, p.x, p.y) > -edge) continue;
    if (std::hypot(p.x - marker.x, p.y - marker.y) < keepOff) continue;
    bool crowded = false;
    for (const sPoint& q : points) crowded = crowded || std::hypot(p.x - q.x, p.y - q.y) < spacing;
    if (!crowded) points.push_back(p);
  }
  // Back to front, so nearer symbols overlap the ones behind them.
  std::sort(points.begin(), points.end(), [](const sPoint& a, const sPoint& b) { return a.y < b.y; });
  return points;
}

// The shared terrain colours of the region's world (the stages' pictures use them too).
const sTerrainPalette& Pal(int region) { return RegionPalette(region + 1); }

// The default's threshold of 2 leaves a region dry as long as the noise stays below 1.96, where
// the shore would begin. Its scale is 1 because the scale is a divisor.
sWater WaterOf(int region) {
  switch (region) {
  case kMarsh: return {34, 0.6, Pal(region).water};
  case kLakes: return {70, 0.64, Pal(region).water};
  case kRiver: return {60, 0.74, Pal(region).water};
  case kAsh: return {40, 0.7, Pal(region).waterDeep};
  default: return {1, 2, {}};
  }
}

// The ground: noise between the palette's three colours, fine grain, a
// deeper tint along the border as a hand-tinted map has, and water.
cairo_surface_t* MakeGround(int region, const sBox& box, double margin, int& x0, int& y0) {
  const tOutline& outline = RegionOutlines()[region];
  const sTerrainPalette& pal = Pal(region);
  const sColour low = pal.groundDark, mid = pal.groundMid, high = pal.groundLight;
  const sColour border = pal.groundDark.Mix(palette::kInk, 0.3);
  sWater water = WaterOf(region);
  // Rounds outward to whole pixels so the picture covers the box and its margin. With a margin of
  // 3, a box from 100.4 to 200.2 gives x0 = 97 and a width of 107.
  x0 = int(std::floor(box.x0 - margin));
  y0 = int(std::floor(box.y0 - margin));
  int w = int(std::ceil(box.x1 + margin)) - x0, h = int(std::ceil(box.y1 + margin)) - y0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  // Cairo requires a flush before its pixels are touched directly, and the mark_dirty call after
  // the loop tells it that they have changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  cNoise broad(SeedFromName(SeedName(region, "ground")));
  cNoise fine(SeedFromName(SeedName(region, "grain")));
  cNoise wet(SeedFromName(SeedName(region, "water")));
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes and may exceed four times the width, so rows are found in bytes
    // before the cast.
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Noise is sampled at the pixel's centre in map coordinates, not at its place in this
      // surface. The same map pixel therefore gets the same colour whatever margin the caller asks
      // for.
      double px = x0 + x + 0.5, py = y0 + y + 0.5;
      double n = broad.Fractal(px / 70.0, py / 70.0, 4);
      double g = fine.Fractal(px / 4.0, py / 4.0, 2) - 0.5;
      // Two ramps meet at the middle colour: n up to 0.25 is fully dark, 0.375 is halfway to the
      // middle, 0.5 is the middle and 0.75 or more is fully light.
      sColour c = n < 0.5 ? low.Mix(mid, Smooth(0.25, 0.5, n)) : mid.Mix(high, Smooth(0.5, 0.75, n));
      if (region == kSnow) c = c.Mix(pal.rock, Smooth(0.55, 0.8, broad.Fractal(px / 25.0, py / 25.0, 3)) * 0.5);
      if (region == kMoor) c = c.Mix(pal.accent, Smooth(0.55, 0.75, fine.Fractal(px / 18.0, py / 18.0, 3)) * 0.6);
      // Dividing x by 30 but y by 12 stretches the noise sideways, giving streaks that are wider
      // than they are high.
      if (region == kAsh) c = c.Mix(pal.path, Smooth(0.6, 0.8, fine.Fractal(px / 30.0, py / 12.0, 3)) * 0.4);
      double inside = -SignedDistance(outline, px, py);
      // Cliffs: bare rock along the coast, a band of hatching.
      if (region == kCliffs && inside < 11) {
        // The rock is complete up to 6 inside the border and fades out at 11. The stripes depend
        // on px + py, so they run diagonally and repeat whenever that sum grows by about 6.9.
        double band = Smooth(11, 6, inside);
        double stripe = 0.5 + 0.5 * std::sin((px * 0.7 + py * 0.7) * 1.3);
        c = c.Mix(pal.rock.Mix(pal.rockDark, stripe * 0.6), band);
      }
      // The tint is strongest at the border, falls to nothing 7 inside it, and stays at full
      // strength throughout the margin outside.
      c = c.Mix(border, 0.55 * Smooth(7, 0, inside));
      double wv = wet.Fractal(px / water.scale, py / water.scale, 4);
      // Water starts more than 8 inside the outline, beyond the border tint.
      if (wv > water.threshold - 0.04 && inside > 8) {
        // For a threshold of 0.64, the ground darkens towards a shoreline from 0.60, the water
        // colour takes over between 0.63 and 0.65, and both the shoreline's darkness and the paler
        // shallows are gone by 0.76.
        double shore = Smooth(water.threshold - 0.04, water.threshold, wv);
        double deep = Smooth(water.threshold, water.threshold + 0.12, wv);
        c = c.Mix(palette::kInk, shore * (1 - deep) * 0.45);
        c = c.Mix(water.colour.Mix(palette::kParchmentLight, 0.3 * (1 - deep)), Smooth(water.threshold - 0.01, water.threshold + 0.01, wv));
        // Here the depth brightens instead: the middle of a pool glows while its rim keeps the
        // darker colour.
        if (region == kAsh) c = c.Mix(pal.water.Mix(sColour::Hex(0xFFE08A), 0.5), deep * 0.7);
      }
      // Grain below the average darkens and grain above it lightens, by a quarter of its distance:
      // g = -0.2 mixes in 5 percent ink.
      c = c.Mix(g < 0 ? palette::kInk : palette::kParchmentLight, std::fabs(g) * 0.25);
      // Clamping keeps a channel from spilling into its neighbour's bits, and adding 0.5 rounds to
      // the nearest value.
      auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      row[x] = (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// A region's river: a meandering ribbon through the outline, from one point to another.
void DrawRiver(cairo_t* cr, const std::vector<sPoint>& course, double width, const sColour& water) {
  // Inner course points act as control points and the curves join at the midpoints between them,
  // where both run along the same segment, so the river bends without kinks. It passes near those
  // points, not through them. The last half segment is straight, and the course must not be empty.
  auto path = [&] {
    cairo_move_to(cr, course[0].x, course[0].y);
    for (size_t i = 1; i + 1 < course.size(); ++i) {
      sPoint m{(course[i].x + course[i + 1].x) / 2, (course[i].y + course[i + 1].y) / 2};
      cairo_curve_to(cr, course[i].x, course[i].y, course[i].x, course[i].y, m.x, m.y);
    }
    cairo_line_to(cr, course.back().x, course.back().y);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The path is traced before each stroke because stroking clears it. For width 5 the strokes are
  // 7, 5 and 1.5 wide, leaving 1 of dark bank on either side.
  path();
  SetSource(cr, palette::kInk.WithAlpha(0.7));
  cairo_set_line_width(cr, width + 2);
  cairo_stroke(cr);
  path();
  SetSource(cr, water);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  path();
  SetSource(cr, water.Mix(palette::kParchmentLight, 0.6).WithAlpha(0.6));
  cairo_set_line_width(cr, width * 0.3);
  cairo_stroke(cr);
}

void Forest(cairo_t* cr, int region, const char* what, int count, double spacing, double size, double pineShare,
            const sColour& leaves) {
  // This generator is separate from the one inside Scatter, so drawing more values here changes
  // the trees' looks but not their places.
  cRandom random(SeedName(region, what));
  for (const sPoint& p : Scatter(region, what, count, spacing, size * 0.5)) {
    double s = size * random.Range(0.8, 1.15);
    sColour c = leaves.Mix(palette::kInk, random.Range(0, 0.25));
    // A draw below pineShare makes a pine, so a share of 0.6 gives roughly six pines in ten trees.
    if (random.Unit() < pineShare)
      DrawPine(cr, p.x, p.y, s * 1.15, c);
    else
      DrawBroadleaf(cr, p.x, p.y, s, c.Mix(palette::kGoldLight, 0.12));
  }
}

void PaintMeadows(cairo_t* cr, int r) {
  // Patchwork fields, tilted a little each, with furrows.
  cRandom random(SeedName(r, "fields"));
  for (const sPoint& p : Scatter(r, "fields", 16, 34, 14)) {
    cairo_save(cr);
    // With the origin at the field's centre, the rotation turns the field and its furrows together
    // about that point.
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, random.Range(-0.5, 0.5));
    double w = random.Range(22, 34), h = random.Range(14, 22);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    const sColour crops[] = {Pal(r).accent, Pal(r).groundLight, Pal(r).accent.Mix(Pal(r).path, 0.5)};
    SetSource(cr, crops[random.Below(3)].WithAlpha(0.85));
    cairo_fill_preserve(cr);
    SetSource(cr, Pal(r).foliageDark.WithAlpha(0.7));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    SetSource(cr, Pal(r).groundDark.Mix(palette::kInk, 0.3).WithAlpha(0.45));
    cairo_set_line_width(cr, 0.6);
    // Furrows start 3 in from the left edge and stand 3.5 apart: a field 22 wide gets six, from -8
    // to 9.5. They gather in one path for the single stroke after the loop.
    for (double fx = -w / 2 + 3; fx < w / 2; fx += 3.5) {
      cairo_move_to(cr, fx, -h / 2 + 1);
      cairo_line_to(cr, fx, h / 2 - 1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Forest(cr, r, "trees", 14, 20, 13, 0, Pal(r).foliage);
  cRandom roofs(SeedName(r, "farms"));
  for (const sPoint& p : Scatter(r, "farms", 4, 40, 14)) DrawHouse(cr, p.x, p.y, 10, Pal(r).roof, Pal(r).wall);
}

void PaintRiverVillages(cairo_t* cr, int r) {
  // The course, the villages and the tower use fixed map coordinates, so they have to be moved by
  // hand if this region's outline changes.
  DrawRiver(cr, {{222, 452}, {262, 470}, {300, 462}, {330, 500}, {372, 506}, {410, 478}, {452, 470}, {505, 470}}, 5, Pal(r).water);
  Forest(cr, r, "trees", 16, 18, 12, 0.15, Pal(r).foliage);
  const sPoint villages[] = {{262, 488}, {352, 520}, {432, 496}, {300, 445}};
  cRandom random(SeedName(r, "villages"));
  // The four houses of a village stand at offsets -6, -2, 2 and 6 from its centre, drawn from back
  // to front so the nearer ones overlap the others.
  for (const sPoint& v : villages)
    for (int i = 0; i < 4; ++i)
      DrawHouse(cr, v.x + random.Range(-12, 12), v.y + i * 4 - 6, random.Range(8, 11),
                random.Unit() < 0.5 ? Pal(r).roof : Pal(r).roof.Mix(palette::kInkBrown, 0.4), Pal(r).wall);
  DrawTower(cr, 352, 506, 16, Pal(r).wall.Mix(Pal(r).rock, 0.4), Pal(r).waterDeep);
}

// A broadleaf crown of size 15 is about 13.5 wide but trees may stand 11 apart, so neighbouring
// crowns can overlap into a closed canopy.
void PaintForest(cairo_t* cr, int r) { Forest(cr, r, "trees", 150, 11, 15, 0.6, Pal(r).foliage); }

void PaintHills(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "hills"));
  for (const sPoint& p : Scatter(r, "hills", 18, 30, 14))
    DrawHill(cr, p.x, p.y, random.Range(26, 38), random.Range(10, 15), Pal(r).groundMid);
  Forest(cr, r, "trees", 10, 22, 11, 0.3, Pal(r).foliage);
}

void PaintMarsh(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "reeds"));
  // Each clump draws on the shared generator, so altering one clump's draws changes all that
  // follow.
  for (const sPoint& p : Scatter(r, "reeds", 50, 14, 6)) DrawReeds(cr, p.x, p.y, 9, random);
  cRandom dead(SeedName(r, "dead trees"));
  for (const sPoint& p : Scatter(r, "dead trees", 8, 30, 12)) DrawDeadTree(cr, p.x, p.y, 14, dead);
}

void PaintMoor(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "tors"));
  for (const sPoint& p : Scatter(r, "tors", 14, 30, 10)) DrawRock(cr, p.x, p.y, random.Range(9, 15), Pal(r).rock, random);
  cRandom heather(SeedName(r, "heather"));
  // The dots come after the tors and are scattered without regard to them, so some may lie over a
  // rock's face.
  for (const sPoint& p : Scatter(r, "heather", 120, 7, 4)) {
    cairo_arc(cr, p.x, p.y, heather.Range(1.0, 1.8), 0, 2 * kPi);
    SetSource(cr, Pal(r).accent.WithAlpha(0.85));
    cairo_fill(cr);
  }
  Forest(cr, r, "trees", 5, 30, 11, 1, Pal(r).foliage);
}

void PaintSnow(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "peaks"));
  // Peaks are 28 to 40 wide but may stand 20 apart, so they overlap into ranges; this relies on
  // Scatter's back-to-front order.
  for (const sPoint& p : Scatter(r, "peaks", 26, 20, 10))
    DrawMountain(cr, p.x, p.y, random.Range(28, 40), random.Range(24, 36), Pal(r).rock, true);
  Forest(cr, r, "pines", 10, 14, 11, 1, Pal(r).foliage);
}

void PaintPlateau(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "mesas"));
  for (const sPoint& p : Scatter(r, "mesas", 12, 40, 16))
    DrawMesa(cr, p.x, p.y, random.Range(34, 48), random.Range(12, 16), Pal(r).groundMid.Mix(Pal(r).rock, 0.3));
  cRandom rocks(SeedName(r, "rocks"));
  for (const sPoint& p : Scatter(r, "rocks", 20, 18, 6)) DrawRock(cr, p.x, p.y, rocks.Range(5, 8), Pal(r).rock, rocks);
}

void PaintLakes(cairo_t* cr, int r) {
  // The lakes themselves belong to the ground picture; this adds the trees and huts.
  Forest(cr, r, "trees", 30, 14, 12, 0.4, Pal(r).foliage);
  cRandom random(SeedName(r, "huts"));
  for (const sPoint& p : Scatter(r, "huts", 3, 40, 14)) DrawHouse(cr, p.x, p.y, 9, Pal(r).roof, Pal(r).wall);
}

// Hachures along the edges that face the open sea: short strokes running
// inland from the coast, the way a chart draws a cliff.
void CliffHachures(cairo_t* cr, int r) {
  const tOutline& outline = RegionOutlines()[r];
  const auto& all = RegionOutlines();
  cRandom random(SeedName(r, "hachures"));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    sPoint a = outline[j], b = outline[i];
    double len = std::hypot(b.x - a.x, b.y - a.y);
    // Skips very short edges, which also keeps the division below from meeting a zero length.
    if (len < 1) continue;
    // This is the edge turned a quarter: from (0, 0) to (10, 0) it gives (0, -1). If a point 2
    // along it lies inside the outline it is reversed, so n points outward whichever way the
    // outline is wound.
    sPoint n{(b.y - a.y) / len, -(b.x - a.x) / len};
    sPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    if (contentgen::PolygonContains(outline, mid.x + n.x * 2, mid.y + n.y * 2)) n = {-n.x, -n.y};
    // An edge of length 10 gets strokes at 2, 5.2 and 8.4, clear of both corners.
    for (double t = 2; t < len - 1; t += 3.2) {
      sPoint p{a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len};
      bool sea = true;
      // Looks 10 outward from the coast and counts it as sea if that spot is more than 8 from each
      // other region. A neighbour across a shared border contains the spot or lies close to it, so
      // no strokes are drawn there.
      for (int other = 0; other < int(all.size()); ++other)
        sea = sea && (other == r || SignedDistance(all[other], p.x + n.x * 10, p.y + n.y * 10) > 8);
      if (!sea) continue;
      double depth = random.Range(5, 10);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, p.x - n.x * depth, p.y - n.y * depth);
      SetSource(cr, Pal(r).rockDark.Mix(palette::kInk, 0.4).WithAlpha(0.75));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
  }
}

void PaintCliffs(cairo_t* cr, int r) {
  CliffHachures(cr, r);
  Forest(cr, r, "trees", 10, 22, 11, 0.5, Pal(r).foliage);
  cRandom random(SeedName(r, "crags"));
  for (const sPoint& p : Scatter(r, "crags", 12, 26, 12)) DrawRock(cr, p.x, p.y, random.Range(8, 13), Pal(r).rock, random);
  // Fixed map positions, tied to this region's outline. The towers are drawn last and so stand in
  // front of the trees and crags.
  const sPoint towers[] = {{964, 346}, {952, 446}, {905, 236}};
  for (const sPoint& t : towers) DrawTower(cr, t.x, t.y, 16, Pal(r).wall.Mix(Pal(r).rock, 0.4), Pal(r).roof);
}

void PaintAsh(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "cracks"));
  // Cracks go first because they lie flat on the ground; trees and cones then stand over them.
  for (const sPoint& p : Scatter(r, "cracks", 10, 30, 14)) DrawLavaCrack(cr, p.x, p.y, 26, random);
  cRandom dead(SeedName(r, "dead trees"));
  for (const sPoint& p : Scatter(r, "dead trees", 10, 22, 10)) DrawDeadTree(cr, p.x, p.y, 13, dead);
  cRandom cones(SeedName(r, "cones"));
  for (const sPoint& p : Scatter(r, "cones", 5, 50, 18))
    DrawMountain(cr, p.x, p.y, cones.Range(30, 38), cones.Range(18, 24), Pal(r).rock, false);
}

void PaintLair(cairo_t* cr, int r) {
  cRandom random(SeedName(r, "cracks"));
  for (const sPoint& p : Scatter(r, "cracks", 16, 26, 10)) DrawLavaCrack(cr, p.x, p.y, 22, random);
  cRandom peaks(SeedName(r, "peaks"));
  for (const sPoint& p : Scatter(r, "peaks", 12, 34, 14))
    DrawMountain(cr, p.x, p.y, peaks.Range(30, 42), peaks.Range(22, 32), Pal(r).rock, false);
  // Kevrod's mountain: a great dark peak glowing at its mouth.
  cairo_pattern_t* glow = cairo_pattern_create_radial(632, 628, 2, 632, 628, 34);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.55, 0.2, 0.85);
  // Zero alpha at the outer stop makes the glow vanish at radius 34. The paint call covers the
  // whole clip, and beyond that radius it adds nothing.
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.7, 0.1, 0.05, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // Drawn after the glow, so the mountain hides its middle and the light shows around the slopes.
  DrawMountain(cr, 632, 640, 70, 54, Pal(r).rockDark, false);
  cairo_move_to(cr, 624, 640);
  cairo_curve_to(cr, 626, 628, 638, 628, 640, 640);
  cairo_close_path(cr);
  SetSource(cr, Pal(r).water);
  cairo_fill(cr);
}

// Indexed by region number, so the order must match eRegion; swapping two entries would paint one
// region's symbols on another's ground.
const std::array<void (*)(cairo_t*, int), 12> kPainters = {PaintMeadows, PaintRiverVillages, PaintForest, PaintHills,
                                                          PaintMarsh,   PaintMoor,          PaintSnow,   PaintPlateau,
                                                          PaintLakes,   PaintCliffs,        PaintAsh,    PaintLair};

}  // namespace

// Up to three pennants, kept 60 from the marker instead of the usual 24. They are apart from
// PaintRegion so that a region can be painted without them.
void PaintLiberated(cairo_t* cr, int region) {
  for (const sPoint& p : Scatter(region, "pennants", 3, 60, 16, 60))
    DrawPennant(cr, p.x, p.y, 14, sColour::Hex(0x3460B8));
}

void PaintRegion(cairo_t* cr, int region, double margin) {
  const tOutline& outline = RegionOutlines()[region];
  int x0, y0;
  // MakeGround also fills in x0 and y0, the map position of the picture's top-left pixel.
  cairo_surface_t* ground = MakeGround(region, Bounds(outline), margin, x0, y0);
  cairo_save(cr);
  cairo_set_source_surface(cr, ground, x0, y0);
  // The ground is painted before the clip to the outline, so its margin spills past the border
  // unless the caller has set a clip of its own. The symbols are cut at the outline.
  cairo_paint(cr);
  // The context holds its own reference to the surface while it is the source, so this one can be
  // released here.
  cairo_surface_destroy(ground);
  OutlinePath(cr, outline);
  cairo_clip(cr);
  kPainters[size_t(region)](cr, region);
  cairo_restore(cr);
}

}  // namespace mapart
