/*
 * Fills the open land of one stage with stamps picked by the style's scatter kind. Spots does the
 * placing: it throws random circles, drops those that hit something the scene reports or an
 * earlier circle, and returns the rest sorted by y. PaintScatter draws each list in full before
 * asking for the next, so later passes lie over earlier ones and do not avoid them. The passes
 * share one random stream, so an added or removed draw alters whatever follows it. The scene's
 * lanes and water must be filled in beforehand, or things will land on them.
 */
#include "tools/levelart/scatter.h"

#include "tools/contentgen/random.h"
#include "tools/levelart/stamps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace levelart {

using contentgen::cRandom;
using contentgen::SetSource;
using contentgen::sColour;

namespace {

// A circle in canvas pixels, used both for a placed thing and for the disc a cluster gathers in.
struct sSpot {
  double x, y, r;
};

// Spots on the open land, no two overlapping, drawn top to bottom so nearer
// (lower) things overlap farther ones.
std::vector<sSpot> Spots(const sScene& scene, int count, double rMin, double rMax, cRandom& rng, bool clustered) {
  std::vector<sSpot> spots;
  std::vector<sSpot> centres;
  // The six cluster discs are drawn even when clustered is false, so both modes take the same
  // draws from rng up to here.
  for (int i = 0; i < 6; ++i)
    centres.push_back({rng.Range(kFieldLeft, kFieldRight), rng.Range(kFieldTop, kFieldBottom), rng.Range(50, 110)});
  // The limit of 25 tries per wanted spot ends the loop on crowded land, so the list may hold
  // fewer than count. A count of 0 gives an empty list.
  for (int tries = 0; tries < count * 25 && int(spots.size()) < count; ++tries) {
    double x, y;
    if (clustered && rng.Unit() < 0.7) {
      const sSpot& c = centres[size_t(rng.Below(int(centres.size())))];
      // The square root spreads points evenly over the disc's area; without it they would bunch at
      // the centre. A Unit of 0.25 gives half the radius, which encloses a quarter of the area.
      double a = rng.Range(0, 2 * M_PI), d = c.r * std::sqrt(rng.Unit());
      x = c.x + std::cos(a) * d;
      y = c.y + std::sin(a) * d;
    } else {
      // Loose spots may start up to 10 pixels outside the field, so that things can straddle its
      // edge.
      x = rng.Range(kFieldLeft - 10, kFieldRight + 10);
      y = rng.Range(kFieldTop - 10, kFieldBottom + 10);
    }
    // The radius is drawn before the tests because every clearance below grows with it: a thing of
    // radius 10 asks for 19 pixels to a lane point.
    double r = rng.Range(rMin, rMax);
    if (scene.NearTarget(x, y, r + 4) || scene.NearZone(x, y, r + 5) || scene.NearLane(x, y, r + 9)) continue;
    if (scene.IsWater(x, y) || scene.IsWater(x - r, y - r) || scene.IsWater(x + r, y + r)) continue;
    bool clash = false;
    // Circles may overlap by a fifth of their summed radii: two of radius 10 need 16 pixels
    // between centres, not 20.
    for (const sSpot& s : spots) clash = clash || std::hypot(s.x - x, s.y - y) < (s.r + r) * 0.8;
    if (!clash) spots.push_back({x, y, r});
  }
  std::sort(spots.begin(), spots.end(), [](const sSpot& a, const sSpot& b) { return a.y < b.y; });
  return spots;
}

}  // namespace

void PaintScatter(cairo_t* cr, const sScene& scene) {
  cRandom rng(scene.SeedFor(30));
  const auto& p = scene.palette;
  // The divisions of n below are whole-number ones, so a small count can drop a pass altogether: n
  // / 5 is 0 when n is 4.
  int n = scene.style.scatterCount;
  switch (scene.style.scatter) {
    case eScatter::None: break;
    case eScatter::Training:
      // The training ground: straw butts for the archers, haystacks, a few trees.
      for (const sSpot& s : Spots(scene, 7, 11, 13, rng, false)) {
        CastShadow(cr, s.x, s.y, s.r * 1.2, s.r * 1.2, 0.45);
        const uint32_t rings[] = {0xD8C070, 0xF2EBD8, 0x4F7FB0, 0xE6CF78};
        for (int i = 0; i < 4; ++i) {
          // Discs go from largest to smallest so that each leaves a ring of the one below showing.
          // For a radius of 12 they are 12, 9.12, 6.24 and 3.36.
          cairo_arc(cr, s.x, s.y, s.r * (1 - i * 0.24), 0, 2 * M_PI);
          SetSource(cr, sColour::Hex(rings[i]));
          cairo_fill(cr);
        }
        cairo_arc(cr, s.x, s.y, s.r, 0, 2 * M_PI);
        SetSource(cr, kLandInk.WithAlpha(0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      for (const sSpot& s : Spots(scene, 9, 7, 9, rng, true)) {
        CastShadow(cr, s.x, s.y, s.r * 1.2, s.r * 1.2, 0.4);
        cairo_arc(cr, s.x, s.y, s.r, 0, 2 * M_PI);
        SetSource(cr, p.accent);
        // Preserving the path lets the stroke below outline the same circle.
        cairo_fill_preserve(cr);
        SetSource(cr, kLandInk.WithAlpha(0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, s.x, s.y, s.r * 0.5, 0, 2 * M_PI);
        SetSource(cr, p.accent.Mix(kLandInk, 0.25).WithAlpha(0.6));
        cairo_stroke(cr);
      }
      for (const sSpot& s : Spots(scene, n, 8, 14, rng, true)) DrawTree(cr, s.x, s.y, s.r, p, rng);
      for (const sSpot& s : Spots(scene, n, 3, 5, rng, false)) DrawTuft(cr, s.x, s.y, s.r, p.foliage);
      break;
    case eScatter::Trees:
      for (const sSpot& s : Spots(scene, n, 8, 15, rng, true)) DrawTree(cr, s.x, s.y, s.r, p, rng);
      for (const sSpot& s : Spots(scene, n / 2, 4, 6, rng, false)) DrawTuft(cr, s.x, s.y, s.r, p.foliage);
      break;
    case eScatter::Forest:
      for (const sSpot& s : Spots(scene, n, 9, 17, rng, false)) {
        if (rng.Unit() < 0.55)
          DrawPine(cr, s.x, s.y, s.r, p, rng, false);
        else
          DrawTree(cr, s.x, s.y, s.r, p, rng);
      }
      break;
    case eScatter::Pines:
      for (const sSpot& s : Spots(scene, n, 7, 13, rng, true)) DrawPine(cr, s.x, s.y, s.r, p, rng, scene.style.snowy);
      for (const sSpot& s : Spots(scene, n / 2, 4, 9, rng, false))
        DrawRock(cr, s.x, s.y, s.r, p.rock, p.rockDark, rng, scene.style.snowy);
      break;
    case eScatter::Rocks:
      for (const sSpot& s : Spots(scene, n, 4, 11, rng, true)) DrawRock(cr, s.x, s.y, s.r, p.rock, p.rockDark, rng);
      for (const sSpot& s : Spots(scene, n / 2, 7, 12, rng, true)) DrawTree(cr, s.x, s.y, s.r, p, rng);
      for (const sSpot& s : Spots(scene, n, 3, 5, rng, false)) DrawTuft(cr, s.x, s.y, s.r, p.foliage);
      break;
    case eScatter::Heath:
      for (const sSpot& s : Spots(scene, n, 4, 7, rng, true)) DrawTuft(cr, s.x, s.y, s.r, p.accent.Mix(p.foliageDark, 0.3));
      for (const sSpot& s : Spots(scene, n / 5, 4, 10, rng, false)) DrawRock(cr, s.x, s.y, s.r, p.rock, p.rockDark, rng);
      break;
    case eScatter::Marsh:
      for (const sSpot& s : Spots(scene, n / 4, 6, 16, rng, true)) {
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_scale(cr, s.r, s.r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring undoes the scaling but keeps the path, which cairo holds outside the saved
        // state, so the flattened ellipse is still there to fill.
        cairo_restore(cr);
        SetSource(cr, p.waterDeep.WithAlpha(0.75));
        cairo_fill(cr);
      }
      for (const sSpot& s : Spots(scene, n, 4, 7, rng, true)) DrawReeds(cr, s.x, s.y, s.r, p.foliage.Mix(p.accent, 0.4));
      for (const sSpot& s : Spots(scene, n / 6, 7, 11, rng, false)) DrawTree(cr, s.x, s.y, s.r, p, rng);
      break;
    case eScatter::Charred:
      for (const sSpot& s : Spots(scene, n, 4, 9, rng, true)) {
        DrawRock(cr, s.x, s.y, s.r, p.rock, p.rockDark, rng);
        // The chance is drawn for each rock whether or not it gets a dot, about three in ten.
        if (rng.Unit() < 0.3) {
          cairo_arc(cr, s.x + 2, s.y + 1, 1.6, 0, 2 * M_PI);
          SetSource(cr, p.accent);
          cairo_fill(cr);
        }
      }
      // Dead trees: bare branches in ink.
      for (const sSpot& s : Spots(scene, n / 3, 6, 10, rng, false)) {
        SetSource(cr, kLandInk.WithAlpha(0.85));
        cairo_set_line_width(cr, 1.3);
        for (int i = 0; i < 5; ++i) {
          double a = rng.Range(0, 2 * M_PI);
          cairo_move_to(cr, s.x, s.y);
          cairo_line_to(cr, s.x + std::cos(a) * s.r, s.y + std::sin(a) * s.r);
        }
        // One stroke inks all five branches, as each move_to began a new piece of the same path.
        cairo_stroke(cr);
      }
      break;
    case eScatter::Bones:
      for (const sSpot& s : Spots(scene, n, 4, 10, rng, true)) DrawRock(cr, s.x, s.y, s.r, p.rock, p.rockDark, rng);
      for (const sSpot& s : Spots(scene, n / 2, 5, 8, rng, false)) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Half a turn covers every direction, since the line runs equally far both ways from its
        // middle. A radius of 5 makes it 10 pixels long before the round caps.
        double a = rng.Range(0, M_PI);
        cairo_move_to(cr, s.x - std::cos(a) * s.r, s.y - std::sin(a) * s.r);
        cairo_line_to(cr, s.x + std::cos(a) * s.r, s.y + std::sin(a) * s.r);
        SetSource(cr, p.wall);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
      }
      break;
  }
}

}  // namespace levelart
