// messageBox.tga: the parchment card of questions, notices, the difficulty
// chooser and the bonus panel. The game uses its top-left 380 x 256; the rest
// of the 512 x 256 canvas stays transparent.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/ui_pictures.h"

namespace ui {

using namespace contentgen;

void PaintMessageBox(const std::string& path) {
  cCanvas canvas(512, 256);
  cairo_t* cr = canvas.Cr();
  // The bonus panel shows the whole canvas: nothing may reach past x 380.
  cairo_rectangle(cr, 0, 0, 380, 256);
  cairo_clip(cr);
  // The box word-wraps its text in x 20-360 (centre 190), so a line can be
  // nearly 340 wide: the gold and the red rules stay outside that band, and
  // the card is centred on it. The short shadow ends at the canvas's x 380.
  const double x = 4, y = 3, w = 372, h = 242;
  auto outline = [&](cairo_t* c) { RoundedRectPath(c, x, y, w, h, 12); };
  DropShadow(cr, [&](cairo_t* c) {
    outline(c);
    cairo_fill(c);
  }, 2, 2, 0.6);
  sCardStyle card;
  card.radius = 12;
  card.goldWidth = 4;
  card.inkInset = 8;
  card.shadow = false;
  DrawParchmentCard(cr, x, y, w, h, "messageBox", card);
  // A header ornament above the text rectangle, which starts at y 67 and is
  // kept plain.
  DrawInkRule(cr, 114, 266, 38, palette::kRed, 1.6);
  DrawGem(cr, 190, 38, 6, palette::kGold);
  canvas.Save(path);
}

}  // namespace ui
