/*
 * Paints each target of the stage as a small scene, such as fields, a village or water.
 * PaintTargets gives every target its own seeded generator and a sTargetPaint, picks a motif
 * through MotifFor and hands over to one painter. Most painters lay a base, clip to the target,
 * scatter details, then lift the clip and stroke the rim on top. Scattered things are placed
 * through Free, which keeps them inside the shape, off the spots in taken and away from zones. All
 * draws for a target come from one sequence, so adding or removing one changes whatever that
 * target paints afterwards.
 */
#include "tools/levelart/motifs.h"

#include "tools/contentgen/random.h"
#include "tools/levelart/stamps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace levelart {

using contentgen::cRandom;
using contentgen::SetSource;
using contentgen::sColour;

namespace {

const sColour kWhite = sColour::Hex(0xFFFFFF);

// Working state for one target. It holds references to the scene, the target and the generator, so
// it must not outlive them; PaintTargets builds a fresh one on each pass of its loop, which also
// empties taken.
struct sTargetPaint {
  cairo_t* cr;
  const sScene& scene;
  const sLevelTarget& target;
  cRandom& rng;
  const contentgen::sTerrainPalette& p;
  std::string_view theme;
  // Zones inside the target: things stand around them, not in them.
  std::vector<const sLevelPolygon*> inner;
  // Spots already taken (the village square, houses): x, y, radius.
  std::vector<std::array<double, 3>> taken;
};

// Tests the centre and eight points on a circle of radius margin, 45 degrees apart, so that a
// thing of that size fits the shape and does not merely have its middle there.
bool Free(const sTargetPaint& t, double x, double y, double margin) {
  if (!TargetContains(t.target, x, y)) return false;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    if (!TargetContains(t.target, x + std::cos(a) * margin, y + std::sin(a) * margin)) return false;
  }
  for (const auto& spot : t.taken)
    if (std::hypot(x - spot[0], y - spot[1]) < spot[2] + margin) return false;
  return !t.scene.NearZone(x, y, margin + 4);
}

// Rejection sampling over the bounding box, with at most 30 tries per wanted item. A cramped
// target therefore gets fewer than count items rather than looping forever, and a count of 0
// places nothing. Since fn runs before the next candidate is tested, a spot it adds to taken
// already holds for the following item.
template <typename Fn>
void ScatterIn(sTargetPaint& t, int count, double margin, Fn fn) {
  sBox b = TargetBounds(t.target);
  for (int i = 0, tries = 0; i < count && tries < count * 30; ++tries) {
    double x = t.rng.Range(b.left, b.right), y = t.rng.Range(b.top, b.bottom);
    if (!Free(t, x, y, margin)) continue;
    fn(x, y);
    ++i;
  }
}

// The area of the bounding box, not of the shape: a disc of radius 50 counts as 10000, not about
// 7854. The item counts below are tuned to this larger figure.
double Area(const sLevelTarget& target) {
  sBox b = TargetBounds(target);
  return b.Width() * b.Height();
}

// The even-odd rule leaves the hole open where one outline lies inside another, whichever way they
// are wound. The winding rule is put back so that later fills are not affected.
void FillTarget(sTargetPaint& t, const sColour& colour, double alpha) {
  TargetPath(t.cr, t.target);
  cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetSource(t.cr, colour.WithAlpha(alpha));
  cairo_fill(t.cr);
  cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_WINDING);
}

// Leaves a cairo_save open: every caller must call cairo_restore once its details are drawn, or
// the clip would carry over to the next target.
void ClipTarget(sTargetPaint& t) {
  cairo_save(t.cr);
  TargetPath(t.cr, t.target);
  cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(t.cr);
  cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_WINDING);
}

// The stroke is centred on the outline, so half its width falls outside the target. Painters call
// this after lifting the clip, which would cut that outer half away. An inkWidth of 0 leaves out
// the dark line down the middle.
void StrokeRim(sTargetPaint& t, const sColour& colour, double width, double inkWidth) {
  TargetPath(t.cr, t.target);
  SetSource(t.cr, colour);
  cairo_set_line_width(t.cr, width);
  cairo_set_line_join(t.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(t.cr);
  if (inkWidth > 0) {
    TargetPath(t.cr, t.target);
    SetSource(t.cr, kLandInk.WithAlpha(0.8));
    cairo_set_line_width(t.cr, inkWidth);
    cairo_stroke(t.cr);
  }
}

// Points along the outline, `step` pixels apart, moved `inset` inwards.
template <typename Fn>
void AlongRim(sTargetPaint& t, double step, double inset, Fn fn) {
  // cairo_save does not cover the current path, so anything the caller has begun to build is lost
  // here; callers finish their own path first. The flat copy turns curves into line segments,
  // which leaves only moves, lines and closes to walk.
  cairo_t* cr = t.cr;
  cairo_save(cr);
  cairo_new_path(cr);
  TargetPath(cr, t.target);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
  double px = 0, py = 0, sx = 0, sy = 0, carry = 0;
  // An element's length counts its header and its points, so adding it reaches the next header,
  // and d[1] is the element's first point.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    double x = 0, y = 0;
    if (d->header.type == CAIRO_PATH_MOVE_TO) {
      // The start of the subpath is kept in sx and sy, because a close element carries no point of
      // its own and has to lead back there.
      px = sx = d[1].point.x;
      py = sy = d[1].point.y;
      continue;
    }
    if (d->header.type == CAIRO_PATH_LINE_TO) {
      x = d[1].point.x;
      y = d[1].point.y;
    } else if (d->header.type == CAIRO_PATH_CLOSE_PATH) {
      x = sx;
      y = sy;
    } else {
      continue;
    }
    double len = std::hypot(x - px, y - py);
    // carry is how far into this segment the next point lies, which keeps the spacing even round
    // corners. A segment of zero length skips the loop, so nothing is divided by a zero len.
    for (double s = carry; s < len; s += step) {
      double k = s / len, qx = px + (x - px) * k, qy = py + (y - py) * k;
      // Step inwards: try both normals, keep the one inside the shape.
      double nx = -(y - py) / len, ny = (x - px) / len;
      if (!TargetContains(t.target, qx + nx * inset, qy + ny * inset)) {
        nx = -nx;
        ny = -ny;
      }
      double ix = qx + nx * inset, iy = qy + ny * inset;
      // Where the shape is too thin for the inset, neither normal lands inside and the point is
      // dropped, as it is near a zone.
      if (TargetContains(t.target, ix, iy) && !t.scene.NearZone(ix, iy, 4)) fn(ix, iy);
    }
    // Passes on the distance still to go. With step 11, carry 0 and a segment of 25, points fall
    // at 0, 11 and 22; 3 px are left over, so carry becomes (0 + 11 - 3) mod 11 = 8.
    carry = std::fmod(carry + step - std::fmod(len, step), step);
    px = x;
    py = y;
  }
  cairo_path_destroy(path);
}

// A dark band with round bushes over it, about a fifth of them left out at random so the hedge
// looks uneven, then a sparse second walk for trees. It runs without the clip, so foliage may hang
// over the outline.
void Hedge(sTargetPaint& t) {
  StrokeRim(t, t.p.foliageDark, 5, 0);
  AlongRim(t, 11, 3, [&](double x, double y) {
    if (t.rng.Unit() < 0.8) {
      cairo_arc(t.cr, x, y, t.rng.Range(3, 5.5), 0, 2 * M_PI);
      SetSource(t.cr, t.p.foliage.Mix(t.p.foliageDark, t.rng.Range(0, 0.6)));
      cairo_fill(t.cr);
    }
  });
  AlongRim(t, 70, 6, [&](double x, double y) {
    if (t.rng.Unit() < 0.5) DrawTree(t.cr, x, y, t.rng.Range(7, 10), t.p, t.rng);
  });
}

// Stone 3 px wide over ink 5 px wide leaves 1 px of ink showing on each side; the small dots then
// break up the smooth band.
void StoneWall(sTargetPaint& t, const sColour& stone) {
  StrokeRim(t, kLandInk.WithAlpha(0.75), 5, 0);
  StrokeRim(t, stone, 3, 0);
  AlongRim(t, 5, 0.5, [&](double x, double y) {
    cairo_arc(t.cr, x, y, t.rng.Range(1.2, 2.2), 0, 2 * M_PI);
    SetSource(t.cr, stone.Mix(kLandInk, t.rng.Range(0.2, 0.5)));
    cairo_fill(t.cr);
  });
}

// Cuts the bounding box into strips of crop, or of stone or peat depending on the theme. The
// strips are plain rectangles and rely on the clip to take the target's outline.
void Fields(sTargetPaint& t) {
  const auto& p = t.p;
  bool charred = t.scene.style.block == eBlock::Lava;
  bool quarry = t.theme == "plateau", peat = t.theme == "marsh";
  std::vector<sColour> crops;
  if (charred)
    // Burnt stubble in warm ash tones, well above the dark cinder ground and its slate shadow, so
    // the fields read as targets before the start glow and after it.
    crops = {p.path.Mix(p.accent, 0.25), p.wall.Mix(p.roof, 0.3), p.roof.Mix(p.accent, 0.4),
             p.groundLight.Mix(p.accent, 0.2)};
  else if (quarry)
    crops = {p.rock.Mix(p.wall, 0.3), p.rock.Mix(kWhite, 0.15), p.path.Mix(p.rock, 0.5), p.rock};
  else if (peat)
    crops = {p.groundDark.Mix(p.roof, 0.5), p.roof.Mix(kLandInk, 0.35), p.groundMid, p.roof.Mix(p.groundDark, 0.2)};
  else
    crops = {p.accent.Mix(p.groundLight, 0.2), p.groundLight.Mix(p.foliage, 0.25), p.path.Mix(p.groundDark, 0.25),
             p.groundMid.Mix(p.accent, 0.3), p.accent.Mix(p.path, 0.4)};
  sBox b = TargetBounds(t.target);
  // With across set, the cuts advance along x and each strip spans the full height. The odds
  // favour cutting the longer side, 7 times in 10, which gives more and shorter strips.
  bool across = b.Width() > b.Height() ? t.rng.Unit() < 0.7 : t.rng.Unit() < 0.3;
  ClipTarget(t);
  double span = across ? b.Width() : b.Height();
  std::vector<double> cuts{0};
  while (cuts.back() < span) cuts.push_back(cuts.back() + t.rng.Range(36, 80));
  // The last cut lies at or past the end and is pulled back to it, so the strips cover the box
  // exactly. For a span of 100, cuts at 0, 60 and 118 become 0, 60 and 100; the last strip may be
  // narrower than 36.
  cuts.back() = span;
  int last = -1;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    int pick = t.rng.Below(int(crops.size()));
    // Moves on to the next crop when the draw repeats, so two neighbouring strips always take
    // different entries: with four crops, a second 3 becomes 0.
    if (pick == last) pick = (pick + 1) % int(crops.size());
    last = pick;
    sColour crop = crops[size_t(pick)];
    double a = cuts[i], e = cuts[i + 1];
    if (across)
      cairo_rectangle(t.cr, b.left + a, b.top, e - a, b.Height());
    else
      cairo_rectangle(t.cr, b.left, b.top + a, b.Width(), e - a);
    SetSource(t.cr, crop.WithAlpha(0.82));
    cairo_fill(t.cr);
    // Furrows (stone courses in a quarry) run along the strip.
    SetSource(t.cr, crop.Mix(kLandInk, 0.35).WithAlpha(quarry ? 0.55 : 0.3));
    cairo_set_line_width(t.cr, quarry ? 1.2 : 1.0);
    double gap = quarry ? 14 : 4.5;
    // Starting 2 px in and stopping 1 px short keeps the lines off the strip's borders. In a
    // quarry strip 40 px wide they fall at 2, 16 and 30.
    for (double s = a + 2; s < e - 1; s += gap) {
      if (across) {
        cairo_move_to(t.cr, b.left + s, b.top);
        cairo_line_to(t.cr, b.left + s, b.bottom);
      } else {
        cairo_move_to(t.cr, b.left, b.top + s);
        cairo_line_to(t.cr, b.right, b.top + s);
      }
    }
    cairo_stroke(t.cr);
    // Joints across the courses. Each strip draws its own start and gaps, so they do not run on
    // regularly from one strip to the next. They reuse the colour and line width set for the
    // courses.
    if (quarry)
      for (double s = (across ? b.top : b.left) + t.rng.Range(0, 20); s < (across ? b.bottom : b.right);
           s += t.rng.Range(16, 30)) {
        if (across) {
          cairo_move_to(t.cr, b.left + a, s);
          cairo_line_to(t.cr, b.left + e, s);
        } else {
          cairo_move_to(t.cr, s, b.top + a);
          cairo_line_to(t.cr, s, b.top + e);
        }
        cairo_stroke(t.cr);
      }
    // The strips' borders: ditches in the peat, balks elsewhere.
    if (i > 0) {
      // The border sits where a strip begins, so the first strip has none; the rim already closes
      // that side.
      if (across) {
        cairo_move_to(t.cr, b.left + a, b.top);
        cairo_line_to(t.cr, b.left + a, b.bottom);
      } else {
        cairo_move_to(t.cr, b.left, b.top + a);
        cairo_line_to(t.cr, b.right, b.top + a);
      }
      SetSource(t.cr, peat ? p.waterDeep : (quarry ? kLandInk.WithAlpha(0.7) : p.foliageDark.WithAlpha(0.8)));
      cairo_set_line_width(t.cr, peat ? 4 : 2.5);
      cairo_stroke(t.cr);
    }
  }
  if (charred)
    // Embers still glowing in the burnt stubble.
    ScatterIn(t, int(Area(t.target) / 700), 2, [&](double x, double y) {
      // A faint halo goes down first and the bright core over it. A box of 140 by 100 asks for
      // 14000 / 700 = 20 embers.
      double r = t.rng.Range(1.2, 2.6);
      cairo_arc(t.cr, x, y, r * 2.5, 0, 2 * M_PI);
      SetSource(t.cr, p.accent.WithAlpha(0.25));
      cairo_fill(t.cr);
      cairo_arc(t.cr, x, y, r, 0, 2 * M_PI);
      SetSource(t.cr, p.accent.Mix(sColour::Hex(0xFFE080), t.rng.Unit()));
      cairo_fill(t.cr);
    });
  else if (!quarry && !peat)
    ScatterIn(t, int(Area(t.target) / 9000) + 1, 10, [&](double x, double y) {
      cairo_arc(t.cr, x, y, 4, 0, 2 * M_PI);
      SetSource(t.cr, p.accent.Mix(p.path, 0.3));
      cairo_fill_preserve(t.cr);
      SetSource(t.cr, kLandInk.WithAlpha(0.6));
      cairo_set_line_width(t.cr, 0.9);
      cairo_stroke(t.cr);
    });
  cairo_restore(t.cr);
  // Drawn after the restore, so the full width of the wall or hedge covers the cut ends of the
  // strips.
  if (quarry || charred)
    StoneWall(t, p.rock);
  else
    Hedge(t);
}

// Each house records a radius of 0.45 of its width in taken, so later houses, and trees scattered
// afterwards, keep clear. At size 16 a house 24 wide holds 10.8, and the next needs a margin of
// 14.4, so their centres stay at least 25.2 apart.
void Houses(sTargetPaint& t, int count, double size, const sColour& roofBase) {
  const auto& p = t.p;
  sBox b = TargetBounds(t.target);
  double cx = b.CentreX(), cy = b.CentreY();
  ScatterIn(t, count, size * 0.9, [&](double x, double y) {
    // Houses face the middle of the settlement, as along its lanes.
    double angle = std::atan2(y - cy, x - cx) + M_PI / 2;
    // Snaps to steps of 45 degrees, then adds up to 0.12 radians, about 7 degrees, of wobble. A
    // house 30 px right of the middle and 10 px above it starts at about 72 degrees and snaps to
    // 90.
    angle = std::round(angle / (M_PI / 4)) * (M_PI / 4) + t.rng.Range(-0.12, 0.12);
    double w = size * t.rng.Range(1.0, 1.5), h = size * t.rng.Range(0.7, 0.9);
    DrawHouse(t.cr, x, y, w, h, angle, roofBase.Mix(p.wall, t.rng.Range(0, 0.25)), p.wall);
    t.taken.push_back({x, y, w * 0.45});
  });
}

// The order sets what covers what: lanes, yards, square, houses, trees. Lanes and yards are not
// entered in taken, so houses may stand over them, while the square and the houses are.
void Village(sTargetPaint& t) {
  const auto& p = t.p;
  bool stilts = t.theme == "marsh", monastery = t.scene.style.snowy, lair = t.theme == "lair";
  sColour ground = stilts ? p.water.Mix(p.groundMid, 0.35)
                          : monastery ? p.wall.Mix(p.groundMid, 0.3) : p.groundLight.Mix(p.path, 0.45);
  FillTarget(t, ground, 0.72);
  ClipTarget(t);
  sBox b = TargetBounds(t.target);
  // Lanes (boardwalks on stilts) crossing the settlement.
  for (int i = 0; i < 2; ++i) {
    // All four ends are drawn on both passes though each pass uses only two. Dropping the spare
    // draws would move everything placed after them.
    double y0 = t.rng.Range(b.top, b.bottom), y1 = t.rng.Range(b.top, b.bottom);
    double x0 = t.rng.Range(b.left, b.right), x1 = t.rng.Range(b.left, b.right);
    if (i == 0) {
      cairo_move_to(t.cr, b.left, y0);
      cairo_curve_to(t.cr, b.CentreX(), y0, b.CentreX(), y1, b.right, y1);
    } else {
      cairo_move_to(t.cr, x0, b.top);
      cairo_curve_to(t.cr, x0, b.CentreY(), x1, b.CentreY(), x1, b.bottom);
    }
    SetSource(t.cr, stilts ? p.roof.Mix(p.wall, 0.4) : p.path.Mix(kWhite, 0.15));
    cairo_set_line_width(t.cr, stilts ? 5 : 8);
    cairo_stroke(t.cr);
  }
  // Gardens and yards between the houses.
  ScatterIn(t, int(Area(t.target) / 2500), 8, [&](double x, double y) {
    cairo_rectangle(t.cr, x - 8, y - 6, 16, 12);
    SetSource(t.cr, (stilts ? p.groundMid : p.foliage.Mix(p.accent, 0.3)).WithAlpha(0.55));
    cairo_fill(t.cr);
  });
  // The village square with its well, unless the settlement rings a zone.
  if (t.inner.empty()) {
    double cx = b.CentreX(), cy = b.CentreY();
    // Entered before the houses are scattered. With a radius of 16 here and a house margin of
    // 14.4, no house of size 16 is centred within 30.4 px of the well.
    t.taken.push_back({cx, cy, 16});
    cairo_arc(t.cr, cx, cy, 16, 0, 2 * M_PI);
    SetSource(t.cr, p.path.Mix(kWhite, 0.25));
    cairo_fill(t.cr);
    cairo_arc(t.cr, cx, cy, 4.5, 0, 2 * M_PI);
    SetSource(t.cr, p.waterDeep);
    cairo_fill_preserve(t.cr);
    SetSource(t.cr, p.rock);
    cairo_set_line_width(t.cr, 2.2);
    cairo_stroke(t.cr);
  }
  sColour roof = lair ? p.wall.Mix(p.rock, 0.3) : p.roof;
  // The added 3 gives even a tiny settlement a few houses to try for; a box of 140 by 100 asks for
  // 10 + 3 = 13.
  Houses(t, int(Area(t.target) / 1400) + 3, monastery ? 20 : 16, roof);
  ScatterIn(t, int(Area(t.target) / 6000) + 1, 9, [&](double x, double y) {
    // A lair plants nothing here, though the scatter still uses up its draws.
    if (monastery)
      DrawPine(t.cr, x, y, 8, p, t.rng, true);
    else if (!lair)
      DrawTree(t.cr, x, y, 8, p, t.rng);
  });
  cairo_restore(t.cr);
  StoneWall(t, lair ? p.wall : p.wall.Mix(p.rock, 0.3));
}

// Garden and paddock are placed as fractions of the bounding box and cannot overlap: the garden
// takes 55 to 90 percent of the width and 20 to 55 of the height, the paddock 6 to 40 and 58 to
// 92. Neither is entered in taken, so houses may cover part of them.
void Farmyard(sTargetPaint& t) {
  const auto& p = t.p;
  FillTarget(t, p.path.Mix(p.groundLight, 0.35), 0.72);
  ClipTarget(t);
  sBox b = TargetBounds(t.target);
  // A kitchen garden in rows and the yard's haystacks.
  double gx = b.left + b.Width() * 0.55, gy = b.top + b.Height() * 0.2;
  cairo_rectangle(t.cr, gx, gy, b.Width() * 0.35, b.Height() * 0.35);
  SetSource(t.cr, p.groundMid.Mix(p.foliage, 0.4));
  cairo_fill(t.cr);
  SetSource(t.cr, p.foliageDark.WithAlpha(0.6));
  cairo_set_line_width(t.cr, 2);
  for (double y = gy + 4; y < gy + b.Height() * 0.35; y += 7) {
    cairo_move_to(t.cr, gx + 3, y);
    cairo_line_to(t.cr, gx + b.Width() * 0.35 - 3, y);
  }
  cairo_stroke(t.cr);
  ScatterIn(t, 4, 10, [&](double x, double y) {
    CastShadow(t.cr, x, y, 8, 8, 0.4);
    cairo_arc(t.cr, x, y, 7, 0, 2 * M_PI);
    SetSource(t.cr, p.accent);
    cairo_fill_preserve(t.cr);
    SetSource(t.cr, kLandInk.WithAlpha(0.7));
    cairo_set_line_width(t.cr, 1);
    cairo_stroke(t.cr);
  });
  // A paddock with its flock in the yard's lower left.
  double px = b.left + b.Width() * 0.06, py = b.top + b.Height() * 0.58;
  double pw = b.Width() * 0.34, ph = b.Height() * 0.34;
  cairo_rectangle(t.cr, px, py, pw, ph);
  SetSource(t.cr, p.groundLight.Mix(p.foliage, 0.2).WithAlpha(0.8));
  cairo_fill_preserve(t.cr);
  SetSource(t.cr, p.roof.Mix(p.wall, 0.3));
  cairo_set_line_width(t.cr, 1.6);
  cairo_stroke(t.cr);
  // The flock is placed directly within the paddock's rectangle, inset so that the animals stand
  // off its fence, and not through ScatterIn.
  for (int i = 0; i < 5; ++i) DrawSheep(t.cr, t.rng.Range(px + 6, px + pw - 6), t.rng.Range(py + 5, py + ph - 5));
  Houses(t, 5, 26, p.roof);
  ScatterIn(t, 3, 10, [&](double x, double y) { DrawTree(t.cr, x, y, 10, p, t.rng); });
  cairo_restore(t.cr);
  StrokeRim(t, p.roof.Mix(p.wall, 0.5), 3, 1.2);
}

// One field of grazing, split by inner walls when it is large enough, with a single hut among the
// sheep.
void Pens(sTargetPaint& t) {
  const auto& p = t.p;
  // Grazed pasture, greener than the open land around the folds.
  FillTarget(t, p.foliage.Mix(p.groundLight, 0.45), 0.7);
  ClipTarget(t);
  sBox b = TargetBounds(t.target);
  // A box 150 wide and 100 high gets two columns and one row, so a single wall runs down its
  // middle. With one column and one row the loops below draw nothing.
  int cols = b.Width() > 140 ? 2 : 1, rows = b.Height() > 120 ? 2 : 1;
  SetSource(t.cr, p.wall.Mix(p.rock, 0.5));
  cairo_set_line_width(t.cr, 3);
  for (int i = 1; i < cols; ++i) {
    cairo_move_to(t.cr, b.left + b.Width() * i / cols, b.top);
    cairo_line_to(t.cr, b.left + b.Width() * i / cols, b.bottom);
  }
  for (int i = 1; i < rows; ++i) {
    cairo_move_to(t.cr, b.left, b.top + b.Height() * i / rows);
    cairo_line_to(t.cr, b.right, b.top + b.Height() * i / rows);
  }
  cairo_stroke(t.cr);
  ScatterIn(t, int(Area(t.target) / 700), 6, [&](double x, double y) { DrawSheep(t.cr, x, y); });
  Houses(t, 1, 16, p.roof);
  cairo_restore(t.cr);
  StoneWall(t, p.wall.Mix(p.rock, 0.5));
}

// Covers open water and ice, each with its own colours and details. Rectangles shade from top to
// bottom and all other shapes outwards from a point near the middle; beach and surf appear only on
// a rectangle without ice.
void Water(sTargetPaint& t, bool ice) {
  const auto& p = t.p;
  sBox b = TargetBounds(t.target);
  bool rect = t.target.shape == eLevelTargetShape::Rect;
  sColour shallow = ice ? p.water.Mix(kWhite, 0.45) : p.water.Mix(kWhite, 0.1);
  sColour deep = ice ? p.water : p.waterDeep;
  ClipTarget(t);
  cairo_pattern_t* g;
  if (rect) {
    // A cove: the water deepens away from its beach along the top.
    g = cairo_pattern_create_linear(0, b.top, 0, b.bottom);
  } else {
    double r = std::max(b.Width(), b.Height()) / 2;
    // The bright start is moved up and left, towards the light. For a disc of radius 50 it is a
    // circle of radius 5 centred 10 px left of and above the middle.
    g = cairo_pattern_create_radial(b.CentreX() - r * 0.2, b.CentreY() - r * 0.2, r * 0.1, b.CentreX(),
                                    b.CentreY(), r);
  }
  cairo_pattern_add_color_stop_rgb(g, 0, shallow.r, shallow.g, shallow.b);
  cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
  cairo_set_source(t.cr, g);
  // cairo_set_source takes its own reference, so the pattern can be released before it is painted
  // with. Ring and Sigil do the same.
  cairo_pattern_destroy(g);
  // cairo_paint covers everything the clip allows, so without ClipTarget it would flood the whole
  // canvas.
  cairo_paint(t.cr);
  if (rect && !ice) {
    // The beach is 16 px plus 12 percent of the height, so 28 px on a cove 100 px high. The surf
    // line below uses the same expression and must change with it.
    cairo_rectangle(t.cr, b.left, b.top, b.Width(), 16 + b.Height() * 0.12);
    SetSource(t.cr, p.accent.Mix(kWhite, 0.2));
    cairo_fill(t.cr);
    cairo_move_to(t.cr, b.left, b.top + 16 + b.Height() * 0.12);
    for (double x = b.left; x <= b.right; x += 12)
      cairo_line_to(t.cr, x, b.top + 16 + b.Height() * 0.12 + (int(x / 12) % 2 ? 3 : -2));
    SetSource(t.cr, kWhite.WithAlpha(0.8));
    cairo_set_line_width(t.cr, 2);
    cairo_stroke(t.cr);
  }
  if (ice) {
    // Light glancing off the ice from the top left, then its cracks.
    for (int i = 0; i < 5; ++i) {
      double x = t.rng.Range(b.left, b.right), y = t.rng.Range(b.top, b.bottom);
      cairo_move_to(t.cr, x, y);
      cairo_line_to(t.cr, x + 40, y + 40);
      SetSource(t.cr, kWhite.WithAlpha(0.35));
      cairo_set_line_width(t.cr, t.rng.Range(3, 8));
      cairo_stroke(t.cr);
    }
    SetSource(t.cr, p.waterDeep.WithAlpha(0.55));
    cairo_set_line_width(t.cr, 1);
    // All nine cracks gather in one path and are stroked together; each wanders four steps of at
    // most 25 px either way on each axis.
    for (int i = 0; i < 9; ++i) {
      double x = t.rng.Range(b.left, b.right), y = t.rng.Range(b.top, b.bottom);
      cairo_move_to(t.cr, x, y);
      for (int k = 0; k < 4; ++k) {
        x += t.rng.Range(-25, 25);
        y += t.rng.Range(-25, 25);
        cairo_line_to(t.cr, x, y);
      }
    }
    cairo_stroke(t.cr);
  } else {
    ScatterIn(t, int(Area(t.target) / 1800), 5, [&](double x, double y) {
      cairo_move_to(t.cr, x - 6, y);
      cairo_curve_to(t.cr, x - 2, y - 3, x + 2, y - 3, x + 6, y);
      SetSource(t.cr, kWhite.WithAlpha(0.35));
      cairo_set_line_width(t.cr, 1.2);
      cairo_stroke(t.cr);
    });
    if (!rect)
      ScatterIn(t, int(Area(t.target) / 3000) + 2, 10, [&](double x, double y) {
        // The arc stops 0.4 radians short of a full turn at each end, and the line to the centre
        // cuts the notch of a lily pad, opening to the right.
        cairo_arc(t.cr, x, y, 3.5, 0.4, 2 * M_PI - 0.4);
        cairo_line_to(t.cr, x, y);
        SetSource(t.cr, p.foliage.Mix(p.groundLight, 0.4));
        cairo_fill(t.cr);
      });
  }
  cairo_restore(t.cr);
  // The shore: sand or snow, then the ink line of the water's edge.
  StrokeRim(t, ice ? kWhite : p.path.Mix(p.groundLight, 0.3), 7, 2);
  // Reeds grow after the clip is lifted, so they can lean over the shore. Ice and coves get none.
  if (!ice && !rect) AlongRim(t, 16, 5, [&](double x, double y) { DrawReeds(t.cr, x, y, 6, p.foliage); });
}

// One layout in three dresses: fiery in lava worlds, a fort in two themes, otherwise plain
// standing stones. The radius comes from the shorter side of the box, so the circles fit within
// it.
void Ring(sTargetPaint& t) {
  const auto& p = t.p;
  bool fiery = t.scene.style.block == eBlock::Lava;
  bool fort = t.theme == "hills" || t.theme == "plateau";
  sBox b = TargetBounds(t.target);
  double cx = b.CentreX(), cy = b.CentreY(), r = std::min(b.Width(), b.Height()) / 2;
  // A fiery shrine's apron is warm, beaten earth: on the cinder ground a dark one would not read as
  // land to take.
  sColour apron = fiery ? p.roof.Mix(p.accent, 0.35)
                        : fort ? p.groundLight.Mix(p.accent, 0.25) : p.groundLight.Mix(p.wall, 0.25);
  FillTarget(t, apron, fiery ? 0.6 : 0.45);
  ClipTarget(t);
  // Trodden lighter towards the middle, with a worn track round the ring.
  cairo_pattern_t* worn = cairo_pattern_create_radial(cx - r * 0.15, cy - r * 0.15, 0, cx, cy, r);
  sColour mid = apron.Mix(kWhite, 0.2);
  cairo_pattern_add_color_stop_rgba(worn, 0, mid.r, mid.g, mid.b, 0.5);
  cairo_pattern_add_color_stop_rgba(worn, 1, apron.r, apron.g, apron.b, 0.1);
  cairo_set_source(t.cr, worn);
  cairo_pattern_destroy(worn);
  cairo_paint(t.cr);
  if (!fiery) {
    cairo_arc(t.cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    SetSource(t.cr, p.path.WithAlpha(0.6));
    cairo_set_line_width(t.cr, std::max(3.0, r * 0.05));
    cairo_stroke(t.cr);
  }
  // Paving rings or an earthwork ditch.
  for (double k = 0.35; k < 0.95; k += fort ? 0.3 : 0.14) {
    cairo_arc(t.cr, cx, cy, r * k, 0, 2 * M_PI);
    SetSource(t.cr, (fiery ? p.accent : fort ? p.groundDark : p.wall.Mix(kLandInk, 0.3)).WithAlpha(fiery ? 0.35 : 0.45));
    cairo_set_line_width(t.cr, fort ? 6 : 1.2);
    cairo_stroke(t.cr);
  }
  if (fiery)
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      cairo_move_to(t.cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
      cairo_line_to(t.cr, cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92);
      SetSource(t.cr, p.accent.Mix(sColour::Hex(0xFFD070), 0.4).WithAlpha(0.55));
      cairo_set_line_width(t.cr, 1.6);
      cairo_stroke(t.cr);
    }
  cairo_restore(t.cr);
  // Standing stones (pillars by a shrine, a palisade on a fort) on a circle.
  int stones = std::max(7, int(r / 9));
  // The size follows the radius within limits. For r = 90 there are 10 stones on a circle of 72
  // and the size is held at 7; for r = 50 the minimum of 7 stones applies, on a circle of 40, at
  // size 5.
  double rr = r * 0.8, size = std::clamp(r / 10, 4.5, 7.0);
  for (int i = 0; i < stones; ++i) {
    double a = 2 * M_PI * i / stones + 0.2;
    double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
    // A stone that does not fit is left out and not moved, so the others keep their even spacing
    // and a gap shows where a zone lies.
    if (!Free(t, x, y, 5)) continue;
    if (fiery) {
      DrawStandingStone(t.cr, x, y, size * 0.9, p.rock, kLandInk);
      cairo_arc(t.cr, x, y - 1, 2, 0, 2 * M_PI);
      SetSource(t.cr, sColour::Hex(0xFFC850));
      cairo_fill(t.cr);
    } else if (fort) {
      DrawRock(t.cr, x, y, size, p.rock, p.rockDark, t.rng);
    } else {
      DrawStandingStone(t.cr, x, y, size, p.rock, p.rockDark);
    }
  }
  // With nothing inside, the ring's heart holds a cairn or an altar stone.
  if (t.inner.empty()) {
    if (fiery) {
      cairo_arc(t.cr, cx, cy, r * 0.22, 0, 2 * M_PI);
      SetSource(t.cr, sColour::Hex(0xFFB040));
      cairo_fill(t.cr);
    }
    // The rock grows with the ring up to a radius of 70, where r * 0.2 reaches the cap of 14.
    DrawRock(t.cr, cx, cy, std::min(14.0, r * 0.2), p.rock, p.rockDark, t.rng, t.scene.style.snowy);
  }
  if (!fiery && !fort)
    ScatterIn(t, int(Area(t.target) / 5000), 8, [&](double x, double y) { DrawTuft(t.cr, x, y, 4, p.foliage); });
  StrokeRim(t, fiery ? p.rockDark : fort ? p.groundDark : p.wall.Mix(p.rock, 0.4), 4, 1.4);
}

// Flowers, stumps and logs go down in that order and are not entered in taken, so a later one may
// overlap an earlier one. The pines come last, without the clip, and can overhang the edge.
void Clearing(sTargetPaint& t) {
  const auto& p = t.p;
  FillTarget(t, p.groundLight.Mix(p.accent, 0.35), 0.65);
  ClipTarget(t);
  ScatterIn(t, int(Area(t.target) / 250), 2, [&](double x, double y) {
    cairo_arc(t.cr, x, y, 1.3, 0, 2 * M_PI);
    SetSource(t.cr, (t.rng.Unit() < 0.5 ? p.accent : p.wall).Mix(kWhite, 0.3));
    cairo_fill(t.cr);
  });
  ScatterIn(t, int(Area(t.target) / 2500) + 2, 6, [&](double x, double y) {
    CastShadow(t.cr, x, y, 5, 5, 0.4);
    cairo_arc(t.cr, x, y, 4, 0, 2 * M_PI);
    SetSource(t.cr, p.wall.Mix(p.roof, 0.3));
    cairo_fill_preserve(t.cr);
    SetSource(t.cr, p.roof.Mix(kLandInk, 0.4));
    cairo_set_line_width(t.cr, 1);
    cairo_stroke(t.cr);
  });
  // Stacked logs by the woodcutters' path.
  ScatterIn(t, 3, 14, [&](double x, double y) {
    // Four logs lie 4 px apart and are 3.5 thick, leaving a thin gap between them; odd ones are a
    // shade lighter so the stack reads as separate logs.
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(t.cr, x - 12, y - 8 + i * 4, 24, 3.5);
      SetSource(t.cr, p.roof.Mix(p.wall, 0.2 * (i % 2)));
      cairo_fill_preserve(t.cr);
      SetSource(t.cr, kLandInk.WithAlpha(0.6));
      cairo_set_line_width(t.cr, 0.7);
      cairo_stroke(t.cr);
    }
  });
  cairo_restore(t.cr);
  StrokeRim(t, p.foliageDark, 4, 0);
  AlongRim(t, 16, 5, [&](double x, double y) {
    if (t.rng.Unit() < 0.6) DrawPine(t.cr, x, y, t.rng.Range(6, 9), p, t.rng, false);
  });
}

void Sigil(sTargetPaint& t) {
  const auto& p = t.p;
  FillTarget(t, p.waterDeep.Mix(p.groundDark, 0.3), 0.9);
  ClipTarget(t);
  sBox b = TargetBounds(t.target);
  double r = std::max(b.Width(), b.Height()) / 2;
  cairo_pattern_t* g = cairo_pattern_create_radial(b.CentreX(), b.CentreY(), 0, b.CentreX(), b.CentreY(), r);
  cairo_pattern_add_color_stop_rgba(g, 0, p.water.r, p.water.g, p.water.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, p.water.r, p.water.g, p.water.b, 0.1);
  cairo_set_source(t.cr, g);
  cairo_pattern_destroy(g);
  cairo_paint(t.cr);
  // Carved runes along the band.
  AlongRim(t, 22, 10, [&](double x, double y) {
    cairo_move_to(t.cr, x - 3, y - 4);
    cairo_line_to(t.cr, x + 3, y + 4);
    cairo_move_to(t.cr, x + 3, y - 4);
    cairo_line_to(t.cr, x, y);
    SetSource(t.cr, p.accent.Mix(kWhite, 0.3));
    cairo_set_line_width(t.cr, 1.4);
    cairo_stroke(t.cr);
  });
  cairo_restore(t.cr);
  // The wide stroke at half strength makes a halo round the thin bright one, so it has to come
  // first.
  StrokeRim(t, p.accent.WithAlpha(0.5), 7, 0);
  StrokeRim(t, p.accent.Mix(kWhite, 0.35), 2.5, 0);
}

// Coins are scattered with margin 0, so only their centres need to lie inside. They heap over one
// another and the clip trims those at the edge. A box of 90 by 50 asks for 50 coins and 4 gems,
// the gems drawn last so that no coin hides them.
void Treasure(sTargetPaint& t) {
  const auto& p = t.p;
  FillTarget(t, p.accent.Mix(p.roof, 0.25), 0.95);
  ClipTarget(t);
  ScatterIn(t, int(Area(t.target) / 90), 0, [&](double x, double y) {
    double r = t.rng.Range(2.5, 4.5);
    cairo_arc(t.cr, x, y, r, 0, 2 * M_PI);
    SetSource(t.cr, p.accent.Mix(kWhite, t.rng.Range(0, 0.5)));
    cairo_fill_preserve(t.cr);
    SetSource(t.cr, p.roof.Mix(kLandInk, 0.3).WithAlpha(0.7));
    cairo_set_line_width(t.cr, 0.8);
    cairo_stroke(t.cr);
  });
  ScatterIn(t, int(Area(t.target) / 1500) + 1, 4, [&](double x, double y) {
    static const uint32_t gems[] = {0x3F7FD0, 0x3FA060, 0xA050C0, 0xF0F0F0};
    // The bound of the draw must match the length of the gems table.
    sColour gem = sColour::Hex(gems[t.rng.Below(4)]);
    cairo_move_to(t.cr, x, y - 4);
    cairo_line_to(t.cr, x + 3, y);
    cairo_line_to(t.cr, x, y + 4);
    cairo_line_to(t.cr, x - 3, y);
    cairo_close_path(t.cr);
    SetSource(t.cr, gem);
    cairo_fill(t.cr);
  });
  cairo_restore(t.cr);
  StrokeRim(t, p.roof.Mix(kLandInk, 0.2), 3, 1);
}

// indexInShape is how many targets of the same shape come earlier in the source, so the first,
// second and later ones can look different within one theme.
eMotif MotifFor(const sScene& scene, const sLevelTarget& target, int indexInShape) {
  const sThemeStyle& s = scene.style;
  switch (target.shape) {
    // Clamped to the last entry: the third rectangle and all after it share entry 2.
    case eLevelTargetShape::Rect: return s.rects[std::min(indexInShape, 2)];
    case eLevelTargetShape::Disc:
      // The tutorial's well and similar small discs are ponds whatever the world.
      if (target.values[2] < 25 && s.block != eBlock::Stone) return eMotif::Water;
      return s.discs[std::min(indexInShape, 2)];
    case eLevelTargetShape::Polygon: return s.polygons[std::min(indexInShape, 1)];
    case eLevelTargetShape::Ring: return s.rings;
  }
  // Reached only by a shape value that the switch does not name.
  return eMotif::Fields;
}

}  // namespace

// Targets are painted in source order, so where two overlap the later one covers the earlier.
void PaintTargets(cairo_t* cr, const sScene& scene) {
  // Indexed by the shape's numeric value, so it needs one slot for every shape; a new shape would
  // need a longer array.
  int perShape[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < scene.source.targets.size(); ++i) {
    const sLevelTarget& target = scene.source.targets[i];
    // The seed depends on the target's position in the list. Changing one target's painter leaves
    // the others' sequences alone, but inserting a target reseeds those after it.
    cRandom rng(scene.SeedFor(100 + i));
    sTargetPaint t{cr, scene, target, rng, scene.palette, scene.source.theme, {}, {}};
    for (const auto& list : scene.source.record.zones)
      for (const sLevelPolygon& zone : list)
        if (scene.ZoneInside(target, zone)) t.inner.push_back(&zone);
    // The count goes up even if the motif is replaced below, so a swap does not shift the motifs
    // of later targets of that shape.
    eMotif motif = MotifFor(scene, target, perShape[int(target.shape)]++);
    // A disc built around a zone becomes a ring of life around it.
    if (!t.inner.empty() && motif == eMotif::Water) motif = eMotif::Ring;
    switch (motif) {
      case eMotif::Fields: Fields(t); break;
      case eMotif::Farmyard: Farmyard(t); break;
      case eMotif::Village: Village(t); break;
      case eMotif::Pens: Pens(t); break;
      case eMotif::Water: Water(t, false); break;
      case eMotif::Ice: Water(t, true); break;
      case eMotif::Ring: Ring(t); break;
      case eMotif::Clearing: Clearing(t); break;
      case eMotif::Sigil: Sigil(t); break;
      case eMotif::Treasure: Treasure(t); break;
    }
  }
}

}  // namespace levelart
