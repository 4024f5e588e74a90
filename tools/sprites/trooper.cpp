// The trooper: a helmeted soldier seen from straight above, marching. The
// game never turns it, whichever wall it walks, so it is drawn round and
// even: helmet, shoulders, a round shield and a spear across the back.
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

void PaintTrooper(const std::string& path) {
  SaveSheet(path, 128, 16, 5, 5, 16, 16, [](cairo_t* cr, int frame) {
    double step = std::sin(2 * kPi * frame / 5);
    const double ink = 0.75;
    Halo(
        cr,
        [](cairo_t* m) {
          cairo_arc(m, 0, 0, 6, 0, 2 * kPi);
          cairo_fill(m);
        },
        1.0, 0.6);
    // Boots stepping out from under the body in turn.
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, side * 2.4, side * step * 4.6);
      cairo_scale(cr, 1, 1.4);
      cairo_arc(cr, 0, 0, 1.5, 0, 2 * kPi);
      cairo_restore(cr);
      InkFill(cr, sColour::Hex(0x3A2616), ink);
    }
    // Spear across the shoulders.
    cairo_move_to(cr, -6.5, 5.5);
    cairo_line_to(cr, 6.0, -6.0);
    cairo_set_line_width(cr, 1.8);
    SetSource(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, -6.5, 5.5);
    cairo_line_to(cr, 6.0, -6.0);
    cairo_set_line_width(cr, 0.8);
    SetSource(cr, sColour::Hex(0xA07848));
    cairo_stroke(cr);
    cairo_move_to(cr, 7.2, -7.2);
    cairo_line_to(cr, 4.6, -5.8);
    cairo_line_to(cr, 5.8, -4.6);
    cairo_close_path(cr);
    InkFill(cr, sColour::Hex(0xD8DCE2), 0.5);
    // Shoulders in the bright red tabard of the usurper's guard: the deadliest thing on the wall
    // must not sink into dark ground.
    cairo_save(cr);
    cairo_scale(cr, 1, 0.72);
    cairo_arc(cr, 0, 0, 5.4, 0, 2 * kPi);
    cairo_restore(cr);
    InkFill(cr, RidgeShade(5.4, sColour::Hex(0xD4402A)), ink);
    // A round shield on the left arm, swinging with the march.
    cairo_arc(cr, -4.6, 1.2 - step * 0.8, 2.9, 0, 2 * kPi);
    InkFill(cr, LitShade(-4.6, 1.2, 2.9, sColour::Hex(0x7A5232)), ink);
    cairo_arc(cr, -4.6, 1.2 - step * 0.8, 0.9, 0, 2 * kPi);
    SetSource(cr, palette::kGold);
    cairo_fill(cr);
    // The helmet with its crest.
    cairo_arc(cr, 0.3, 0, 3.1, 0, 2 * kPi);
    InkFill(cr, LitShade(0.3, 0, 3.1, sColour::Hex(0xB4B8C0)), ink);
    cairo_move_to(cr, 0.3, -2.6);
    cairo_line_to(cr, 0.3, 2.6);
    cairo_set_line_width(cr, 1.0);
    SetSource(cr, sColour::Hex(0xC8301E));
    cairo_stroke(cr);
  });
}

}  // namespace sprites
