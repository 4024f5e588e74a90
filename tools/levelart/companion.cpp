/*
 * Redraws a painting pixel by pixel as a toned, ink-hatched picture of the same size. Each colour
 * passes through ShadowTone, is mixed towards ink by a coverage built from two hatchings and the
 * painting's own edges, and is then dimmed by paper grain. Brightness is measured on the untoned
 * painting, so changes to ShadowTone do not move the lines.
 */
#include "tools/levelart/companion.h"

#include "tools/contentgen/noise.h"
#include "tools/contentgen/terrain_palette.h"

#include <algorithm>
#include <cmath>

namespace levelart {

using contentgen::cNoise;
using contentgen::cPicture;
using contentgen::sColour;

namespace {

// Coverage of a hatch line at phase u (line every 1.0), width w (0-0.5).
double Line(double u, double w) {
  if (w <= 0) return 0;
  // Distance to the nearest whole phase, from 0 on the line to 0.5 midway between two.
  double d = std::abs(u - std::floor(u + 0.5));
  // Coverage is half at distance w, with a soft ramp on both sides. The last factor fades lines
  // thinner than 0.25 so that they do not start abruptly.
  return std::clamp((w - d) * 3.5 + 0.5, 0.0, 1.0) * std::min(1.0, w * 4);
}

}  // namespace

cPicture MakeCompanion(const cPicture& painting, uint64_t seed) {
  // Different constants give the waver and the grain separate seeds from the one passed in.
  cNoise wobble(seed ^ 0x5DEECE66Dull), paper(seed ^ 0xB5297A4Dull);
  cPicture out(painting.Width(), painting.Height());
  const sColour ink = sColour::Hex(0x1A1A22);
  constexpr double kSpacing = 6.0;
  for (int y = 0; y < painting.Height(); ++y)
    for (int x = 0; x < painting.Width(); ++x) {
      const contentgen::sRgba& s = painting.At(x, y);
      sColour c{s.r / 255.0, s.g / 255.0, s.b / 255.0, 1};
      double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      sColour t = contentgen::ShadowTone(c);
      // Outlines of the painting come back as ink lines: the world drawn, not coloured.
      auto lumAt = [&](int px, int py) {
        const contentgen::sRgba& q = painting.At(std::clamp(px, 0, painting.Width() - 1),
                                                 std::clamp(py, 0, painting.Height() - 1));
        return (0.3 * q.r + 0.59 * q.g + 0.11 * q.b) / 255.0;
      };
      double edge = std::abs(lumAt(x + 1, y) - lumAt(x - 1, y)) + std::abs(lumAt(x, y + 1) - lumAt(x, y - 1));
      // Hand-drawn lines waver; the hatching follows the darkness of the land.
      double w = (wobble.Sample(x / 55.0, y / 55.0) - 0.5) * 3.0;
      double dark = 1 - lum;
      double h1 = Line((x + y + w) / kSpacing, 0.08 + dark * 0.3);
      // The crossing lines appear only where darkness exceeds 0.5. At 0.8 the first set has width
      // 0.32 and this one 0.15.
      double h2 = Line((x - y - w) / kSpacing, (dark - 0.5) * 0.5);
      // The three parts can reach 0.32 + 0.3 + 0.45 = 1.07, hence the limit. Brightness steps up
      // to 0.12 draw no outline.
      double cover = std::min(1.0, h1 * 0.32 + h2 * 0.3 + std::clamp((edge - 0.12) * 2.0, 0.0, 0.45));
      t = t.Mix(ink, cover);
      double grain = 0.92 + 0.08 * paper.Fractal(x / 3.0, y / 3.0, 2);
      auto ch = [&](double v) { return uint8_t(std::clamp(v * grain, 0.0, 1.0) * 255 + 0.5); };
      out.At(x, y) = {ch(t.r), ch(t.g), ch(t.b), 255};
    }
  return out;
}

}  // namespace levelart
