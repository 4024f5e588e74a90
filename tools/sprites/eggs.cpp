// The boss's egg: a dark, lit-from-the-top-left egg whose violet veins pulse
// (ten frames looping), and its hatching (ten frames played once): cracks
// spread and glow, the shell bursts, and an empty broken shell is left.
#include "tools/contentgen/effects.h"
#include "tools/contentgen/random.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

// Paints two strips of ten 32 x 32 frames, with coordinates centred on the cell and y pointing
// down. The looping egg is one drawing whose only input is a pulse strength. Hatching starts from
// that same drawing and lays a growing crack over it, then from frame 4 swaps it for a broken
// lower shell and flying pieces. Veins, crack and pieces are seeded afresh by a fixed string in
// every frame, so their shapes hold still while only light, length or distance changes.
constexpr int kFrames = 10;
const sColour kShell = sColour::Hex(0x3A2C44);
const sColour kVein = sColour::Hex(0xC47CFF);
constexpr double kRx = 8.2, kRy = 11;

void EggPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -kRy);
  cairo_curve_to(cr, kRx * 0.75, -kRy, kRx, -kRy * 0.1, kRx, kRy * 0.25);
  cairo_curve_to(cr, kRx, kRy * 0.8, kRx * 0.55, kRy, 0, kRy);
  cairo_curve_to(cr, -kRx * 0.55, kRy, -kRx, kRy * 0.8, -kRx, kRy * 0.25);
  cairo_curve_to(cr, -kRx, -kRy * 0.1, -kRx * 0.75, -kRy, 0, -kRy);
  cairo_close_path(cr);
}

// Branching lines from the egg's middle, the same for every frame.
void VeinPath(cairo_t* cr, std::string_view seed, double grow) {
  cRandom random(seed);
  for (int i = 0; i < 5; ++i) {
    double a = -kPi / 2 + 2 * kPi * i / 5 + random.Range(-0.3, 0.3);
    double x = random.Range(-1.5, 1.5), y = random.Range(-1, 2);
    cairo_move_to(cr, x, y);
    int steps = 4;
    // With grow at 1 a vein gets four segments; 0.5 would give two.
    for (int k = 0; k < steps * grow; ++k) {
      a += random.Range(-0.6, 0.6);
      x += std::cos(a) * 2.0;
      y += std::sin(a) * 2.4;
      cairo_line_to(cr, x, y);
    }
  }
}

// Strokes the current path twice, a wide faint band under a thin bright core, and uses the path
// up. At strength 0 the band vanishes but the core keeps half its opacity.
void StrokeGlowing(cairo_t* cr, const sColour& colour, double strength, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, colour.WithAlpha(0.35 * strength));
  cairo_set_line_width(cr, width * 3);
  cairo_stroke_preserve(cr);
  SetSource(cr, Lighter(colour, 0.35 * strength).WithAlpha(0.5 + 0.5 * strength));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void EggShadow(cairo_t* cr) {
  DropShadow(cr, [](cairo_t* m) {
    EggPath(m);
    cairo_fill(m);
  }, 2.0, 1.2, 0.5);
}

void DrawEgg(cairo_t* cr, double pulse) {
  EggShadow(cr);
  Glow(cr, 0, 1, 14, kVein.WithAlpha(0.25 * pulse));
  EggPath(cr);
  InkFill(cr, LitShade(0, 0, kRy, kShell), 1.0);
  cairo_save(cr);
  EggPath(cr);
  // Clipping also clears the path, so the next stroke holds only the veins, cut off at the shell's
  // edge.
  cairo_clip(cr);
  VeinPath(cr, "kevrod egg veins", 1);
  StrokeGlowing(cr, kVein, pulse, 0.8);
  cairo_restore(cr);
  // The sheen of the shell.
  cairo_save(cr);
  cairo_translate(cr, -3.4, -6);
  cairo_rotate(cr, 0.5);
  cairo_scale(cr, 0.6, 1.4);
  cairo_arc(cr, 0, 0, 1.2, 0, 2 * kPi);
  // Cairo's path is not part of the saved state, so the tilted ellipse survives this restore and
  // can be filled below.
  cairo_restore(cr);
  SetSource(cr, sColour{1, 1, 1, 0.22});
  cairo_fill(cr);
}

// The lower half of the shell with a jagged rim at height `rim`.
void LowerShellPath(cairo_t* cr, double rim) {
  cairo_move_to(cr, -kRx, rim);
  int teeth = 7;
  for (int i = 1; i <= teeth; ++i) {
    double x = -kRx + 2 * kRx * i / teeth;
    // Each tooth peaks midway between two rim points, odd ones 2.2 high and even ones 0.4. The
    // first runs from -8.2 to about -5.86 with its tip near -7.03.
    cairo_line_to(cr, x - kRx / teeth, rim - (i % 2 ? 2.2 : 0.4));
    cairo_line_to(cr, x, rim);
  }
  cairo_curve_to(cr, kRx, kRy * 0.8, kRx * 0.55, kRy, 0, kRy);
  cairo_curve_to(cr, -kRx * 0.55, kRy, -kRx, kRy * 0.8, -kRx, rim);
  cairo_close_path(cr);
}

void DrawHatching(cairo_t* cr, int frame) {
  if (frame < 4) {
    // Cracks run over the shell and light leaks through them.
    double grow = (frame + 1) / 4.0;
    DrawEgg(cr, 0.6 + 0.4 * grow);
    cairo_save(cr);
    // The shift follows DrawEgg, so only the crack and its clip jitter, not the egg.
    cairo_translate(cr, (frame % 2 ? 0.5 : -0.5), 0);
    EggPath(cr);
    cairo_clip(cr);
    cRandom random("kevrod egg cracks");
    cairo_move_to(cr, -kRx, -1);
    // The right limit moves through -4.1, 0, 4.1 and 8.2 in frames 0 to 3. One random draw per
    // point, in order, keeps the points already shown in place as the crack lengthens.
    for (double x = -kRx; x <= kRx * (2 * grow - 1) + 0.1; x += 1.6) cairo_line_to(cr, x, -1 + random.Range(-1.6, 1.6));
    StrokeGlowing(cr, sColour::Hex(0xFFD8FF), grow, 0.7);
    cairo_restore(cr);
    return;
  }
  double t = (frame - 4) / 5.0;  // 0 at the burst, 1 at the last frame
  // Full strength up to frame 7, then 0.7 and 0.4.
  double fade = frame >= 8 ? 1 - (frame - 7) * 0.3 : 1;
  if (frame <= 5) Glow(cr, 0, -2, 15 - 4 * t, sColour::Hex(0xE8B8FF, 0.9 - 0.5 * t));
  // Shell and pieces are gathered in a group so they fade as one picture, without overlaps showing
  // through.
  cairo_push_group(cr);
  LowerShellPath(cr, 0.5);
  InkFill(cr, LitShade(0, 3, kRy, kShell), 1.0);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 1.2, kRx - 1.4, 0, 2 * kPi);
  cairo_restore(cr);
  SetSource(cr, sColour::Hex(0x1A1020));
  cairo_fill(cr);
  // Shell pieces thrown outward.
  cRandom random("kevrod egg shards");
  for (int i = 0; i < 6; ++i) {
    double a = -kPi / 2 + random.Range(-1.4, 1.4) + (i % 2 ? kPi : 0) * 0.15;
    // The square root throws pieces fast and then slows them: before the random extra, 5 at the
    // burst, about 9 one frame later, 14 at the end.
    double d = 5 + 9 * std::sqrt(t) + random.Range(0, 2);
    double x = std::cos(a) * d, y = std::sin(a) * d - 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, random.Range(0, 2 * kPi) + t * 3);
    cairo_move_to(cr, -2.2, -1);
    cairo_line_to(cr, 2.0, -1.5);
    cairo_line_to(cr, 1.2, 1.4);
    cairo_close_path(cr);
    cairo_restore(cr);
    InkFill(cr, kShell.Mix(sColour::Hex(0x6A5278), 0.4), 0.6);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::max(0.0, fade));
}

}  // namespace

void PaintKevrodEgg(const std::string& path) {
  // The sine completes one turn in ten frames, so the last leads back into the first without a
  // jump.
  SaveSheet(path, 512, 32, kFrames, kFrames, 32, 32,
            [](cairo_t* cr, int frame) { DrawEgg(cr, 0.55 + 0.45 * std::sin(2 * kPi * frame / kFrames)); });
}

void PaintKevrodEggHatching(const std::string& path) {
  SaveSheet(path, 512, 32, kFrames, kFrames, 32, 32, [](cairo_t* cr, int frame) { DrawHatching(cr, frame); });
}

}  // namespace sprites
