// achievements.tga: the illuminated page of the twelve achievements (1024 x
// 768), and below it the twelve medals (64 x 64 at (64 i, 768)) that the
// screen shows over the dim medallions of those earned.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/icons.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <cmath>

namespace ui {

using namespace contentgen;

namespace {

// Page draws the name and the rule; Medal uses the enamel, a 0xRRGGBB value, for the disc behind
// the symbol.
struct sAchievement {
  const char* name;
  const char* rule;
  uint32_t enamel;
};

// The index of a row ties everything together: its place on the page, its case in Symbol and its
// cell in the medal strip. Moving a row means moving its case too.
const sAchievement kAchievements[12] = {
    {"Flawless Victory", "Finish every stage of every region on one difficulty without losing a life.", 0x2F6B3A},
    {"Mission Impossible", "Capture all twelve regions on Impossible.", 0x3A2A4A},
    {"The Conqueror", "Capture 40 % of the field in a single stroke.", 0x8A2A1A},
    {"Zoo Master", "Capture a green dragon, a trooper, a bone dragon and a black dragon.", 0x5A6A2A},
    {"Dragon Master", "Capture 100 monsters.", 0x2A5A3A},
    {"Collector", "Collect 100 power-ups.", 0x6A4A1A},
    {"Powered Up", "Have two power-ups working at the same time.", 0x1F4A7A},
    {"Triple X", "Light three beacons with one capture.", 0x7A3A12},
    {"Face Off", "Capture Kevrod himself.", 0x4A1A4A},
    {"One More", "Light a beacon when no tower is left for its catapult.", 0x5A3A2A},
    {"All Birds with One Stone", "Capture all of a level's towers, three or more, in one stroke.", 0x3A4A5A},
    {"Dragon Crisis", "Win a stage in which Kevrod laid more than 14 eggs.", 0x5A1A2A},
};

// Two columns of six, filled downwards. The integer division picks the column and the remainder
// the row: i = 7 gives x = 575 and y = 328.
double IconX(int i) { return 161 + 414 * (i / 6); }
double IconY(int i) { return 254 + 74 * (i % 6); }

// Draws the emblem of achievement i around (c, c). An index outside 0 to 11 draws nothing.
void Symbol(cairo_t* cr, int i, double c) {
  switch (i) {
    case 0: DrawShield(cr, c, c, 30, palette::kRed); break;
    case 1: DrawSkull(cr, c, c + 1, 30); break;
    case 2: DrawFlag(cr, c + 2, c + 2, 30, palette::kRedBright); break;
    case 3: DrawPaw(cr, c, c + 1, 30, palette::kParchmentLight); break;
    case 4: DrawDragonHead(cr, c, c, 34, sColour::Hex(0x5FA04A)); break;
    case 5: DrawCoin(cr, c, c, 28); break;
    case 6:
      DrawBolt(cr, c - 6, c, 26, palette::kGoldLight);
      DrawBolt(cr, c + 6, c, 26, palette::kGoldLight);
      break;
    case 7:
      // Three flames 9 apart, the middle one 6 higher than its neighbours.
      for (int k = -1; k <= 1; ++k) DrawFlame(cr, c + 9 * k, c + (k == 0 ? -3 : 3), 16);
      break;
    case 8:
      DrawSword(cr, c, c, 32, -40);
      DrawSword(cr, c, c, 32, 40);
      break;
    case 9:
      DrawTowerIcon(cr, c, c + 4, 24, sColour::Hex(0xA89C88));
      DrawFlame(cr, c, c - 10, 14);
      break;
    case 10:
      DrawTowerIcon(cr, c - 9, c + 4, 18, sColour::Hex(0xA89C88));
      DrawTowerIcon(cr, c + 9, c + 4, 18, sColour::Hex(0xA89C88));
      cairo_arc(cr, c, c - 9, 5, 0, 6.2832);
      FillInked(cr, sColour::Hex(0x8A8070));
      break;
    case 11:
      DrawEgg(cr, c - 7, c + 3, 18, sColour::Hex(0x7A5A9A));
      DrawEgg(cr, c + 7, c + 3, 18, sColour::Hex(0x7A5A9A));
      // Drawn last so that the larger middle egg lies over the other two.
      DrawEgg(cr, c, c - 3, 20, sColour::Hex(0xA080C0));
      break;
  }
}

// Builds the medal from the back forward in the coordinates of its own 64 x 64 cell: shadow, gold
// disc, enamel, beads, then the symbol on top.
void Medal(cairo_t* cr, int i) {
  const double c = 31.5;
  DropShadow(cr, [&](cairo_t* m) {
    cairo_arc(m, c, c, 28, 0, 6.2832);
    cairo_fill(m);
  }, 2, 2, 0.5);
  cairo_arc(cr, c, c, 27, 0, 6.2832);
  FillInked(cr, palette::kGold);
  cairo_arc(cr, c, c, 21.5, 0, 6.2832);
  // The highlight is shifted 6 up and left, and the rim drops to 60 % of the enamel colour, which
  // makes the flat disc look domed.
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 6, c - 6, 2, c, c, 22);
  sColour e = sColour::Hex(kAchievements[i].enamel);
  sColour light = e.Mix(sColour{1, 1, 1, 1}, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, e.r * 0.6, e.g * 0.6, e.b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go as soon as the fill is
  // done.
  cairo_pattern_destroy(p);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Beaded rim.
  for (int k = 0; k < 16; ++k) {
    // Sixteen beads, 22.5 degrees apart. At radius 24.5 they span 23.4 to 25.6, inside the gold
    // ring that the enamel leaves free between 21.5 and 27.
    double a = k * 3.14159265 / 8;
    cairo_arc(cr, c + 24.5 * std::cos(a), c + 24.5 * std::sin(a), 1.1, 0, 6.2832);
    SetSource(cr, palette::kGoldLight);
    cairo_fill(cr);
  }
  Symbol(cr, i, c);
}

// Uses the same radii as Medal, 27 and 21.5, so a medal shown on the same centre covers it. Change
// them together.
void DimMedallion(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 27, 0, 6.2832);
  SetSource(cr, palette::kParchmentBurnt.WithAlpha(0.18));
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kParchmentBurnt.WithAlpha(0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 21.5, 0, 6.2832);
  cairo_set_line_width(cr, 1);
  // The inner ring still uses the 0.55 alpha colour set for the outer one.
  cairo_stroke(cr);
  DrawStar(cr, cx, cy, 16, palette::kParchmentDark.WithAlpha(0.6));
}

// Paints from back to front: wood, a dark veil over it, the parchment card, then ornaments and
// text. The veil has to come before the card, or it would darken the parchment as well.
void Page(cairo_t* cr) {
  cairo_surface_t* wood = MakeWood(1024, 768, "achievements table");
  cairo_set_source_surface(cr, wood, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(wood);
  SetSource(cr, palette::kInk.WithAlpha(0.35));
  cairo_paint(cr);
  sCardStyle card;
  card.radius = 8;
  card.goldWidth = 7;
  card.inkInset = 22;
  card.rim = 50;
  DrawParchmentCard(cr, 34, 40, 956, 690, "achievements page", card);
  sTextStyle title = InkTitle(64);
  title.shadow = 1.5;
  DrawTextCentred(cr, title, "Achievements", 512, 128);
  DrawInkRule(cr, 330, 694, 178, palette::kRed, 1.8);
  DrawGem(cr, 512, 178, 7, palette::kGold);
  // An illuminated initial-style gem in each top corner of the text block.
  DrawStar(cr, 110, 128, 34, palette::kGold);
  DrawStar(cr, 914, 128, 34, palette::kGold);
  // The column divider.
  cairo_move_to(cr, 537.5, 222);
  cairo_line_to(cr, 537.5, 650);
  SetSource(cr, palette::kRed.WithAlpha(0.4));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  sTextStyle name = InkWord(20);
  sTextStyle rule = BodyInk(15.5);
  rule.lineSpacing = 0.95;
  for (int i = 0; i < 12; ++i) {
    double x = IconX(i), y = IconY(i);
    DimMedallion(cr, x, y);
    // The text starts clear of the medallions, whose right edges are at 188 and 602. The left
    // column ends at 530, before the divider at 537.5, and the right one at 960, inside the card
    // edge at 990.
    double left = i < 6 ? 200 : 615, width = i < 6 ? 330 : 345;
    DrawText(cr, name, kAchievements[i].name, left, y - 30);
    DrawText(cr, rule, kAchievements[i].rule, left, y - 5, width);
  }
}

}  // namespace

// The page takes the top 768 rows of the square sheet, and the twelve medals fill x = 0 to 768 of
// the strip below it.
void PaintAchievements(const std::string& path) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 1024, 768);
  // Keeps the page out of the medal strip. The restore after Page must come before the medals,
  // which lie wholly outside this clip and would otherwise vanish.
  cairo_clip(cr);
  Page(cr);
  cairo_restore(cr);
  for (int i = 0; i < 12; ++i) PaintCell(cr, 64 * i, 768, 64, 64, [i](cairo_t* c) { Medal(c, i); });
  canvas.Save(path);
}

}  // namespace ui
