#pragma once
// The lettering and cell rules shared by the interface pictures: red ink on
// parchment for words at rest, lit gold for the hovered look, the script
// face for titles.
#include "tools/contentgen/sheet.h"
#include "tools/contentgen/text.h"

#include <cairo.h>


namespace ui {

using contentgen::PaintCell;

// Button words at rest: red ink in the inscriptional face.
contentgen::sTextStyle InkWord(double size);
// The same word hovered: gold, outlined in ink, with a warm glow.
contentgen::sTextStyle LitWord(double size);
// Titles: the script face in red ink with a faint gold shadow line.
contentgen::sTextStyle InkTitle(double size);
// Gold titles for the result screens: outlined, with the top-left light's shadow.
contentgen::sTextStyle GoldTitle(double size);
// Body text on parchment (lessons, monster pages, rules): dark brown ink.
contentgen::sTextStyle BodyInk(double size);

// A pair of small gold gems either side of a word of width `wordWidth`
// centred at (cx, cy): the mark of a hovered button.
void DrawHoverGems(cairo_t* cr, double cx, double cy, double wordWidth, double size);

}  // namespace ui
