/*
 * Gives the sprite painters their common drawing steps on top of cairo. A painter calls
 * SavePicture or SaveSheet with a callback; inside it, paths are built, shades are made by
 * RidgeShade or LitShade, and InkFill paints both fill and outline. The shade functions return a
 * new pattern that InkFill destroys, so a pattern serves for one InkFill call.
 */
#include "tools/sprites/sprite_style.h"

#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sprites {

using namespace contentgen;

void SaveSheet(const std::string& path, int width, int height, int columns, int count, int cellW, int cellH,
               const std::function<void(cairo_t*, int frame)>& paint) {
  cCanvas canvas(width, height);
  PaintFrames(canvas.Cr(), columns, count, cellW, cellH, [&](cairo_t* cr, int frame) {
    // Moves the origin to the middle of the cell, so painters use coordinates that run both ways
    // from zero: a 32 x 32 cell spans -16 to 16.
    cairo_translate(cr, cellW / 2.0, cellH / 2.0);
    paint(cr, frame);
  });
  canvas.Save(path);
}

void SavePicture(const std::string& path, int width, int height, const std::function<void(cairo_t*)>& paint) {
  // A picture is a sheet with one column, one frame and a cell as large as the picture, so both
  // take the same route.
  SaveSheet(path, width, height, 1, 1, width, height, [&](cairo_t* cr, int) { paint(cr); });
}

void InkFill(cairo_t* cr, cairo_pattern_t* fill, double weight) {
  cairo_save(cr);
  cairo_set_source(cr, fill);
  // The path must survive the fill because the stroke below follows it. The ink is centred on the
  // edge: a weight of 0.9 covers 0.45 on each side.
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, weight);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Ends the ownership taken from the caller, who must not use the pattern after this call.
  cairo_pattern_destroy(fill);
}

void InkFill(cairo_t* cr, const sColour& fill, double weight) {
  InkFill(cr, cairo_pattern_create_rgba(fill.r, fill.g, fill.b, fill.a), weight);
}

static void AddStop(cairo_pattern_t* p, double at, const sColour& c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

cairo_pattern_t* RidgeShade(double halfWidth, const sColour& colour, double cx) {
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - halfWidth, 0, cx + halfWidth, 0);
  AddStop(p, 0, Darker(colour, 0.45));
  AddStop(p, 0.5, Lighter(colour, 0.3));
  AddStop(p, 1, Darker(colour, 0.45));
  return p;
}

cairo_pattern_t* LitShade(double cx, double cy, double r, const sColour& colour) {
  // The highlight circle sits up and to the left of the centre. For r = 14 at the origin it lies
  // at (-5.6, -6.3) with radius 1.4, and the outer circle has radius 14.7, just past the shape, so
  // the rim stops short of the darkest stop.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
  AddStop(p, 0, Lighter(colour, 0.45));
  AddStop(p, 0.45, colour);
  AddStop(p, 1, Darker(colour, 0.5));
  return p;
}

void Glow(cairo_t* cr, double cx, double cy, double r, const sColour& colour) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0, colour);
  // Falls off faster than a straight line: a colour with alpha 0.8 is down to 0.36 at 40 % of the
  // radius.
  AddStop(p, 0.4, colour.WithAlpha(colour.a * 0.45));
  AddStop(p, 1, colour.WithAlpha(0));
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void Halo(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double radius, double opacity) {
  PaintSoftMask(cr, shape, palette::kInk.WithAlpha(opacity), radius);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<sPoint>& p) {
  size_t n = p.size();
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping: for i = 0 this is the
    // last point. The list must not be empty.
    const sPoint& a = p[(i + n - 1) % n];
    const sPoint& b = p[i];
    const sPoint& c = p[(i + 1) % n];
    const sPoint& d = p[(i + 2) % n];
    // Draws the piece from b to c, with tangents taken from the neighbours a and d. For a, b, c, d
    // = (0,0), (6,0), (6,6), (0,6) the control points are (7,1) and (7,5), so the side bows
    // outward through its end points.
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                   c.y);
  }
  cairo_close_path(cr);
}

// Walks down one side of the spine and back up the other. The spine needs at least two points and
// a half width for each, and the neighbours of a point must not coincide, since their distance is
// a divisor.
std::vector<sPoint> BodyOutline(const std::vector<sPoint>& spine, const std::vector<double>& halfWidths) {
  size_t n = spine.size();
  std::vector<sPoint> left, right;
  for (size_t i = 0; i < n; ++i) {
    const sPoint& a = spine[i == 0 ? 0 : i - 1];
    const sPoint& b = spine[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double nx = -dy / len, ny = dx / len;
    left.push_back({spine[i].x + nx * halfWidths[i], spine[i].y + ny * halfWidths[i]});
    right.push_back({spine[i].x - nx * halfWidths[i], spine[i].y - ny * halfWidths[i]});
  }
  // The ends are the bare spine points, so the first and last half widths do not show and n points
  // give 2n - 2. Spine (0,-10), (0,0), (0,10) with a middle half width of 4 gives (0,-10), (-4,0),
  // (0,10), (4,0).
  std::vector<sPoint> outline = {{spine[0].x, spine[0].y}};
  for (size_t i = 1; i + 1 < n; ++i) outline.push_back(left[i]);
  outline.push_back(spine[n - 1]);
  for (size_t i = n - 2; i >= 1; --i) outline.push_back(right[i]);
  return outline;
}

void PaintPerPixel(cairo_t* cr, int w, int h, const std::function<sColour(double x, double y)>& shade) {
  cairo_surface_t* block = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(block);
  unsigned char* data = cairo_image_surface_get_data(block);
  int stride = cairo_image_surface_get_stride(block);
  auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes and may exceed 4 * w, so the row is found on the byte pointer before
    // the cast.
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres: for w = 4, x runs -1.5, -0.5, 0.5, 1.5.
      sColour c = shade(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
      double a = std::clamp(c.a, 0.0, 1.0);
      // ARGB32 holds colour already multiplied by alpha, so full red at alpha 0.5 is stored as 128
      // in both the alpha and the red byte.
      row[x] = byte(a) << 24 | byte(c.r * a) << 16 | byte(c.g * a) << 8 | byte(c.b * a);
    }
  }
  // Cairo must be told that the pixels were written behind its back before the block is used as a
  // source.
  cairo_surface_mark_dirty(block);
  cairo_save(cr);
  cairo_set_source_surface(cr, block, -w / 2.0, -h / 2.0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(block);
}

// The target colour takes the alpha of c, so both ends of the mix are equally opaque; Darker does
// the same with ink.
sColour Lighter(const sColour& c, double t) { return c.Mix(sColour{1, 0.98, 0.9, c.a}, t); }
sColour Darker(const sColour& c, double t) { return c.Mix(palette::kInk.WithAlpha(c.a), t); }

}  // namespace sprites
