// The power-ups: the spinning golden rune coin lying on the field (13
// frames looping at 8 per second) and the eight icons a collected coin
// turns into. Each icon is a small medallion like the achievement medals,
// with the emblem of its effect; the three freezes are sealed in ice.
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/text.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"
#include "tools/ui/icons.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

// The rune on the coin's face: an angular "D" crossed by a stave.
void RunePath(cairo_t* cr, double r) {
  cairo_move_to(cr, 0, -r);
  cairo_line_to(cr, 0, r);
  cairo_move_to(cr, 0, -r * 0.75);
  cairo_line_to(cr, r * 0.6, -r * 0.2);
  cairo_line_to(cr, 0, r * 0.35);
  cairo_move_to(cr, -r * 0.55, r * 0.15);
  cairo_line_to(cr, r * 0.55, r * 0.65);
}

void DrawCoin(cairo_t* cr, int frame) {
  double angle = 2 * kPi * frame / 13;
  double face = std::cos(angle), turn = std::sin(angle);
  const double r = 11.5, thickness = 2.6;
  Glow(cr, 0, 0, 15, sColour::Hex(0xFFE08A, 0.55));
  // The rim shows on the side the coin turns away from.
  double width = std::max(std::abs(face) * r, 1.2);
  cairo_save(cr);
  cairo_translate(cr, -turn * thickness * 0.5, 0);
  cairo_scale(cr, width + thickness * std::abs(turn) * 0.5, r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  InkFill(cr, sColour::Hex(0x8C5E14), 1.0);
  cairo_save(cr);
  cairo_translate(cr, turn * thickness * 0.5, 0);
  cairo_save(cr);
  cairo_scale(cr, width, r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(-width, -r, width, r);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, 0.85, 0.65, 0.23);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.55, 0.36, 0.08);
  InkFill(cr, gold, 1.0);
  if (std::abs(face) > 0.25) {
    // Inner ring and the rune, squeezed with the face as it turns.
    cairo_save(cr);
    cairo_scale(cr, face, 1);
    cairo_arc(cr, 0, 0, r - 2.6, 0, 2 * kPi);
    cairo_restore(cr);
    SetSource(cr, sColour::Hex(0x8C5E14, 0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_scale(cr, face, 1);
    RunePath(cr, 5.5);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetSource(cr, sColour::Hex(0x6A4010));
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A glint that runs over the face as it turns.
  if (frame % 13 == 2 || frame % 13 == 3) {
    double g = frame % 13 == 2 ? 3.5 : 2.2;
    cairo_move_to(cr, -4, -7 - g);
    cairo_line_to(cr, -3.4, -7.6);
    cairo_line_to(cr, -4 + g, -7);
    cairo_line_to(cr, -3.4, -6.4);
    cairo_line_to(cr, -4, -7 + g);
    cairo_line_to(cr, -4.6, -6.4);
    cairo_line_to(cr, -4 - g, -7);
    cairo_line_to(cr, -4.6, -7.6);
    cairo_close_path(cr);
    SetSource(cr, sColour{1, 1, 1, 0.95});
    cairo_fill(cr);
  }
}

// The medallion behind every icon: a coloured disc in a gold ring. The icon
// is then drawn at twice the size into a half-scaled context, so the shared
// emblems keep a one-pixel ink line at this small size.
void Medallion(cairo_t* cr, const sColour& ground) {
  Halo(cr, [](cairo_t* m) {
    cairo_arc(m, 0, 0, 14, 0, 2 * kPi);
    cairo_fill(m);
  }, 1.0, 0.5);
  cairo_arc(cr, 0, 0, 13.8, 0, 2 * kPi);
  InkFill(cr, sColour::Hex(0xC8962E), 1.0);
  cairo_arc(cr, 0, 0, 11.6, 0, 2 * kPi);
  InkFill(cr, LitShade(0, 0, 11.6, ground), 0.8);
  cairo_arc(cr, -5, -9.3, 1.3, 0, 2 * kPi);
  SetSource(cr, sColour::Hex(0xFFF0B8, 0.8));
  cairo_fill(cr);
}

// A block of ice over the emblem: pale, see-through, with bright facets.
void Ice(cairo_t* cr) {
  cairo_move_to(cr, -8, -9.5);
  cairo_line_to(cr, 7, -10);
  cairo_line_to(cr, 9.5, -2);
  cairo_line_to(cr, 8, 9);
  cairo_line_to(cr, -6.5, 9.8);
  cairo_line_to(cr, -9.8, 1);
  cairo_close_path(cr);
  cairo_save(cr);
  SetSource(cr, sColour::Hex(0xBDEBFF, 0.42));
  cairo_fill_preserve(cr);
  SetSource(cr, sColour::Hex(0xEAFAFF, 0.95));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, -6.5, -7.5);
  cairo_line_to(cr, -2.5, -8);
  cairo_move_to(cr, -7.5, -5.5);
  cairo_line_to(cr, -7.8, -1.5);
  cairo_move_to(cr, 4, 7.5);
  cairo_line_to(cr, 7, 2);
  SetSource(cr, sColour{1, 1, 1, 0.9});
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Emblem(cairo_t* cr, const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  cairo_scale(cr, 0.5, 0.5);
  draw(cr);
  cairo_restore(cr);
}

void DrawWingedBoot(cairo_t* cr) {
  // A boot seen from the side, toe to the right, a wing at the heel.
  cairo_move_to(cr, -6, -12);
  cairo_line_to(cr, 3, -12);
  cairo_line_to(cr, 3, 2);
  cairo_curve_to(cr, 8, 3, 13, 4, 13, 9);
  cairo_line_to(cr, 13, 12);
  cairo_line_to(cr, -6, 12);
  cairo_close_path(cr);
  ui::FillInked(cr, sColour::Hex(0x8A5A32));
  cairo_rectangle(cr, -7, -14, 11, 4);
  ui::FillInked(cr, palette::kGold);
  for (int i = 0; i < 3; ++i) {
    double y = -8 + i * 5.5, len = 14 - i * 3;
    cairo_move_to(cr, -6, y);
    cairo_curve_to(cr, -10, y - 4, -6 - len, y - 6, -8 - len, y - 5);
    cairo_curve_to(cr, -6 - len * 0.6, y + 1, -10, y + 3, -6, y + 4);
    cairo_close_path(cr);
    ui::FillInked(cr, sColour::Hex(0xF4F2EC));
  }
}

void DrawClock(cairo_t* cr) {
  cairo_arc(cr, 0, -4, 15, 0, 2 * kPi);
  ui::FillInked(cr, sColour::Hex(0xF3E4BE));
  SetSource(cr, palette::kInk);
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12;
    cairo_arc(cr, 12 * std::sin(a), -4 - 12 * std::cos(a), i % 3 == 0 ? 1.4 : 0.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  cairo_move_to(cr, 0, -4);
  cairo_line_to(cr, 0, -14);
  cairo_move_to(cr, 0, -4);
  cairo_line_to(cr, 7, -2);
  cairo_stroke(cr);
}

void PaintIcon(const std::string& path, const sColour& ground, const std::function<void(cairo_t*)>& emblem,
               bool iced = false) {
  SavePicture(path, 32, 32, [&](cairo_t* cr) {
    Medallion(cr, ground);
    Emblem(cr, emblem);
    if (iced) Ice(cr);
  });
}

}  // namespace

void PaintPowerUp(const std::string& path) {
  SaveSheet(path, 512, 32, 13, 13, 32, 32, [](cairo_t* cr, int frame) { DrawCoin(cr, frame); });
}

void PaintPowerUpSpeed(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x2E5E8A), [](cairo_t* cr) { DrawWingedBoot(cr); });
}

void PaintPowerUpLife(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x3C5A2A), [](cairo_t* cr) { ui::DrawHeart(cr, 0, 1, 26, sColour::Hex(0xD02A1E)); });
}

void PaintPowerUpKill(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x4A2A5A), [](cairo_t* cr) {
    ui::DrawSkull(cr, 0, 2, 24);
    ui::DrawSword(cr, 0, 0, 40, 40);
  });
}

void PaintPowerUpFreezeAll(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x2A4A6A), [](cairo_t* cr) { ui::DrawHourglass(cr, 0, 0, 30); }, true);
}

void PaintPowerUpFreezeTowers(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x2A4A6A), [](cairo_t* cr) { ui::DrawTowerIcon(cr, 0, -1, 30, sColour::Hex(0xB8B0A0)); },
            true);
}

void PaintPowerUpFreezeMonsters(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x2A4A6A),
            [](cairo_t* cr) { ui::DrawDragonHead(cr, 0, 0, 32, sColour::Hex(0x5A9A3A)); }, true);
}

void PaintPowerUpTime(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x6A3A1E), [](cairo_t* cr) {
    DrawClock(cr);
    sTextStyle style;
    style.face = kInscriptionFace;
    style.size = 17;
    style.weight = PANGO_WEIGHT_BOLD;
    style.fill = palette::kPopupGold;
    style.outline = palette::kInk;
    style.outlineWidth = 3;
    DrawTextCentred(cr, style, "+60", 0, 12);
  });
}

void PaintPowerUpShield(const std::string& path) {
  PaintIcon(path, sColour::Hex(0x5A1E16), [](cairo_t* cr) { ui::DrawShield(cr, 0, 0, 30, sColour::Hex(0x2E5EA8)); });
}

}  // namespace sprites
