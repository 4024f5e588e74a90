/*
 * Paints a stage's zones straight onto the given Cairo context, each from its own polygon.
 * PaintZones is the entry: it draws the slow and slower patches first, then the impassable zones
 * in the one look the theme's style selects. The painters layer their work from the bottom up:
 * shadow or rim, body, details clipped to the outline, and, depending on the kind, an ink edge.
 * One random generator is passed through them all, so changing how many numbers one painter draws
 * alters the details of the zones painted after it.
 */
#include "tools/levelart/zones.h"

#include "tools/contentgen/polygon.h"
#include "tools/contentgen/random.h"
#include "tools/levelart/stamps.h"

#include <cmath>

namespace levelart {

using contentgen::cRandom;
using contentgen::SetSource;
using contentgen::sColour;

namespace {

// Sets the source but fills nothing; the caller supplies the path. The inner circle sits a quarter
// radius up and to the left, which makes the light seem to come from the top left. Past 1.1 r the
// gradient holds its outer colour.
void RadialFill(cairo_t* cr, double cx, double cy, double r, const sColour& inner, const sColour& outer) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.25, r * 0.05, cx, cy, r * 1.1);
  cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, g);
  // The context keeps its own reference to the pattern, so this releases just the local one.
  cairo_pattern_destroy(g);
}

// Half the longer side of the bounding box: a zone 120 by 80 gives 60. It is a measure of size for
// gradients and detail counts, not the distance to the farthest corner.
double Radius(const sLevelPolygon& zone) {
  sBox b = PolygonBounds(zone);
  return std::max(b.Width(), b.Height()) / 2;
}

// Random points inside the zone.
template <typename Fn>
void Scatter(const sLevelPolygon& zone, int count, cRandom& rng, Fn fn) {
  sBox b = PolygonBounds(zone);
  // Draws points in the bounding box and drops those outside the polygon. The limit of 20 tries
  // per wanted point ends the loop on thin zones that fill little of their box, which then get
  // fewer than count marks. A count of zero draws nothing.
  for (int i = 0, tries = 0; i < count && tries < count * 20; ++tries) {
    double x = rng.Range(b.left, b.right), y = rng.Range(b.top, b.bottom);
    if (!contentgen::PolygonContains(zone, x, y)) continue;
    fn(x, y);
    ++i;
  }
}

void PaintCrag(cairo_t* cr, const sScene& scene, const sLevelPolygon& zone, cRandom& rng) {
  const auto& p = scene.palette;
  sLevelPoint c = PolygonCentre(zone);
  double r = Radius(zone);
  cairo_save(cr);
  // The shadow is the same outline shifted down and to the right, painted first so that the crag
  // covers all but its far edge. The restore afterwards undoes the shift.
  cairo_translate(cr, 6, 8);
  SmoothPolygonPath(cr, zone, 2);
  cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  SmoothPolygonPath(cr, zone, 2);
  RadialFill(cr, c.x, c.y, r, p.rock.Mix(sColour::Hex(0xFFFFFF), scene.style.snowy ? 0.5 : 0.2), p.rockDark);
  // Keeps the path after filling so that the ink stroke follows the very same outline.
  cairo_fill_preserve(cr);
  SetSource(cr, kLandInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  SmoothPolygonPath(cr, zone, 0);
  cairo_clip(cr);
  // Ridges down the crag's flanks, then a few great boulders on its crown.
  for (size_t i = 0; i < zone.size(); ++i) {
    // Each ridge runs from near the centre to a corner. Both control points are the jittered
    // midpoint, which gives the line a slight bend; all ridges gather in one path and are stroked
    // together.
    double mx = (zone[i].x + c.x) / 2 + rng.Range(-6, 6), my = (zone[i].y + c.y) / 2 + rng.Range(-6, 6);
    cairo_move_to(cr, c.x + rng.Range(-8, 8), c.y + rng.Range(-8, 8));
    cairo_curve_to(cr, mx, my, mx, my, zone[i].x, zone[i].y);
  }
  SetSource(cr, p.rockDark.Mix(kLandInk, 0.3).WithAlpha(0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The number of boulders grows with the square of the radius: r = 60 gives 3600 / 400 + 3 = 12.
  // The added 3 gives small crags some as well.
  Scatter(zone, int(r * r / 400) + 3, rng, [&](double x, double y) {
    DrawRock(cr, x, y, rng.Range(9, 18), p.rock, p.rockDark, rng, scene.style.snowy);
  });
  // Ends the clip before the fallen boulders are drawn, since those lie outside the outline and
  // would otherwise be cut away.
  cairo_restore(cr);
  // Boulders fallen at the foot of the crag.
  for (size_t i = 0; i < zone.size(); i += 2) {
    double dx = zone[i].x - c.x, dy = zone[i].y - c.y, d = std::hypot(dx, dy);
    // A corner on the centre has no outward direction, and dividing by its distance would fail.
    if (d <= 0) continue;
    DrawRock(cr, zone[i].x + dx / d * 6, zone[i].y + dy / d * 6, rng.Range(3, 6), p.rock, p.rockDark, rng,
             scene.style.snowy);
  }
}

void PaintLake(cairo_t* cr, const sScene& scene, const sLevelPolygon& zone, cRandom& rng) {
  const auto& p = scene.palette;
  sLevelPoint c = PolygonCentre(zone);
  double r = Radius(zone);
  // The shore is the outline grown by 7 pixels. The water is painted over it at normal size,
  // leaving a band of bank around the lake.
  SmoothPolygonPath(cr, zone, 7);
  SetSource(cr, p.path.Mix(p.groundLight, 0.3));
  cairo_fill(cr);
  SmoothPolygonPath(cr, zone, 0);
  RadialFill(cr, c.x, c.y, r, p.water.Mix(sColour::Hex(0xFFFFFF), 0.15), p.waterDeep);
  cairo_fill_preserve(cr);
  SetSource(cr, kLandInk.WithAlpha(0.85));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  SmoothPolygonPath(cr, zone, 0);
  cairo_clip(cr);
  // Ripples echoing the shore, lit on the top-left.
  for (int k = 1; k <= 3; ++k) {
    // Negative growth pulls the outline towards the centre: with r = 100 the three ripples lie 18,
    // 36 and 54 pixels in from the corners. The dash offset differs for each, so their gaps do not
    // line up.
    SmoothPolygonPath(cr, zone, -k * r * 0.18);
    SetSource(cr, sColour::Hex(0xE8F4FF).WithAlpha(0.22));
    double dash[] = {14, 22};
    cairo_set_dash(cr, dash, 2, k * 7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  // A corner gets reeds when its draw falls below 0.5. This comes after the clip has been lifted,
  // so the reeds can reach over the bank.
  for (size_t i = 0; i < zone.size(); ++i)
    if (rng.Unit() < 0.5) DrawReeds(cr, zone[i].x, zone[i].y + 2, 6, p.foliage.Mix(p.accent, 0.3));
}

void PaintLava(cairo_t* cr, const sScene& scene, const sLevelPolygon& zone, cRandom& rng) {
  const auto& p = scene.palette;
  sLevelPoint c = PolygonCentre(zone);
  double r = Radius(zone);
  // Heat glow on the ground around the pool.
  RadialFill(cr, c.x, c.y, r * 1.5, p.water.WithAlpha(0.35), p.water.WithAlpha(0));
  cairo_arc(cr, c.x, c.y, r * 1.6, 0, 2 * M_PI);
  cairo_fill(cr);
  // A dark crust 5 pixels wider than the melt goes under it and shows as a rim.
  SmoothPolygonPath(cr, zone, 5);
  SetSource(cr, p.rockDark.Mix(kLandInk, 0.4));
  cairo_fill(cr);
  SmoothPolygonPath(cr, zone, 0);
  RadialFill(cr, c.x, c.y, r, sColour::Hex(0xFFE27A), p.waterDeep);
  cairo_fill(cr);
  cairo_save(cr);
  SmoothPolygonPath(cr, zone, 0);
  cairo_clip(cr);
  // Crust plates drifting on the melt.
  Scatter(zone, int(r * r / 260), rng, [&](double x, double y) {
    double s = rng.Range(5, 12);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 5; ++i) {
      // Corners are 2π/5, about 1.26 radians, apart and shift by at most 0.8, so they keep their
      // order round the plate and its outline cannot cross itself.
      double a = i * 2 * M_PI / 5 + rng.Range(0, 0.8);
      (i ? cairo_line_to : cairo_move_to)(cr, x + std::cos(a) * s, y + std::sin(a) * s);
    }
    cairo_close_path(cr);
    SetSource(cr, p.rockDark.Mix(p.waterDeep, 0.3).WithAlpha(0.85));
    cairo_fill_preserve(cr);
    SetSource(cr, sColour::Hex(0xFFD060).WithAlpha(0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
  cairo_restore(cr);
  // The outline is stroked after the clip is gone and over the plates. Inside the clip the outer
  // half of the line would be lost, and plates could cover the rest.
  SmoothPolygonPath(cr, zone, 0);
  SetSource(cr, kLandInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Uses the straight outline, not the smoothed one, so the painted walls match the polygon's edges
// exactly. It takes no random numbers.
void PaintStone(cairo_t* cr, const sScene& scene, const sLevelPolygon& zone) {
  const auto& p = scene.palette;
  cairo_save(cr);
  cairo_translate(cr, 5, 7);
  PolygonPath(cr, zone);
  cairo_set_source_rgba(cr, 0.04, 0.03, 0.03, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  sBox b = PolygonBounds(zone);
  PolygonPath(cr, zone);
  // The gradient runs along the diagonal of the bounding box, from light at the top left to dark
  // at the bottom right, in keeping with the shadow's direction.
  cairo_pattern_t* g = cairo_pattern_create_linear(b.left, b.top, b.right, b.bottom);
  // The star's points are dark violet stone, the maze's walls plain.
  bool star = scene.source.theme == "pentagram";
  sColour l = star ? p.waterDeep.Mix(p.rock, 0.4) : p.rock.Mix(sColour::Hex(0xFFFFFF), 0.15);
  sColour d = star ? p.waterDeep.Mix(kLandInk, 0.5) : p.rockDark;
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_fill_preserve(cr);
  SetSource(cr, kLandInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The star's points are inlaid with gold along their edges.
  if (star) {
    PolygonPath(cr, zone);
    SetSource(cr, p.accent.WithAlpha(0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// What sets one kind of patch apart from another: fill colour and opacity, edge colour, and the
// colour and type of the marks strewn over it. PaintPatch does the drawing for all kinds.
struct sPatchLook {
  sColour fill, edge, mark;
  double fillAlpha;
  enum eMarks { Ripples, Pools, Stipple, Tufts, Pebbles, Drifts, Reeds } marks;
};

// Builds the look from the theme's own palette, so the same kind of patch follows the colours of
// the land around it. Values go in field order: fill, edge, mark, opacity, marks. A new ePatch
// value needs a case here, or it falls through to the empty look, which has zero opacity.
sPatchLook Look(ePatch kind, const contentgen::sTerrainPalette& p) {
  const sColour white = sColour::Hex(0xFFFFFF);
  switch (kind) {
    case ePatch::Ford: return {p.water.Mix(white, 0.3), p.path, white, 0.75, sPatchLook::Ripples};
    case ePatch::Bog: return {p.groundDark.Mix(p.water, 0.45), p.groundDark, p.waterDeep, 0.8, sPatchLook::Pools};
    case ePatch::DeepBog:
      return {p.waterDeep.Mix(p.groundDark, 0.35), kLandInk, p.waterDeep.Mix(kLandInk, 0.4), 0.88, sPatchLook::Pools};
    case ePatch::Heather: return {p.accent.Mix(p.groundMid, 0.35), p.groundDark, p.accent, 0.75, sPatchLook::Tufts};
    case ePatch::Sand: return {p.path.Mix(white, 0.15), p.path.Mix(kLandInk, 0.3), p.path.Mix(kLandInk, 0.4), 0.9,
                               sPatchLook::Stipple};
    case ePatch::Snowdrift: return {white, p.groundDark, p.waterDeep.Mix(white, 0.5), 0.85, sPatchLook::Drifts};
    case ePatch::Scree: return {p.rock.Mix(p.groundMid, 0.35), p.rockDark, p.rockDark, 0.8, sPatchLook::Pebbles};
    case ePatch::Reeds: return {p.water.Mix(p.groundMid, 0.5), p.groundDark, p.foliage.Mix(p.accent, 0.4), 0.8,
                                sPatchLook::Reeds};
    case ePatch::Shingle: return {p.accent.Mix(p.rock, 0.4), p.rockDark, p.rockDark, 0.85, sPatchLook::Pebbles};
    case ePatch::Spray: return {p.water.Mix(white, 0.45), p.waterDeep, white, 0.85, sPatchLook::Ripples};
    case ePatch::Ash: return {p.groundLight.Mix(white, 0.3), p.groundDark, p.groundDark, 0.85, sPatchLook::Drifts};
    case ePatch::Cinder: return {p.groundDark.Mix(kLandInk, 0.3), kLandInk, p.accent, 0.85, sPatchLook::Stipple};
  }
  return {};
}

void PaintPatch(cairo_t* cr, const sScene& scene, const sLevelPolygon& zone, ePatch kind, bool deeper,
                cRandom& rng) {
  sPatchLook look = Look(kind, scene.palette);
  // Darkens the fill so that a slower zone can be told from a slow one even where the theme gives
  // both the same kind.
  if (deeper) look.fill = look.fill.Mix(kLandInk, 0.18);
  double r = Radius(zone);
  SmoothPolygonPath(cr, zone, 0);
  SetSource(cr, look.fill.WithAlpha(look.fillAlpha));
  cairo_fill(cr);
  cairo_save(cr);
  SmoothPolygonPath(cr, zone, 0);
  cairo_clip(cr);
  // Base number of marks, which each kind below scales. With r = 70 a slow zone gets 4900 / 70 =
  // 70 and a slower one 4900 / 45 = 108. Integer division can bring the scaled count of a tiny
  // zone down to zero.
  int density = int(r * r / (deeper ? 45 : 70));
  switch (look.marks) {
    case sPatchLook::Ripples:
      Scatter(zone, density / 3, rng, [&](double x, double y) {
        cairo_move_to(cr, x - 7, y);
        cairo_curve_to(cr, x - 3, y - 3, x + 3, y - 3, x + 7, y);
        SetSource(cr, look.mark.WithAlpha(0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      });
      break;
    case sPatchLook::Pools:
      Scatter(zone, density / 4, rng, [&](double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Scaling a unit circle makes the ellipse. A path outlives cairo_restore, so the pool
        // keeps its shape while the fill happens back in the normal coordinates.
        cairo_scale(cr, rng.Range(5, 11), rng.Range(3, 6));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetSource(cr, look.mark.WithAlpha(0.8));
        cairo_fill(cr);
      });
      Scatter(zone, density / 5, rng, [&](double x, double y) {
        DrawReeds(cr, x, y, 6, scene.palette.accent.Mix(scene.palette.foliage, 0.5));
      });
      break;
    case sPatchLook::Stipple:
      Scatter(zone, density * 3, rng, [&](double x, double y) {
        // Needs no new sub-path: the fill of the previous dot cleared the path, so no line joins
        // the dots.
        cairo_arc(cr, x, y, rng.Range(0.6, 1.5), 0, 2 * M_PI);
        SetSource(cr, look.mark.WithAlpha(0.7));
        cairo_fill(cr);
      });
      break;
    case sPatchLook::Tufts:
      Scatter(zone, density, rng, [&](double x, double y) { DrawTuft(cr, x, y, 5, look.mark.Mix(kLandInk, 0.2)); });
      break;
    case sPatchLook::Pebbles:
      Scatter(zone, density, rng, [&](double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rng.Range(2, 4), rng.Range(1.5, 3));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetSource(cr, look.mark.WithAlpha(0.75));
        cairo_fill(cr);
      });
      break;
    case sPatchLook::Drifts:
      Scatter(zone, density / 3, rng, [&](double x, double y) {
        cairo_move_to(cr, x - 12, y + 2);
        cairo_curve_to(cr, x - 5, y - 5, x + 5, y - 5, x + 12, y + 2);
        SetSource(cr, look.mark.WithAlpha(0.7));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      });
      break;
    case sPatchLook::Reeds:
      Scatter(zone, density / 2, rng, [&](double x, double y) { DrawReeds(cr, x, y, 7, look.mark); });
      break;
  }
  // Lifts the clip so that the edge below is drawn at its full width, half of it outside the zone.
  cairo_restore(cr);
  // A broken ink edge: the patch is marked, not walled.
  SmoothPolygonPath(cr, zone, 0);
  double dash[] = {7, 4};
  cairo_set_dash(cr, dash, 2, 0);
  SetSource(cr, look.edge.Mix(kLandInk, 0.4).WithAlpha(0.85));
  cairo_set_line_width(cr, deeper ? 2.2 : 1.6);
  cairo_stroke(cr);
  // The dash was set outside any save and restore, so without this reset later strokes on the
  // context would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

// The three lists hold impassable zones at 0, slow at 1 and slower at 2. Impassable ones come last
// so that, where zones overlap, the ground the marker cannot enter stays visible on top.
void PaintZones(cairo_t* cr, const sScene& scene) {
  cRandom rng(scene.SeedFor(20));
  const auto& zones = scene.source.record.zones;
  for (const sLevelPolygon& zone : zones[1]) PaintPatch(cr, scene, zone, scene.style.slow, false, rng);
  for (const sLevelPolygon& zone : zones[2]) PaintPatch(cr, scene, zone, scene.style.slower, true, rng);
  for (const sLevelPolygon& zone : zones[0]) {
    switch (scene.style.block) {
      case eBlock::Crag: PaintCrag(cr, scene, zone, rng); break;
      case eBlock::Lake: PaintLake(cr, scene, zone, rng); break;
      case eBlock::Lava: PaintLava(cr, scene, zone, rng); break;
      case eBlock::Stone: PaintStone(cr, scene, zone); break;
    }
  }
}

}  // namespace levelart
