/*
 * Smooth value noise: a seeded table gives each integer lattice point a number, and sampling
 * blends the four points around a position. Layers of that sampling at doubling frequency make the
 * fractal form.
 */
#include "tools/contentgen/noise.h"

#include "tools/contentgen/random.h"

#include <cmath>

namespace contentgen {

namespace {
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

cNoise::cNoise(uint64_t seed) {
  cRandom random(seed);
  // The values are drawn before the shuffle from the same generator, so swapping the two loops
  // would change every texture.
  for (int i = 0; i < 256; ++i) {
    m_Perm[i] = uint8_t(i);
    m_Values[i] = random.Unit();
  }
  for (int i = 255; i > 0; --i) {
    int j = random.Below(i + 1);
    std::swap(m_Perm[i], m_Perm[j]);
  }
  for (int i = 0; i < 256; ++i) m_Perm[256 + i] = m_Perm[i];
}

// Masking with 255 also handles negative coordinates (-1 becomes 255) and makes the pattern repeat
// every 256 cells.
double cNoise::Lattice(int x, int y) const { return m_Values[m_Perm[(m_Perm[x & 255] + y) & 255]]; }

double cNoise::Sample(double x, double y) const {
  double fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  double tx = Fade(x - fx), ty = Fade(y - fy);
  double top = Lerp(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
  double bottom = Lerp(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
  return Lerp(top, bottom, ty);
}

double cNoise::SamplePeriodic(double x, double y, int periodX, int periodY) const {
  double fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  // The second modulo brings negatives into range: -1 with period 4 gives 3. A period of 0 or less
  // leaves that axis unwrapped.
  auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
  int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX), y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
  double tx = Fade(x - fx), ty = Fade(y - fy);
  return Lerp(Lerp(Lattice(x0, y0), Lattice(x1, y0), tx), Lerp(Lattice(x0, y1), Lattice(x1, y1), tx), ty);
}

double cNoise::Fractal(double x, double y, int octaves, double gain) const {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Offset each octave so the lattice points of the layers never line up.
    sum += amplitude * Sample(x + 17.31 * i, y - 9.73 * i);
    total += amplitude;
    amplitude *= gain;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed amplitudes keeps the range of a single sample; octaves must be at least
  // 1, or this is 0/0.
  return sum / total;
}

}  // namespace contentgen
