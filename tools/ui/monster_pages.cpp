// monster_info_01/02/03.tga: the pages that introduce each enemy, three
// 512 x 306 bands a picture (the third holds one). Each band leaves the
// portrait frame's corner (x 360-488, y 0-122) and the OK button's corner
// (x 391-455 from y 292) free; the bands lie on the story scroll.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

namespace ui {

using namespace contentgen;

namespace {

// Lays out the enemy pages from one table, so wording and layout can change separately. Each
// public painter names a run of rows in the table; the shared page painter makes a canvas, gives
// each row its own band from the top down, and saves the picture once all bands are drawn. The
// band painter works in coordinates of its own band, so the same numbers serve the first band and
// the third. The rows are constant and no state is kept between pictures.
struct sMonsterPage {
  const char* name;
  const char* kind;
  const char* text;
  const char* tip;
  const char* points;
};

// The order matters: the painters below pick rows by index, so moving a row moves that enemy to
// another band or picture. Adjacent string pieces are joined as they stand, hence the space that
// ends each piece but the last.
const sMonsterPage kPages[7] = {
    {"Watchtower", "A GUARD OF STONE",
     "A watchtower stands on the field. While you draw a line it shoots at your marker, and a hit costs a life. "
     "On the wall you are safe from it.",
     "Enclose the tower in captured land and it crumbles.", "Tower destroyed: 3000 points"},
    {"Green Dragon", "A YOUNG DRAGON",
     "A young dragon roams the field, turning wherever it pleases. It cannot reach you on the wall, but if it "
     "touches your line while you draw, you lose a life.",
     "Catch it by shutting it into the smaller part.", "Dragon caught: 2000 points"},
    {"Bone Dragon", "RISEN FROM OLD BONES",
     "Faster than the green dragons, the bone dragon flies straight at your marker whenever you leave the wall "
     "to draw.",
     "Draw short lines and hurry back to the wall.", "Dragon caught: 2000 points"},
    {"Trooper", "A SOLDIER OF KEVROD",
     "The trooper marches along the wall, the same path your marker takes. If he reaches your marker, you lose "
     "a life. He cannot be shut in like a dragon.",
     "Cut off the stretch of wall he walks on.", "Trooper caught: 2000 points"},
    {"Beacon and Catapult", "SIEGE ENGINES",
     "Each beacon belongs to a catapult. Capture the beacon and it is lit: its catapult turns towards the "
     "nearest tower and shoots it down.",
     "Light beacons near the towers you cannot reach.", "Beacon lit: 500 points"},
    {"Black Dragon", "THE HUNTER",
     "The black dragon hunts your marker while you draw and spits volleys of three fireballs at it. A fireball "
     "that hits you costs a life.",
     "Keep moving and never draw towards it.", "Dragon caught: 2000 points"},
    {"Kevrod", "THE DARK WYRM",
     "Kevrod lays eggs that hatch into green dragons, and hurls lightning that follows your marker across the "
     "field.",
     "Trap Kevrod to free Dorvek.", "Kevrod defeated: 4000 points"},
};

void PaintBand(cairo_t* cr, const sMonsterPage& page) {
  sTextStyle title = InkTitle(44);
  DrawText(cr, title, page.name, 18, 4);
  sTextStyle kind;
  kind.face = kInscriptionFace;
  kind.weight = PANGO_WEIGHT_SEMIBOLD;
  kind.size = 13;
  kind.letterSpacing = 2.5;
  kind.fill = palette::kParchmentBurnt;
  DrawText(cr, kind, page.kind, 22, 62);
  DrawInkRule(cr, 20, 330, 86, palette::kRed, 1.3);
  sTextStyle body = BodyInk(19);
  // The 330 width from x 20 ends at x 350, ten pixels short of the portrait frame's corner at 360.
  DrawText(cr, body, page.text, 20, 98, 330);
  // The tip under the portrait: a small red-ink note.
  sTextStyle tip = BodyInk(17);
  tip.fill = palette::kRed;
  tip.align = PANGO_ALIGN_CENTER;
  DrawGem(cr, 424, 146, 5, palette::kGold);
  // From x 362, a width of 124 has its middle at 424, right under the gem and the middle of the
  // portrait corner (360-488).
  DrawText(cr, tip, page.tip, 362, 158, 124);
  sTextStyle points = InkWord(18);
  // This y is fixed and does not follow the body text, which has from y 98 to 262, 164 pixels,
  // before it runs into this line.
  DrawText(cr, points, page.points, 20, 262);
}

// `first + count` must stay within the seven rows, and `count` within three: bands start at y 0,
// 306 and 612 and end at 918, so a fourth would pass the canvas's 1024.
void PaintPages(const std::string& path, int first, int count) {
  cCanvas canvas(512, 1024);
  for (int i = 0; i < count; ++i)
    PaintCell(canvas.Cr(), 0, 306 * i, 512, 306, [&](cairo_t* cr) { PaintBand(cr, kPages[first + i]); });
  canvas.Save(path);
}

}  // namespace

void PaintMonsterInfo01(const std::string& path) { PaintPages(path, 0, 3); }
void PaintMonsterInfo02(const std::string& path) { PaintPages(path, 3, 3); }
void PaintMonsterInfo03(const std::string& path) { PaintPages(path, 6, 1); }

}  // namespace ui
