#pragma once
// The recurring pieces of the art direction, so every screen is built from
// the same parts: parchment cards with red-ink rules and gold trim, carved
// wood with bevels lit from the top left, wax seals, and ink flourishes.
#include "tools/contentgen/palette.h"

#include <cairo.h>

#include <functional>
#include <string_view>

namespace contentgen {

// The one outline weight for inked shapes and lettering, in pixels.
inline constexpr double kOutline = 2.0;

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A vertical gradient from `top` to `bottom` over y0..y1 as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, const sColour& top, const sColour& bottom);

// Strokes the current path (preserved) as a raised gold band `width` wide:
// dark rim, gold body lit from the top left, a thin highlight. Consumes the path.
void StrokeGold(cairo_t* cr, double width);

// A parchment card: drop shadow, parchment, burnt rim, a gold frame and a
// thin red-ink rule inside it, small flourishes in the corners. `radius` rounds
// the corners.
struct sCardStyle {
  double radius = 10;
  double goldWidth = 5;
  double inkInset = 13;  // distance of the red rule from the edge
  bool flourishes = true;
  bool shadow = true;
  double rim = 26;  // depth of the burnt edge
};
void DrawParchmentCard(cairo_t* cr, double x, double y, double w, double h, std::string_view seedName,
                       const sCardStyle& style = {});

// Dark carved wood filling the current path (consumed) with a bevel of
// `bevel` pixels: light on the top-left edges, shadow on the bottom-right.
void FillCarvedWood(cairo_t* cr, std::string_view seedName, double bevel);

// Leather filling the current path (consumed) with stitching `inset` pixels in.
void FillStitchedLeather(cairo_t* cr, std::string_view seedName, double inset);

// A wax seal of radius r: uneven blob, pressed rim, lit from the top left.
void DrawWaxSeal(cairo_t* cr, double cx, double cy, double r, const sColour& wax, std::string_view seedName);

// A tick and a cross drawn as raised gold strokes centred on (cx, cy), size s.
void DrawTick(cairo_t* cr, double cx, double cy, double s, const sColour& colour);
void DrawCross(cairo_t* cr, double cx, double cy, double s, const sColour& colour);

// An ink scroll flourish: a horizontal line ending in curls, from x0 to x1 at y.
void DrawInkRule(cairo_t* cr, double x0, double x1, double y, const sColour& ink, double weight = 1.5);
// A small diamond-and-curl corner ornament at (x, y), mirrored by (sx, sy) = ±1.
void DrawCornerFlourish(cairo_t* cr, double x, double y, double sx, double sy, double size, const sColour& ink);
// A four-pointed star / diamond gem, lit top-left.
void DrawGem(cairo_t* cr, double cx, double cy, double r, const sColour& colour);

}  // namespace contentgen
