// The player's marker: a small glowing quill-nib spark, nose up, with a
// flickering tail, five frames looping at 12 per second.
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

void PaintPlayer(const std::string& path) {
  SaveSheet(path, 128, 16, 5, 5, 16, 16, [](cairo_t* cr, int frame) {
    double phase = 2 * kPi * frame / 5;
    double flicker = std::sin(phase), wave = std::cos(phase);
    // The player must find the marker at a glance on any ground: a soft dark rim lifts it off
    // snow and sand, and a strong cyan glow fills the cell on dark land.
    Halo(cr, [](cairo_t* m) {
      cairo_arc(m, 0, 0, 5.6, 0, 2 * kPi);
      cairo_fill(m);
    }, 1.2, 0.55);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 2.5, 0, 0, 7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.56, 0.9, 1, 0.95 + 0.05 * flicker);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 0.45, 0.85, 1, 0.7 + 0.1 * flicker);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.45, 0.85, 1, 0);
    cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The tail: a flame licking backwards, swaying from frame to frame.
    cairo_move_to(cr, -2.2, 1.5);
    cairo_curve_to(cr, -2.0, 4.0, -0.5 + wave * 1.2, 5.2, wave * 1.3, 6.8 + flicker * 0.5);
    cairo_curve_to(cr, 0.8 + wave * 0.6, 5.0, 2.0, 4.0, 2.2, 1.5);
    cairo_close_path(cr);
    cairo_pattern_t* tail = cairo_pattern_create_linear(0, 1, 0, 7);
    cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.95, 0.7, 1);
    cairo_pattern_add_color_stop_rgba(tail, 1, 0.45, 0.85, 1, 0.2);
    cairo_set_source(cr, tail);
    cairo_fill(cr);
    cairo_pattern_destroy(tail);
    // The nib.
    cairo_move_to(cr, 0, -7);
    cairo_curve_to(cr, 1.6, -4.5, 3.2, -2.0, 3.2, 0.2);
    cairo_curve_to(cr, 3.2, 2.4, 1.6, 3.4, 0, 3.4);
    cairo_curve_to(cr, -1.6, 3.4, -3.2, 2.4, -3.2, 0.2);
    cairo_curve_to(cr, -3.2, -2.0, -1.6, -4.5, 0, -7);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(-3.2, 0, 3.2, 0);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.85, 0.62, 0.18);
    cairo_pattern_add_color_stop_rgb(body, 0.5, 1, 0.97, 0.78);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.85, 0.62, 0.18);
    InkFill(cr, body, 0.9);
    // The slit and the bright heart of the spark.
    cairo_move_to(cr, 0, -5.5);
    cairo_line_to(cr, 0, -1.2);
    SetSource(cr, palette::kInk.WithAlpha(0.7));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    Glow(cr, 0, 0, 2.2 + 0.3 * flicker, sColour{1, 1, 1, 1});
  });
}

}  // namespace sprites
