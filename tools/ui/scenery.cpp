/*
 * Paints the layers of a landscape straight onto the caller's cairo context, each over what is
 * already there, so callers work from the sky forwards. The layers that need chance take a seed
 * name, and the same name and sizes give the same shapes again. DrawGlow also serves the stars and
 * the castle windows. Apart from DrawCastle, which saves and restores the context, the functions
 * leave their last source set, and they expect no unfinished path on entry.
 */
#include "tools/ui/scenery.h"

#include "tools/contentgen/effects.h"
#include "tools/contentgen/noise.h"
#include "tools/contentgen/random.h"

#include <algorithm>
#include <cmath>

namespace ui {

using namespace contentgen;

// Stops are given in pixels and divided by h, as cairo wants offsets from 0 to 1: y 120 of 768
// becomes 0.156. Below the last stop its colour carries on to the bottom.
void DrawSky(cairo_t* cr, double w, double h, const std::vector<sSkyStop>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  for (const sSkyStop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.y / h, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawStars(cairo_t* cr, double w, double h, int count, std::string_view seedName) {
  cRandom random(seedName);
  for (int i = 0; i < count; ++i) {
    // The power crowds stars towards the top: a draw of 0.5 lands at 0.33 of the height. The fade
    // then dims them to nothing at h.
    double x = random.Range(0, w), y = h * std::pow(random.Unit(), 1.6);
    double fade = 1 - y / h;
    double r = random.Range(0.4, 1.3);
    cairo_arc(cr, x, y, r, 0, 6.2832);
    cairo_set_source_rgba(cr, 1, 0.96, 0.85, fade * random.Range(0.35, 0.95));
    cairo_fill(cr);
    if (r > 1.15) DrawGlow(cr, x, y, 4, sColour{1, 0.95, 0.8, 0.35 * fade});
  }
}

// The alpha falls to 45 % at 0.4 of the radius and to zero at the rim, so the disc shows no edge.
void DrawGlow(cairo_t* cr, double cx, double cy, double r, const sColour& colour) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(p, 0.4, colour.r, colour.g, colour.b, colour.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 6.2832);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawRange(cairo_t* cr, double w, double baseY, double amplitude, double roughness, double bottom,
               const sColour& colour, std::string_view seedName) {
  cNoise noise(SeedFromName(seedName));
  cairo_new_path(cr);
  cairo_move_to(cr, -2, bottom);
  // The outline starts and ends 2 px outside the picture, which keeps its soft side edges out of
  // view.
  for (double x = -2; x <= w + 2; x += 2) {
    double n = noise.Fractal(x / roughness, 0.5, 5, 0.5);
    // Sharpen the peaks a little so they read as mountains, not dunes.
    double ridge = 1 - std::fabs(2 * noise.Fractal(x / (roughness * 0.6), 7.5, 3) - 1);
    // Larger sums rise higher, since y grows downwards. With n = 0.5, ridge = 1 and amplitude 40
    // the point is 40 * 0.225 = 9 px above baseY.
    cairo_line_to(cr, x, baseY - amplitude * (0.75 * n + 0.35 * ridge - 0.5));
  }
  cairo_line_to(cr, w + 2, bottom);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
}

void DrawClouds(cairo_t* cr, double w, double y0, double y1, const sColour& light, std::string_view seedName) {
  int width = int(w), height = int(y1 - y0);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(s);
  cNoise noise(SeedFromName(seedName));
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    // Rows are found by stride, because cairo may pad them beyond width * 4 bytes.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    // Zero at the top, one halfway down and close to zero at the bottom, so the band has no hard
    // edge.
    double band = std::sin(3.14159 * y / height);
    for (int x = 0; x < width; ++x) {
      // Long, thin streaks: noise stretched along x.
      double n = noise.Fractal(x / 260.0, y / 22.0, 5);
      // Noise up to 0.52 is clear sky; cover is full from about 0.83, before band and light.a thin
      // it.
      double a = std::clamp((n - 0.52) * 3.2, 0.0, 1.0) * band * light.a;
      double lit = std::clamp(0.4 + 0.6 * double(y) / height, 0.0, 1.0);
      sColour c = sColour{0.25, 0.18, 0.3, 1}.Mix(light, lit * (0.6 + 0.4 * n));
      // ARGB32 holds premultiplied colour, so each channel is scaled by a and never exceeds the
      // alpha byte.
      auto byte = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
      row[x] = uint32_t(std::lround(a * 255)) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, 0, y0);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

namespace {

// Only adds to the path; x is the tower's centre. Every piece winds the same way as a cairo
// rectangle, so overlaps fill solid under the default winding rule instead of cancelling.
void Tower(cairo_t* cr, double x, double baseY, double w, double h, double roof) {
  cairo_rectangle(cr, x - w / 2, baseY - h, w, h);
  // Conical roof with a little flag pole.
  cairo_move_to(cr, x - w / 2 - w * 0.12, baseY - h);
  cairo_line_to(cr, x, baseY - h - roof);
  cairo_line_to(cr, x + w / 2 + w * 0.12, baseY - h);
  cairo_close_path(cr);
  cairo_rectangle(cr, x - 0.8, baseY - h - roof - w * 0.5, 1.6, w * 0.5);
  cairo_move_to(cr, x + 0.8, baseY - h - roof - w * 0.5);
  cairo_line_to(cr, x + w * 0.45, baseY - h - roof - w * 0.38);
  cairo_line_to(cr, x + 0.8, baseY - h - roof - w * 0.26);
  cairo_close_path(cr);
}

// Places whole merlons with equal gaps: from -55 to 55 with merlon 9 the last one spans 35 to 44.
// The 0.01 absorbs rounding in the running sum.
void Battlement(cairo_t* cr, double x0, double x1, double top, double merlon) {
  for (double x = x0; x + merlon <= x1 + 0.01; x += merlon * 2) cairo_rectangle(cr, x, top - merlon, merlon, merlon);
}

}  // namespace

void DrawCastle(cairo_t* cr, double cx, double baseY, double s, const sColour& stone, const sColour& windows,
                const sColour& rim) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, s, s);
  // One path for the fill and both rim passes, so the lit edge follows any change to the shape.
  auto body = [&](cairo_t* c) {
    // Curtain wall, keep, towers: in units where the castle is ~300 wide.
    cairo_rectangle(c, -150, -70, 300, 70);
    Battlement(c, -150, 150, -70, 8);
    cairo_rectangle(c, -55, -170, 110, 170);
    Battlement(c, -55, 55, -170, 9);
    Tower(c, -150, 0, 36, 120, 46);
    Tower(c, 150, 0, 36, 110, 42);
    Tower(c, -55, -170, 28, 40, 40);
    Tower(c, 40, -170, 34, 70, 52);
    Tower(c, -95, -60, 24, 55, 30);
    Tower(c, 95, -60, 24, 50, 28);
  };
  body(cr);
  SetSource(cr, stone);
  cairo_fill(cr);
  // Rim light on the sun's side (left): the body in the rim colour, less the
  // body moved right and down, leaves a thin lit edge.
  if (rim.a > 0) {
    // The group keeps DEST_OUT from erasing the picture behind the castle. The shift is in castle
    // units, so at scale 0.62 the 2.2 becomes about 1.4 px.
    cairo_push_group(cr);
    body(cr);
    SetSource(cr, rim);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_translate(cr, 2.2, 1.0);
    body(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_translate(cr, -2.2, -1.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  if (windows.a > 0) {
    const double win[][2] = {{-20, -140}, {12, -140}, {-20, -105}, {12, -105}, {-4, -60}, {-150, -95},
                             {150, -85},  {40, -220}, {-100, -40}, {95, -35}, {-125, -35}, {120, -40}};
    for (const auto& w : win) {
      DrawGlow(cr, w[0] + 3, w[1] + 5, 14, windows.WithAlpha(windows.a * 0.35));
      cairo_new_path(cr);
      cairo_move_to(cr, w[0], w[1] + 11);
      cairo_line_to(cr, w[0], w[1] + 3);
      // Cairo raises the end angle past the start, so 3.14159 to 0 runs over the top and makes the
      // arch.
      cairo_arc(cr, w[0] + 3, w[1] + 3, 3, 3.14159, 0);
      cairo_line_to(cr, w[0] + 6, w[1] + 11);
      cairo_close_path(cr);
      SetSource(cr, windows);
      cairo_fill(cr);
    }
  }
  // The gate.
  cairo_new_path(cr);
  cairo_move_to(cr, -14, 0);
  cairo_line_to(cr, -14, -26);
  cairo_arc(cr, 0, -26, 14, 3.14159, 0);
  cairo_line_to(cr, 14, 0);
  cairo_close_path(cr);
  SetSource(cr, stone.Mix(palette::kInk, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawPines(cairo_t* cr, double x0, double x1, double baseY, double height, const sColour& colour,
               std::string_view seedName) {
  cRandom random(seedName);
  SetSource(cr, colour);
  // The step is 0.45 to 0.8 of the tree's own width, so neighbours overlap. It scales with height,
  // which must be above zero for the loop to end.
  for (double x = x0; x < x1;) {
    double h = height * random.Range(0.55, 1.0), w = h * random.Range(0.3, 0.4);
    double y = baseY + random.Range(-height * 0.08, height * 0.08);
    // Three stacked tiers.
    for (int t = 0; t < 3; ++t) {
      // Tiers overlap and widen downwards: for h = 100 they span 100 to 45, 78 to 25 and 56 to 5
      // above y.
      double top = y - h + t * h * 0.22, bottom = y - h * (0.45 - t * 0.2);
      double half = w * (0.45 + t * 0.28) / 2;
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + half, bottom);
      cairo_line_to(cr, x - half, bottom);
      cairo_close_path(cr);
    }
    cairo_rectangle(cr, x - w * 0.05, y - h * 0.3, w * 0.1, h * 0.3 + 4);
    cairo_fill(cr);
    x += w * random.Range(0.45, 0.8);
  }
}

}  // namespace ui
