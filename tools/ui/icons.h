#pragma once
// Small emblem drawings shared by the HUD, the lessons and the achievement
// medals: all inked with the one outline weight and lit from the top left.
#include "tools/contentgen/palette.h"

#include <cairo.h>

namespace ui {

// Each draws an icon about `s` pixels tall centred on (cx, cy).
void DrawHourglass(cairo_t* cr, double cx, double cy, double s);
void DrawPennant(cairo_t* cr, double cx, double cy, double s);
void DrawCrown(cairo_t* cr, double cx, double cy, double s);
void DrawHeart(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawTarget(cairo_t* cr, double cx, double cy, double s);
void DrawStar(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawShield(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawSkull(cairo_t* cr, double cx, double cy, double s);
void DrawBolt(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawSword(cairo_t* cr, double cx, double cy, double s, double angleDegrees);
void DrawFlame(cairo_t* cr, double cx, double cy, double s);
void DrawEgg(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawTowerIcon(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& stone);
void DrawDragonHead(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& scales);
void DrawPaw(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawCoin(cairo_t* cr, double cx, double cy, double s);
void DrawFlag(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& colour);
void DrawMouse(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& body);
void DrawArrowKeys(cairo_t* cr, double cx, double cy, double s, const contentgen::sColour& keys);
void DrawQuill(cairo_t* cr, double cx, double cy, double s);

// Fills the current path (consumed) with `colour` shaded top-left light to
// bottom-right shadow, and outlines it in ink.
void FillInked(cairo_t* cr, const contentgen::sColour& colour);

}  // namespace ui
