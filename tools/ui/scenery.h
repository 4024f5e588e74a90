#pragma once
// Painted scenery for the full-screen pictures (menu, ending, maker's
// splash): skies, stars, mountain ranges, the castle, pines.
#include "tools/contentgen/palette.h"

#include <cairo.h>

#include <string_view>
#include <vector>

namespace ui {

struct sSkyStop {
  double y;
  contentgen::sColour colour;
};

void DrawSky(cairo_t* cr, double w, double h, const std::vector<sSkyStop>& stops);
void DrawStars(cairo_t* cr, double w, double h, int count, std::string_view seedName);
// A soft round glow (sun, moon halo, window light).
void DrawGlow(cairo_t* cr, double cx, double cy, double r, const contentgen::sColour& colour);
// A ridge line from noise across the width, filled down to `bottom`.
void DrawRange(cairo_t* cr, double w, double baseY, double amplitude, double roughness, double bottom,
               const contentgen::sColour& colour, std::string_view seedName);
// Drifting cloud bands lit from below in `light`.
void DrawClouds(cairo_t* cr, double w, double y0, double y1, const contentgen::sColour& light,
                std::string_view seedName);
// The castle of Dorvek in silhouette, its base centred at (cx, baseY), with
// lit windows when `windows` has alpha.
void DrawCastle(cairo_t* cr, double cx, double baseY, double scale, const contentgen::sColour& stone,
                const contentgen::sColour& windows, const contentgen::sColour& rim);
// A row of pine silhouettes along y = baseY between x0 and x1.
void DrawPines(cairo_t* cr, double x0, double x1, double baseY, double height, const contentgen::sColour& colour,
               std::string_view seedName);

}  // namespace ui
