// The two explosions (16 frames of 64 x 64, played once at 25 per second)
// are made per pixel: a ball of fire whose rim is shaped by noise grows from
// the centre, cools from white through yellow and red to smoke, and hollows
// out into a thinning ring. The tower's is fire and stone dust with flying
// rubble; the marker's is the same burst in blue and violet magic with
// sparks. The capture sparkles are small twinkling stars in five colours.
#include "tools/contentgen/noise.h"
#include "tools/contentgen/random.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <algorithm>
#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

constexpr int kExplosionFrames = 16;

// Colour stops from the hottest (t = 1) to the coolest (t = 0) part.
struct sRamp {
  sColour white, hot, warm, cool, smoke;
};

sColour RampAt(const sRamp& ramp, double heat) {
  if (heat > 0.8) return ramp.hot.Mix(ramp.white, (heat - 0.8) / 0.2);
  if (heat > 0.55) return ramp.warm.Mix(ramp.hot, (heat - 0.55) / 0.25);
  if (heat > 0.3) return ramp.cool.Mix(ramp.warm, (heat - 0.3) / 0.25);
  return ramp.smoke.Mix(ramp.cool, heat / 0.3);
}

void DrawBurst(cairo_t* cr, int frame, const sRamp& ramp, std::string_view seed) {
  cNoise noise(SeedFromName(seed));
  double t = frame / double(kExplosionFrames - 1);
  double radius = 11 + 18 * (1 - std::pow(1 - t, 3));
  double temperature = 1 - 0.85 * std::pow(t, 0.8);
  double hollow = std::max(0.0, t - 0.45) * 1.3;  // inner edge of the ring, as a share of the radius
  double fade = 1 - 0.7 * std::pow(t, 2);
  if (frame < 3) Glow(cr, 0, 0, 14 + 6 * frame, ramp.white.WithAlpha(0.9 - 0.25 * frame));
  PaintPerPixel(cr, 62, 62, [&](double x, double y) {
    double d = std::hypot(x, y), a = std::atan2(y, x);
    // The rim: noise around the circle, drifting outwards as it burns.
    double rim = noise.SamplePeriodic((a / (2 * kPi)) * 7, t * 1.5, 7, 64);
    double edge = radius * (0.82 + 0.36 * rim);
    double v = d / edge;
    if (v >= 1) return sColour{0, 0, 0, 0};
    double billow = noise.Fractal(x * 0.12 + 3.1, y * 0.12 - t * 1.8, 3);
    double body = std::clamp((1 - v) * 3.5, 0.0, 1.0);
    if (hollow > 0) body *= std::clamp((v - hollow * (0.7 + 0.5 * billow)) * 5, 0.0, 1.0);
    double heat = std::clamp((1.25 - v) * temperature * (0.6 + 0.8 * billow), 0.0, 1.0);
    sColour c = RampAt(ramp, heat);
    c.a = body * fade * (0.75 + 0.25 * billow);
    return c;
  });
}

void DrawRubble(cairo_t* cr, int frame) {
  double t = frame / double(kExplosionFrames - 1);
  cRandom random("explosion rubble");
  for (int i = 0; i < 8; ++i) {
    double a = random.Range(0, 2 * kPi), speed = random.Range(18, 27), size = random.Range(0.9, 1.8);
    double d = 4 + speed * std::sqrt(t);
    if (frame == 0 || d > 29 || t > 0.7) continue;
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * d, std::sin(a) * d);
    cairo_rotate(cr, random.Range(0, kPi) + t * 6);
    cairo_rectangle(cr, -size, -size * 0.7, size * 2, size * 1.4);
    cairo_restore(cr);
    InkFill(cr, sColour::Hex(0x6C6258), 0.6);
  }
}

void DrawMagicSparks(cairo_t* cr, int frame) {
  double t = frame / double(kExplosionFrames - 1);
  cRandom random("magic explosion sparks");
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    double a = random.Range(0, 2 * kPi), reach = random.Range(18, 29);
    double d = reach * std::sqrt(t) + 3, tail = 5 * (1 - t) + 1;
    if (d > 29.5) d = 29.5;
    cairo_move_to(cr, std::cos(a) * (d - tail), std::sin(a) * (d - tail));
    cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    SetSource(cr, sColour::Hex(0xE0F4FF, 1 - t * 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void PaintExplosion(const std::string& path) {
  sRamp ramp{sColour::Hex(0xFFFCE8), sColour::Hex(0xFFD24A), sColour::Hex(0xF07820), sColour::Hex(0xA83214),
             sColour::Hex(0x5A5048)};
  SaveSheet(path, 256, 256, 4, kExplosionFrames, 64, 64, [&](cairo_t* cr, int frame) {
    DrawBurst(cr, frame, ramp, "explosion");
    DrawRubble(cr, frame);
  });
}

void PaintMagicExplosion(const std::string& path) {
  sRamp ramp{sColour::Hex(0xFFFFFF), sColour::Hex(0xA8E8FF), sColour::Hex(0x5A8CFF), sColour::Hex(0x8A44E0),
             sColour::Hex(0x3A2470)};
  SaveSheet(path, 256, 256, 4, kExplosionFrames, 64, 64, [&](cairo_t* cr, int frame) {
    DrawBurst(cr, frame, ramp, "explosion magic");
    DrawMagicSparks(cr, frame);
  });
}

void PaintMagic(const std::string& path) {
  // One row per colour: gold, white, blue, green, rose; eight frames of a
  // twinkle that flares and dies.
  static const uint32_t colours[] = {0xFFD04A, 0xE8F0FF, 0x6AB0FF, 0x7AE878, 0xFF86B8};
  SaveSheet(path, 256, 256, 8, 40, 32, 32, [&](cairo_t* cr, int frame) {
    int step = frame % 8;
    sColour colour = sColour::Hex(colours[frame / 8]);
    double s = std::sin(kPi * (step + 0.6) / 8.6);
    double ray = 3 + 11 * s, waist = 0.9 + 1.4 * s;
    Glow(cr, 0, 0, 4 + 9 * s, colour.WithAlpha(0.75));
    cairo_save(cr);
    cairo_rotate(cr, step * 0.12);
    for (int k = 0; k < 2; ++k) {
      double r = k == 0 ? ray : ray * 0.55, w = k == 0 ? waist : waist * 0.7;
      cairo_move_to(cr, 0, -r);
      cairo_curve_to(cr, w * 0.3, -w, w, -w * 0.3, r, 0);
      cairo_curve_to(cr, w, w * 0.3, w * 0.3, w, 0, r);
      cairo_curve_to(cr, -w * 0.3, w, -w, w * 0.3, -r, 0);
      cairo_curve_to(cr, -w, -w * 0.3, -w * 0.3, -w, 0, -r);
      cairo_close_path(cr);
      SetSource(cr, k == 0 ? Lighter(colour, 0.5) : sColour{1, 1, 1, 0.95});
      cairo_fill(cr);
      cairo_rotate(cr, kPi / 4);
    }
    cairo_restore(cr);
    Glow(cr, 0, 0, 1.5 + 2 * s, sColour{1, 1, 1, 1});
  });
}

}  // namespace sprites
