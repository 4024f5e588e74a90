/*
 * Lays streams and then roads over the ground as cubic curves, and appends points sampled from
 * each curve to scene.lanes. A stream is found by trial: random curves between two edges are
 * scored by Cost and the cheapest is stroked. Roads are not searched for but follow from the
 * target positions, with a random bend. Each curve is remembered as soon as it is stroked, before
 * the next is chosen. Streams and roads seed separate generators, so a change in the number of
 * draws for one leaves the other's random sequence alone.
 */
#include "tools/levelart/lanes.h"

#include "tools/contentgen/random.h"
#include "tools/levelart/stamps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace levelart {

using contentgen::cRandom;
using contentgen::SetSource;
using contentgen::sColour;

namespace {

using sCurve = std::array<sLevelPoint, 4>;

// Bernstein weights of a cubic Bézier, which sum to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and
// 0.125, so the inner points pull the curve without lying on it.
sLevelPoint At(const sCurve& c, double t) {
  double u = 1 - t;
  double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
  return {float(a * c[0].x + b * c[1].x + d * c[2].x + e * c[3].x),
          float(a * c[0].y + b * c[1].y + d * c[2].y + e * c[3].y)};
}

// cairo_stroke clears the path, so each layer of a stream or road has to build it again through
// here.
void CurvePath(cairo_t* cr, const sCurve& c) {
  cairo_move_to(cr, c[0].x, c[0].y);
  cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
}

// A point on the field's edge (a little outside, so the stream runs off it).
sLevelPoint EdgePoint(int side, double t) {
  switch (side) {
    case 0: return {float(kFieldLeft + t * (kFieldRight - kFieldLeft)), float(kFieldTop - 20)};
    case 1: return {float(kFieldRight + 20), float(kFieldTop + t * (kFieldBottom - kFieldTop))};
    case 2: return {float(kFieldLeft + t * (kFieldRight - kFieldLeft)), float(kFieldBottom + 20)};
    default: return {float(kFieldLeft - 20), float(kFieldTop + t * (kFieldBottom - kFieldTop))};
  }
}

// Sums penalties over 61 samples, ends included; lower is better. Fords subtract, so the total can
// be negative.
double Cost(const sScene& scene, const sCurve& c, double width) {
  double cost = 0;
  for (int i = 0; i <= 60; ++i) {
    sLevelPoint p = At(c, i / 60.0);
    if (scene.NearTarget(p.x, p.y, width)) cost += 1;
    // A ford is where a stream crosses; every other zone it keeps clear of.
    bool ford = scene.style.slow == ePatch::Ford && scene.InZoneList(1, p.x, p.y);
    if (ford)
      cost -= 2;
    else if (scene.NearZone(p.x, p.y, width + 6))
      cost += 3;
    // The mildest charge, so a stream crosses an earlier lane sooner than it runs over a target or
    // a zone.
    if (scene.NearLane(p.x, p.y, width * 3)) cost += 0.5;
  }
  return cost;
}

void Remember(sScene& scene, const sCurve& c) {
  for (int i = 0; i <= 80; ++i) scene.lanes.push_back(At(c, i / 80.0));
}

// Layers go widest first, each leaving the edge of the one below in view: for a width of 10 they
// are 17, 12.5, 10 and 4.
void StrokeStream(cairo_t* cr, const sScene& scene, const sCurve& c, double width) {
  const auto& p = scene.palette;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Banks, the water, the deep middle, then glints on the lit side.
  CurvePath(cr, c);
  SetSource(cr, p.groundDark.Mix(p.path, 0.5));
  cairo_set_line_width(cr, width + 7);
  cairo_stroke(cr);
  CurvePath(cr, c);
  SetSource(cr, kLandInk.WithAlpha(0.8));
  cairo_set_line_width(cr, width + 2.5);
  cairo_stroke(cr);
  CurvePath(cr, c);
  SetSource(cr, scene.style.snowy ? p.water.Mix(sColour::Hex(0xFFFFFF), 0.3) : p.water);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  CurvePath(cr, c);
  SetSource(cr, p.waterDeep.WithAlpha(0.6));
  cairo_set_line_width(cr, width * 0.4);
  cairo_stroke(cr);
  // The save covers the dash as well as the shift up and left, so neither reaches later strokes.
  cairo_save(cr);
  cairo_translate(cr, -width * 0.22, -width * 0.22);
  CurvePath(cr, c);
  double dash[] = {9, 17};
  cairo_set_dash(cr, dash, 2, 0);
  SetSource(cr, sColour::Hex(0xF4F8FF).WithAlpha(0.45));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void StrokeRoad(cairo_t* cr, const sScene& scene, const sCurve& c) {
  const auto& p = scene.palette;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  CurvePath(cr, c);
  SetSource(cr, p.path.Mix(kLandInk, 0.45).WithAlpha(0.7));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  CurvePath(cr, c);
  SetSource(cr, p.path);
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  // Cart ruts.
  CurvePath(cr, c);
  double dash[] = {6, 4};
  cairo_set_dash(cr, dash, 2, 0);
  SetSource(cr, p.path.Mix(kLandInk, 0.3).WithAlpha(0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // No save surrounds the ruts, so the dash is cleared by hand; otherwise the next road's base
  // would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

void PaintStreams(cairo_t* cr, sScene& scene) {
  cRandom rng(scene.SeedFor(10));
  double width = scene.style.riverWidth;
  for (int s = 0; s < scene.style.rivers; ++s) {
    sCurve best{};
    double bestCost = std::numeric_limits<double>::max();
    for (int attempt = 0; attempt < 48; ++attempt) {
      // Stepping 1 to 3 sides on from the start rules out ending on the same edge: from side 3, a
      // draw of 0 gives (3 + 1 + 0) % 4 = 0.
      int from = rng.Below(4), to = (from + 1 + rng.Below(3)) % 4;
      sCurve c{EdgePoint(from, rng.Range(0.15, 0.85)), {}, {}, EdgePoint(to, rng.Range(0.15, 0.85))};
      for (int k = 1; k <= 2; ++k)
        c[k] = {float(rng.Range(kFieldLeft + 60, kFieldRight - 60)), float(rng.Range(kFieldTop + 60, kFieldBottom - 60))};
      double cost = Cost(scene, c, width);
      // The strict comparison keeps the earlier of two equal courses.
      if (cost < bestCost) {
        bestCost = cost;
        best = c;
      }
    }
    StrokeStream(cr, scene, best, width);
    Remember(scene, best);
  }
}

void PaintRoads(cairo_t* cr, sScene& scene) {
  if (!scene.style.roads) return;
  cRandom rng(scene.SeedFor(11));
  const auto& targets = scene.source.targets;
  // Each target joins its nearest neighbour; the road bends a little.
  for (size_t i = 0; i < targets.size(); ++i) {
    sBox a = TargetBounds(targets[i]);
    size_t nearest = i;
    double best = std::numeric_limits<double>::max();
    for (size_t j = 0; j < targets.size(); ++j) {
      if (j == i) continue;
      sBox b = TargetBounds(targets[j]);
      double d = std::hypot(a.CentreX() - b.CentreX(), a.CentreY() - b.CentreY());
      if (d < best) {
        best = d;
        nearest = j;
      }
    }
    // The index is still i only when there is no other target. A pair that are each other's
    // nearest gets one road, drawn from the lower index.
    if (nearest == i || nearest < i) continue;
    sBox b = TargetBounds(targets[nearest]);
    sLevelPoint s{float(a.CentreX()), float(a.CentreY())}, e{float(b.CentreX()), float(b.CentreY())};
    // The normal to the road at a quarter of its length. For a road from (0, 0) to (100, 0) it is
    // 25 px long, so each control point shifts at most 25 px sideways.
    double nx = -(e.y - s.y) * 0.25, ny = (e.x - s.x) * 0.25;
    double k1 = rng.Range(-1, 1), k2 = rng.Range(-1, 1);
    sCurve c{s, {float(s.x + (e.x - s.x) / 3 + nx * k1), float(s.y + (e.y - s.y) / 3 + ny * k1)},
             {float(s.x + 2 * (e.x - s.x) / 3 + nx * k2), float(s.y + 2 * (e.y - s.y) / 3 + ny * k2)}, e};
    StrokeRoad(cr, scene, c);
    Remember(scene, c);
  }
  // One road leaves the field from the target nearest the bottom edge, where
  // the marker starts: the way into the land.
  size_t low = 0;
  for (size_t i = 1; i < targets.size(); ++i)
    if (TargetBounds(targets[i]).bottom > TargetBounds(targets[low]).bottom) low = i;
  if (!targets.empty()) {
    sBox a = TargetBounds(targets[low]);
    sLevelPoint s{float(a.CentreX()), float(a.CentreY())}, e{float(rng.Range(420, 600)), float(kFieldBottom + 30)};
    // The first control point lies straight below the start and the second straight above the
    // exit, so the road leaves and ends vertically.
    sCurve c{s, {s.x, float(s.y + 80)}, {e.x, float(e.y - 90)}, e};
    StrokeRoad(cr, scene, c);
    Remember(scene, c);
  }
}

}  // namespace levelart
