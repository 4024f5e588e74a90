// messageBox.tga: the parchment card of questions, notices, the difficulty
// chooser and the bonus panel. The game uses its top-left 380 x 256; the rest
// of the 512 x 256 canvas stays transparent.
#include "tools/contentgen/canvas.h"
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
  sCardStyle card;
  card.radius = 12;
  // The card is centred on x 187, where the box centres its text (x 20-360)
  // and buttons, the chooser its rows and the bonus panel its title and
  // buttons; its shadow ends at x 380.
  DrawParchmentCard(cr, 5, 3, 364, 242, "messageBox", card);
  // A header ornament above the text rectangle, which starts at y 67 and is
  // kept plain.
  DrawInkRule(cr, 111, 263, 38, palette::kRed, 1.6);
  DrawGem(cr, 187, 38, 6, palette::kGold);
  canvas.Save(path);
}

}  // namespace ui
