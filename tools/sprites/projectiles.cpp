// The three projectiles, all drawn in the bullet's 32 x 32 quad. The stone
// and the fireball are never turned, so they are round; the boss's
// lightning is turned to its heading, so it points up.
#include "tools/contentgen/noise.h"
#include "tools/contentgen/random.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <algorithm>
#include <cmath>

namespace sprites {

using namespace contentgen;

void PaintBullet(const std::string& path) {
  SavePicture(path, 32, 32, [](cairo_t* cr) {
    // A stone glowing with the heat of its throw: a hot red-orange halo
    // strong right outside the stone, so a shot reads on any ground and never
    // as the pale marker.
    cairo_pattern_t* heat = cairo_pattern_create_radial(0, 0, 5, 0, 0, 13.5);
    cairo_pattern_add_color_stop_rgba(heat, 0, 1, 0.55, 0.12, 1);
    cairo_pattern_add_color_stop_rgba(heat, 0.45, 0.95, 0.3, 0.08, 0.6);
    cairo_pattern_add_color_stop_rgba(heat, 1, 0.85, 0.15, 0.05, 0);
    cairo_arc(cr, 0, 0, 13.5, 0, 2 * kPi);
    cairo_set_source(cr, heat);
    cairo_fill(cr);
    cairo_pattern_destroy(heat);
    cRandom random("bullet stone");
    std::vector<sPoint> outline;
    for (int i = 0; i < 9; ++i) {
      double a = 2 * kPi * i / 9, r = 6.4 + random.Range(-0.7, 0.7);
      outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    SmoothClosedPath(cr, outline);
    InkFill(cr, LitShade(0, 0, 6, sColour::Hex(0x6A5446)), 1.0);
    // Hot cracks.
    cairo_move_to(cr, -3, 1.5);
    cairo_line_to(cr, -0.5, 0.2);
    cairo_line_to(cr, 1.2, 2.4);
    cairo_move_to(cr, -0.5, 0.2);
    cairo_line_to(cr, 0.8, -2.6);
    cairo_set_line_width(cr, 1.1);
    SetSource(cr, sColour::Hex(0xFFD060));
    cairo_stroke(cr);
  });
}

void PaintFireball(const std::string& path) {
  SavePicture(path, 32, 32, [](cairo_t* cr) {
    cNoise noise(SeedFromName("fireball"));
    PaintPerPixel(cr, 30, 30, [&](double x, double y) {
      double d = std::hypot(x, y), a = std::atan2(y, x);
      // Flame tongues around the rim, the same all round so it looks the
      // same however it flies.
      double tongues = noise.SamplePeriodic(a / (2 * kPi) * 11, d * 0.3, 11, 64);
      double edge = 9.5 + 2.8 * (tongues - 0.5);
      double v = d / edge;
      if (v >= 1.15) return sColour{0, 0, 0, 0};
      double heat = std::clamp(1.15 - v, 0.0, 1.0);
      sColour c = heat > 0.75   ? sColour::Hex(0xFFF6C8)
                  : heat > 0.5  ? sColour::Hex(0xFFD040).Mix(sColour::Hex(0xFFF6C8), (heat - 0.5) / 0.25)
                  : heat > 0.25 ? sColour::Hex(0xF06A18).Mix(sColour::Hex(0xFFD040), (heat - 0.25) / 0.25)
                                : sColour::Hex(0x9A2410).Mix(sColour::Hex(0xF06A18), heat / 0.25);
      c.a = std::clamp(heat * 4, 0.0, 1.0);
      return c;
    });
  });
}

void PaintLightning(const std::string& path) {
  SavePicture(path, 32, 32, [](cairo_t* cr) {
    // A crackling tail trails down behind the orb.
    cRandom random("kevrod lightning");
    for (int strand = 0; strand < 3; ++strand) {
      cairo_move_to(cr, 0, -4);
      double x = 0;
      for (double y = -1; y <= 13.5; y += 2.5) {
        x = std::clamp(x + random.Range(-2.2, 2.2), -3.5, 3.5) * (1 - y / 20);
        cairo_line_to(cr, x, y);
      }
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
      SetSource(cr, sColour::Hex(0x9A50FF, 0.5));
      cairo_set_line_width(cr, 2.4 - strand * 0.5);
      cairo_stroke_preserve(cr);
      SetSource(cr, sColour::Hex(0xF0D8FF));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    Glow(cr, 0, -5, 10, sColour::Hex(0xA860FF, 0.85));
    cairo_arc(cr, 0, -5, 4.2, 0, 2 * kPi);
    cairo_pattern_t* orb = cairo_pattern_create_radial(0, -5.5, 0.5, 0, -5, 4.2);
    cairo_pattern_add_color_stop_rgb(orb, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(orb, 0.5, 0.88, 0.7, 1);
    cairo_pattern_add_color_stop_rgb(orb, 1, 0.55, 0.25, 0.95);
    cairo_set_source(cr, orb);
    cairo_fill(cr);
    cairo_pattern_destroy(orb);
    // A point of light at the front shows which way it flies.
    cairo_move_to(cr, 0, -12.5);
    cairo_line_to(cr, 1.5, -8);
    cairo_line_to(cr, -1.5, -8);
    cairo_close_path(cr);
    SetSource(cr, sColour::Hex(0xF4E4FF));
    cairo_fill(cr);
  });
}

}  // namespace sprites
