#pragma once
// The shared look of the sprites: seen from above, nose up, inked with one
// outline colour. Sprites the game turns are shaded across their long axis
// (so the light does not turn with them); sprites that never turn are lit
// from the top left like the interface pictures.
#include "tools/contentgen/palette.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace sprites {

inline constexpr double kPi = 3.14159265358979323846;

struct sPoint {
  double x, y;
};

// Paints `count` frames into a sheet of `columns` cells of w x h (each with
// the transparent margin) and writes it. `paint` draws with the origin at
// the centre of the cell.
void SaveSheet(const std::string& path, int width, int height, int columns, int count, int cellW, int cellH,
               const std::function<void(cairo_t*, int frame)>& paint);
// A single picture of w x h, drawn with the origin at its centre, inside the margin.
void SavePicture(const std::string& path, int width, int height, const std::function<void(cairo_t*)>& paint);

// Fills the current path with `fill` and outlines it in ink `weight` wide.
// The path is consumed; the pattern is destroyed.
void InkFill(cairo_t* cr, cairo_pattern_t* fill, double weight);
void InkFill(cairo_t* cr, const contentgen::sColour& fill, double weight);

// Shading across x for sprites the game turns: dark flanks, lit ridge.
cairo_pattern_t* RidgeShade(double halfWidth, const contentgen::sColour& colour, double cx = 0);
// Shading of a round shape lit from the top left.
cairo_pattern_t* LitShade(double cx, double cy, double r, const contentgen::sColour& colour);
// A soft round glow fading out at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, const contentgen::sColour& colour);
// A soft dark rim around `shape` that lifts a sprite off any ground.
void Halo(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double radius, double opacity = 0.45);

// A smooth closed path through the points (Catmull-Rom).
void SmoothClosedPath(cairo_t* cr, const std::vector<sPoint>& points);
// The outline of a body around a spine: each spine point with its half width.
std::vector<sPoint> BodyOutline(const std::vector<sPoint>& spine, const std::vector<double>& halfWidths);

// Paints a w x h block centred on the origin pixel by pixel: `shade` gets
// each pixel centre relative to the origin and returns its straight colour.
void PaintPerPixel(cairo_t* cr, int w, int h, const std::function<contentgen::sColour(double x, double y)>& shade);

// Pure colour mixes.
contentgen::sColour Lighter(const contentgen::sColour& c, double t);
contentgen::sColour Darker(const contentgen::sColour& c, double t);

}  // namespace sprites
