#include "tools/levelart/level_painting.h"

#include "tools/contentgen/palette.h"
#include "tools/contentgen/random.h"
#include "tools/levelart/companion.h"
#include "tools/levelart/ground.h"
#include "tools/levelart/lanes.h"
#include "tools/levelart/motifs.h"
#include "tools/levelart/scatter.h"
#include "tools/levelart/scene.h"
#include "tools/levelart/stamps.h"
#include "tools/levelart/zones.h"

#include <cairo.h>

#include <cmath>

namespace levelart {

using contentgen::SetSource;

namespace {

// The training field is fenced along the lines the lessons cut it into, and
// the bottom-left lesson's wall block stands where the script raises it.
void PaintTrainingFences(cairo_t* cr, const sScene& scene) {
  const auto& p = scene.palette;
  auto fence = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetSource(cr, kLandInk.WithAlpha(0.7));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetSource(cr, p.roof.Mix(p.wall, 0.35));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    double len = std::hypot(x1 - x0, y1 - y0);
    for (double s = 0; s <= len; s += 18) {
      double x = x0 + (x1 - x0) * s / len, y = y0 + (y1 - y0) * s / len;
      cairo_rectangle(cr, x - 2, y - 2, 4, 4);
      SetSource(cr, p.roof.Mix(kLandInk, 0.3));
      cairo_fill(cr);
    }
  };
  fence(kFieldLeft, 186, kFieldRight, 186);
  fence(650, 186, 650, kFieldBottom);
  fence(kFieldLeft, 474, kFieldRight, 474);
  cairo_rectangle(cr, 500, 490, 20, 134);
  SetSource(cr, p.rock);
  cairo_fill_preserve(cr);
  SetSource(cr, kLandInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double y = 496; y < 624; y += 9) {
    cairo_move_to(cr, 500, y);
    cairo_line_to(cr, 520, y);
  }
  SetSource(cr, p.rockDark.WithAlpha(0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Halls of stone (the pentagram's chamber, the maze) are paved: flagstones
// in courses, each course's joints offset from the last.
void PaintFlagstones(cairo_t* cr, const sScene& scene) {
  contentgen::cRandom rng(scene.SeedFor(50));
  SetSource(cr, kLandInk.WithAlpha(0.28));
  cairo_set_line_width(cr, 1.2);
  for (double y = kFieldTop; y < kFieldBottom; y += 46) {
    cairo_move_to(cr, kFieldLeft, y);
    cairo_line_to(cr, kFieldRight, y);
    for (double x = kFieldLeft + rng.Range(0, 40); x < kFieldRight; x += rng.Range(50, 80)) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 46);
    }
  }
  cairo_stroke(cr);
}

void SetTargetAlpha(contentgen::cPicture& picture, const sLevelSource& source) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      bool field = x >= kFieldLeft && x < kFieldRight && y >= kFieldTop && y < kFieldBottom;
      bool target = false;
      if (field)
        for (const sLevelTarget& t : source.targets) target = target || TargetContains(t, x + 0.5, y + 0.5);
      picture.At(x, y).a = (!field || target) ? 255 : 0;
    }
}

// Beyond the field the land is never taken: the band of it the HUD shows round the outer wall
// wears the companion's shadow, so it reads as the field's uncaptured land and not as a strip
// already won.
void ShadeOutsideField(contentgen::cPicture& picture, const contentgen::cPicture& companion) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (!(x >= kFieldLeft && x < kFieldRight && y >= kFieldTop && y < kFieldBottom))
        picture.At(x, y) = companion.At(x, y);
}

}  // namespace

sLevelPictures PaintLevel(const sLevelSource& source) {
  sScene scene{source, contentgen::TerrainPalette(source.theme), ThemeStyle(source.theme), source.seed, {}, {}};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCanvas, kCanvas);
  PaintGround(surface, scene);
  cairo_t* cr = cairo_create(surface);
  PaintStreams(cr, scene);
  PaintRoads(cr, scene);
  if (source.theme == "training") PaintTrainingFences(cr, scene);
  if (scene.style.block == eBlock::Stone) PaintFlagstones(cr, scene);
  PaintScatter(cr, scene);
  PaintTargets(cr, scene);
  PaintZones(cr, scene);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  contentgen::cPicture picture = contentgen::PictureFromSurface(surface);
  cairo_surface_destroy(surface);
  contentgen::cPicture companion = MakeCompanion(picture, scene.SeedFor(40));
  ShadeOutsideField(picture, companion);
  SetTargetAlpha(picture, source);
  return {std::move(picture), std::move(companion)};
}

}  // namespace levelart
