#pragma once
// The small things stamped over the land, seen from above, lit from the top
// left and inked like every sprite: broadleaf trees, pines, houses, rocks,
// tufts of grass or heather, reeds, standing stones, sheep.
#include "tools/contentgen/palette.h"
#include "tools/contentgen/random.h"
#include "tools/contentgen/terrain_palette.h"

#include <cairo.h>

namespace levelart {

using contentgen::cRandom;
using contentgen::sColour;
using contentgen::sTerrainPalette;

// Ink for the outlines of the land's small things: a touch lighter than the
// interface's ink so that the land does not look drawn in soot.
inline constexpr sColour kLandInk = sColour::Hex(0x2A1E14);

void DrawTree(cairo_t* cr, double x, double y, double r, const sTerrainPalette& p, cRandom& rng);
void DrawPine(cairo_t* cr, double x, double y, double r, const sTerrainPalette& p, cRandom& rng, bool snowy);
// A house of w x h with a ridged roof, turned by `angle` radians.
void DrawHouse(cairo_t* cr, double x, double y, double w, double h, double angle, const sColour& roof,
               const sColour& wall);
void DrawRock(cairo_t* cr, double x, double y, double r, const sColour& rock, const sColour& dark, cRandom& rng,
              bool snowy = false);
void DrawTuft(cairo_t* cr, double x, double y, double r, const sColour& colour);
void DrawReeds(cairo_t* cr, double x, double y, double r, const sColour& colour);
void DrawStandingStone(cairo_t* cr, double x, double y, double r, const sColour& stone, const sColour& dark);
void DrawSheep(cairo_t* cr, double x, double y);

// A soft shadow blob cast down-right by the top-left light.
void CastShadow(cairo_t* cr, double x, double y, double rx, double ry, double strength = 0.35);

}  // namespace levelart
