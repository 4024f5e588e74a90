#pragma once
// The little pictures a painted map is drawn with: trees, mountains, hills,
// houses, reeds, rocks, lava cracks. Each is inked with one thin outline and
// lit from the top left like every other picture; (x, y) is the foot.
#include "tools/contentgen/palette.h"
#include "tools/contentgen/random.h"

#include <cairo.h>

namespace mapart {

// The outline weight of map symbols (smaller than the interface's, the symbols are small).
inline constexpr double kSymbolInk = 1.1;

void DrawBroadleaf(cairo_t* cr, double x, double y, double size, const contentgen::sColour& leaves);
void DrawPine(cairo_t* cr, double x, double y, double size, const contentgen::sColour& needles);
void DrawDeadTree(cairo_t* cr, double x, double y, double size, contentgen::cRandom& random);
void DrawMountain(cairo_t* cr, double x, double y, double width, double height, const contentgen::sColour& rock,
                  bool snow);
void DrawHill(cairo_t* cr, double x, double y, double width, double height, const contentgen::sColour& grass);
void DrawHouse(cairo_t* cr, double x, double y, double size, const contentgen::sColour& roof,
               const contentgen::sColour& wall);
void DrawReeds(cairo_t* cr, double x, double y, double size, contentgen::cRandom& random);
void DrawRock(cairo_t* cr, double x, double y, double size, const contentgen::sColour& stone,
              contentgen::cRandom& random);
void DrawMesa(cairo_t* cr, double x, double y, double width, double height, const contentgen::sColour& stone);
void DrawLavaCrack(cairo_t* cr, double x, double y, double length, contentgen::cRandom& random);
void DrawTower(cairo_t* cr, double x, double y, double size, const contentgen::sColour& stone,
               const contentgen::sColour& roof);
// A small pennant on a pole, flying to the right.
void DrawPennant(cairo_t* cr, double x, double y, double size, const contentgen::sColour& cloth);

}  // namespace mapart
