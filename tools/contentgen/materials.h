#pragma once
// The materials of the art direction, made per pixel from the shared noise:
// parchment for menus, dark carved wood and leather for the in-game frame,
// and ink washes. Each returns an opaque image surface the caller owns
// (cairo_surface_destroy), seeded by name so it is the same on every build.
#include "tools/contentgen/palette.h"

#include <cairo.h>

#include <string_view>

namespace contentgen {

cairo_surface_t* MakeParchment(int width, int height, std::string_view seedName);
// Grain runs along x; turn the surface for vertical boards.
cairo_surface_t* MakeWood(int width, int height, std::string_view seedName);
cairo_surface_t* MakeLeather(int width, int height, std::string_view seedName);

// Fills the current path with `material` placed with its top-left at (x, y).
// The path is consumed.
void FillWithMaterial(cairo_t* cr, cairo_surface_t* material, double x = 0, double y = 0);

// Darkens the edges of the current clip towards `edge` over `depth` pixels
// of the rectangle (x, y, w, h): the burnt, aged rim of parchment.
void AgeEdges(cairo_t* cr, double x, double y, double w, double h, double depth, const sColour& edge);

}  // namespace contentgen
