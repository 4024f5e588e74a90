/*
 * Generates textures by computing a shade for every pixel. Each material seeds two noise fields
 * from one name, combines them into a blend factor between a dark and a light palette colour, and
 * hands that function to a shared loop that fills a new surface. The remaining helpers put such a
 * surface into a path and tint the rim of an area.
 */
#include "tools/contentgen/materials.h"

#include "tools/contentgen/noise.h"
#include "tools/contentgen/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace contentgen {

namespace {

uint32_t Pack(const sColour& c) {
  auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

template <typename Shade>
cairo_surface_t* Make(int width, int height, Shade shade) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride, since Cairo may pad them beyond width * 4 bytes.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = Pack(shade(x, y));
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Eases from 0 at edge0 to 1 at edge1 with a flat slope at both ends; the edges must differ, as
// their distance is the divisor.
double Smooth(double edge0, double edge1, double v) {
  double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

cairo_surface_t* MakeParchment(int width, int height, std::string_view seedName) {
  cNoise mottle(SeedFromName(seedName));
  // Flipping bits of the same seed gives a second, different field that is still repeatable from
  // the name.
  cNoise fibre(SeedFromName(seedName) ^ 0x5bd1e995u);
  return Make(width, height, [&](int x, int y) {
    double large = mottle.Fractal(x / 220.0, y / 220.0, 5, 0.55);
    // A small divisor for x and a large one for y stretch the noise into fibres running down the
    // sheet.
    double fibres = fibre.Fractal(x / 3.0, y / 26.0, 2) - 0.5;
    double grain = fibre.Sample(x * 0.9, y * 0.9) - 0.5;
    // Tea-coloured stains where the large noise peaks.
    double stain = Smooth(0.62, 0.78, mottle.Fractal(x / 90.0 + 50, y / 90.0, 3));
    // The noise is centred on zero, so 0.58 is the base tone; large at 0.7 alone lifts it to 0.70.
    double t = std::clamp(0.58 + 0.6 * (large - 0.5) + 0.12 * fibres + 0.07 * grain, 0.0, 1.0);
    sColour c = palette::kParchmentDark.Mix(palette::kParchmentLight, t);
    return c.Mix(palette::kParchmentBurnt, 0.07 * stain);
  });
}

cairo_surface_t* MakeWood(int width, int height, std::string_view seedName) {
  cNoise warp(SeedFromName(seedName));
  cNoise fine(SeedFromName(seedName) ^ 0x27d4eb2fu);
  return Make(width, height, [&](int x, int y) {
    // Growth rings bent by slow noise, then fine fibre streaks along x.
    double bend = 28 * warp.Fractal(x / 260.0, y / 70.0, 3);
    // At 0.42 radians per pixel the rings lie about 15 pixels apart before the noise bends them.
    double rings = 0.5 + 0.5 * std::sin((y + bend) * 0.42 + 6 * warp.Sample(x / 500.0, y / 30.0));
    double streak = fine.Fractal(x / 40.0, y / 1.6, 3);
    double t = std::clamp(0.25 + 0.35 * rings * rings + 0.45 * (streak - 0.5) + 0.2 * (warp.Sample(x / 120.0, y / 40.0) - 0.5),
                          0.0, 1.0);
    return palette::kWoodDark.Mix(palette::kWoodLight, t);
  });
}

cairo_surface_t* MakeLeather(int width, int height, std::string_view seedName) {
  cNoise pebble(SeedFromName(seedName));
  cNoise mottle(SeedFromName(seedName) ^ 0x165667b1u);
  return Make(width, height, [&](int x, int y) {
    // Pebbled grain: the crease network is where the fine noise crosses 0.5.
    double p = pebble.Fractal(x / 3.5, y / 3.5, 2);
    // The crease is 1 where p is exactly 0.5 and fades to 0 once p is 0.09 away.
    double crease = 1 - Smooth(0.0, 0.09, std::fabs(p - 0.5));
    double m = mottle.Fractal(x / 80.0, y / 80.0, 4);
    double t = std::clamp(0.25 + 0.8 * (m - 0.5) + 0.25 * (p - 0.5) - 0.25 * crease, 0.0, 1.0);
    return palette::kLeatherDark.Mix(palette::kLeather, t);
  });
}

void FillWithMaterial(cairo_t* cr, cairo_surface_t* material, double x, double y) {
  cairo_save(cr);
  cairo_set_source_surface(cr, material, x, y);
  cairo_fill(cr);
  cairo_restore(cr);
}

void AgeEdges(cairo_t* cr, double x, double y, double w, double h, double depth, const sColour& edge) {
  struct sSide {
    double x0, y0, x1, y1;
  };
  // Each gradient runs inwards from one side. It varies along one axis only, so the other
  // coordinate can stay 0.
  const sSide sides[] = {{x, 0, x + depth, 0}, {x + w, 0, x + w - depth, 0}, {0, y, 0, y + depth}, {0, y + h, 0, y + h - depth}};
  for (const sSide& s : sides) {
    cairo_pattern_t* p = cairo_pattern_create_linear(s.x0, s.y0, s.x1, s.y1);
    cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, edge.a);
    // Fades the alpha alone. Past this stop the paint stays transparent, while corners get two
    // sides' tint and come out stronger.
    cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, 0);
    cairo_save(cr);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
  }
}

}  // namespace contentgen
