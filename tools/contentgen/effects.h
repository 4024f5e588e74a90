#pragma once
// Soft effects shared by every picture: blurred masks for glows and for the
// drop shadows that the one top-left light casts down and to the right.
#include "tools/contentgen/palette.h"

#include <cairo.h>

#include <functional>

namespace contentgen {

// Direction of the shadow every raised shape casts (the light is top-left).
inline constexpr double kShadowDx = 0.6;
inline constexpr double kShadowDy = 0.8;

// Blurs an A8 or ARGB32 surface in place (three box passes ~ Gaussian).
void BlurSurface(cairo_surface_t* surface, double radius);

// Draws `shape` (which fills whatever it draws with any opaque source) into a
// mask the size of the target, blurs it by `radius`, and paints `colour`
// through it, moved by (dx, dy). Use for glows (no offset) and shadows.
void PaintSoftMask(cairo_t* cr, const std::function<void(cairo_t*)>& shape, const sColour& colour, double radius,
                   double dx = 0, double dy = 0);

// A shadow of `shape` cast by the top-left light, `distance` pixels long.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double distance, double radius,
                double opacity = 0.55);

}  // namespace contentgen
