// The panels drawn over the menu and the field: story.tga (the scroll of the
// story, the online hall and the monster pages), game_paused, you_win,
// you_lose, control, high_scores and monster_info (the portrait frame).
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/noise.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/random.h"
#include "tools/ui/banner.h"
#include "tools/ui/icons.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <cmath>

namespace ui {

using namespace contentgen;

namespace {

// The scroll of story.tga: inside the 820-wide quad.
constexpr double kScrollLeft = 232, kScrollTop = 44, kScrollRight = 788, kScrollBottom = 486;
// control.tga's panel is only 800 wide: its scroll is narrower, about the same centre, so the
// rollers' right knobs and their shadow end inside it.
constexpr double kControlScrollLeft = 250, kControlScrollRight = 770;

void Header(cairo_t* cr, double cx, double y, double halfWidth) {
  DrawInkRule(cr, cx - halfWidth, cx + halfWidth, y, palette::kRed, 1.6);
  DrawGem(cr, cx, y, 6, palette::kGold);
}

// A parchment panel whose edge is torn: the loss screen's.
void TornPanel(cairo_t* cr, double x, double y, double w, double h) {
  cNoise noise(SeedFromName("torn panel"));
  auto edge = [&](cairo_t* c) {
    cairo_new_path(c);
    const int steps = 180;
    for (int i = 0; i <= steps; ++i) {
      double t = double(i) / steps;
      // Walk the rectangle's perimeter; push each point in by noise.
      double px, py, nx, ny;
      double per = 2 * (w + h), d = t * per;
      if (d < w) { px = x + d; py = y; nx = 0; ny = 1; }
      else if (d < w + h) { px = x + w; py = y + d - w; nx = -1; ny = 0; }
      else if (d < 2 * w + h) { px = x + w - (d - w - h); py = y + h; nx = 0; ny = -1; }
      else { px = x; py = y + h - (d - 2 * w - h); nx = 1; ny = 0; }
      double bite = 7 * noise.Fractal(t * 60, 0.5, 3) + 3 * noise.Sample(t * 400, 3.5);
      if (i == 0) cairo_move_to(c, px + nx * bite, py + ny * bite);
      else cairo_line_to(c, px + nx * bite, py + ny * bite);
    }
    cairo_close_path(c);
  };
  DropShadow(cr, [&](cairo_t* c) {
    edge(c);
    cairo_fill(c);
  }, 7, 8, 0.65);
  cairo_surface_t* parchment = MakeParchment(int(w) + 2, int(h) + 2, "loss panel");
  cairo_save(cr);
  edge(cr);
  cairo_clip(cr);
  cairo_set_source_surface(cr, parchment, x - 1, y - 1);
  cairo_paint(cr);
  // Darker, colder, scorched: the stage is lost.
  SetSource(cr, sColour::Hex(0x5A4A44, 0.35));
  cairo_paint(cr);
  AgeEdges(cr, x, y, w, h, 40, palette::kParchmentBurnt.Mix(palette::kInk, 0.4).WithAlpha(0.75));
  cairo_restore(cr);
  cairo_surface_destroy(parchment);
  edge(cr);
  SetSource(cr, palette::kInkBrown);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A choice plaque of control.tga: 145 x 127, icon and word, lit or not.
void ChoicePlaque(cairo_t* cr, bool keyboard, bool lit) {
  const double w = 145, h = 127;
  if (lit)
    PaintSoftMask(cr, [&](cairo_t* c) {
      RoundedRectPath(c, 6, 6, w - 12, h - 12, 12);
      cairo_fill(c);
    }, palette::kPopupGold.WithAlpha(0.95), 5);
  else
    DropShadow(cr, [&](cairo_t* c) {
      RoundedRectPath(c, 8, 8, w - 16, h - 16, 12);
      cairo_fill(c);
    }, 3, 3, 0.45);
  RoundedRectPath(cr, 8, 8, w - 16, h - 16, 12);
  FillCarvedWood(cr, keyboard ? "keyboard plaque" : "mouse plaque", 3);
  RoundedRectPath(cr, 12, 12, w - 24, h - 24, 9);
  StrokeGold(cr, lit ? 3 : 2);
  sColour key = lit ? palette::kParchmentLight : palette::kParchment;
  if (keyboard)
    DrawArrowKeys(cr, 72, 56, 74, key);
  else
    DrawMouse(cr, 72, 53, 54, key);
  sTextStyle word = lit ? LitWord(21) : InkWord(21);
  if (!lit) {
    word.fill = palette::kParchmentLight;
    word.fillBottom = palette::kParchment;
    word.outline = palette::kInk;
    word.outlineWidth = kOutline / 2;
  }
  DrawTextCentred(cr, word, keyboard ? "Keyboard" : "Mouse", 72.5, 103);
}

}  // namespace

void PaintStory(const std::string& path) {
  cCanvas canvas(1024, 512);
  DrawHangingScroll(canvas.Cr(), kScrollLeft, kScrollTop, kScrollRight, kScrollBottom, false);
  canvas.Save(path);
}

void PaintControl(const std::string& path) {
  cCanvas canvas(1024, 512);
  cairo_t* cr = canvas.Cr();
  DrawHangingScroll(cr, kControlScrollLeft, kScrollTop, kControlScrollRight, kScrollBottom, false);
  sTextStyle title = InkTitle(50);
  title.shadow = 1.5;
  DrawTextCentred(cr, title, "How will you play?", 507, 150);
  Header(cr, 507, 198, 150);
  sTextStyle hint = BodyInk(19);
  hint.align = PANGO_ALIGN_CENTER;
  DrawText(cr, hint, "Choose how you will steer your marker in the lessons.", 292, 215, 430);
  // The choices as the panel shows them, and lit in their hover cells.
  PaintCell(cr, 310, 255, 145, 127, [](cairo_t* c) { ChoicePlaque(c, false, false); });
  PaintCell(cr, 558, 256, 145, 127, [](cairo_t* c) { ChoicePlaque(c, true, false); });
  PaintCell(cr, 878, 0, 145, 127, [](cairo_t* c) { ChoicePlaque(c, false, true); });
  PaintCell(cr, 878, 128, 145, 127, [](cairo_t* c) { ChoicePlaque(c, true, true); });
  canvas.Save(path);
}

void PaintGamePaused(const std::string& path) {
  cCanvas canvas(512, 256);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, 410, 256);
  cairo_clip(cr);
  sCardStyle card;
  card.radius = 14;
  DrawParchmentCard(cr, 4, 4, 386, 242, "game_paused", card);
  Header(cr, 197, 34, 110);
  canvas.Save(path);
}

void PaintYouWin(const std::string& path) {
  cCanvas canvas(1024, 512);
  cairo_t* cr = canvas.Cr();
  sCardStyle card;
  card.radius = 16;
  card.goldWidth = 6;
  card.inkInset = 16;
  const double x = 16, y = 118, w = 646, h = 346;
  // A warm victory glow behind the card.
  PaintSoftMask(cr, [&](cairo_t* c) {
    RoundedRectPath(c, x - 4, y - 4, w + 8, h + 8, 20);
    cairo_fill(c);
  }, palette::kPopupGold.WithAlpha(0.5), 10);
  DrawParchmentCard(cr, x, y, w, h, "you_win", card);
  // Ruled lines under the five result rows (centres at y 236 + 30 k).
  for (int k = 0; k < 5; ++k) {
    double ly = 236 + 30 * k + 13.5;
    cairo_pattern_t* p = cairo_pattern_create_linear(40, 0, 640, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, palette::kRed.r, palette::kRed.g, palette::kRed.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.08, palette::kRed.r, palette::kRed.g, palette::kRed.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.92, palette::kRed.r, palette::kRed.g, palette::kRed.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, palette::kRed.r, palette::kRed.g, palette::kRed.b, 0);
    cairo_rectangle(cr, 40, ly, 600, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Laurel stars either side of the title.
  DrawStar(cr, 66, 184, 26, palette::kGold);
  DrawStar(cr, 610, 184, 26, palette::kGold);
  canvas.Save(path);
}

void PaintYouLose(const std::string& path) {
  cCanvas canvas(1024, 512);
  cairo_t* cr = canvas.Cr();
  TornPanel(cr, 10, 124, 480, 252);
  Header(cr, 250, 232, 120);
  canvas.Save(path);
}

void PaintHighScores(const std::string& path) {
  cCanvas canvas(512, 256);
  cairo_t* cr = canvas.Cr();
  // Eight rows 21 high from y 1: names in x 3-194, scores in x 209-272.
  cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 286, 0);
  cairo_pattern_add_color_stop_rgba(wash, 0, 0.55, 0.37, 0.18, 0.0);
  cairo_pattern_add_color_stop_rgba(wash, 0.15, 0.55, 0.37, 0.18, 0.12);
  cairo_pattern_add_color_stop_rgba(wash, 0.85, 0.55, 0.37, 0.18, 0.12);
  cairo_pattern_add_color_stop_rgba(wash, 1, 0.55, 0.37, 0.18, 0.0);
  for (int row = 0; row < 8; row += 2) {
    cairo_rectangle(cr, 1, 1 + 21 * row, 284, 21);
  }
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
  SetSource(cr, palette::kRed.WithAlpha(0.55));
  cairo_set_line_width(cr, 1);
  for (int row = 0; row <= 8; ++row) {
    cairo_move_to(cr, 2, 1 + 21 * row + 0.5);
    cairo_line_to(cr, 284, 1 + 21 * row + 0.5);
  }
  cairo_stroke(cr);
  // The column rule between name and score, doubled like a ledger's.
  SetSource(cr, palette::kRed.WithAlpha(0.5));
  for (double x : {200.5, 203.5}) {
    cairo_move_to(cr, x, 1);
    cairo_line_to(cr, x, 169);
  }
  cairo_stroke(cr);
  canvas.Save(path);
}

void PaintMonsterInfoFrame(const std::string& path) {
  cCanvas canvas(128, 128);
  cairo_t* cr = canvas.Cr();
  const double c = 63.5;
  // Ground disc the portrait stands on: mottled like turf seen from above, a
  // mid-tone so that the pale bone dragon and the black dragon both read on it.
  cairo_surface_t* leather = MakeLeather(128, 128, "portrait ground");
  cairo_arc(cr, c, c, 56, 0, 6.2832);
  FillWithMaterial(cr, leather);
  cairo_surface_destroy(leather);
  cairo_arc(cr, c, c, 56, 0, 6.2832);
  SetSource(cr, sColour::Hex(0x6E8548, 0.8));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, c, c, 56, 0, 6.2832);
  cairo_clip(cr);
  PaintSoftMask(cr, [&](cairo_t* m) {
    cairo_rectangle(m, -20, -20, 168, 168);
    cairo_arc_negative(m, c + 4, c + 4, 56, 0, -6.2832);
    cairo_fill(m);
  }, palette::kInk.WithAlpha(0.6), 7);
  cairo_restore(cr);
  // Gold ring with four gems.
  cairo_arc(cr, c, c, 58, 0, 6.2832);
  StrokeGold(cr, 6);
  for (int i = 0; i < 4; ++i) {
    double a = 3.14159265 / 4 + i * 3.14159265 / 2;
    DrawGem(cr, c + 58 * std::cos(a), c + 58 * std::sin(a), 5, palette::kRedBright);
  }
  canvas.Save(path);
}

}  // namespace ui
