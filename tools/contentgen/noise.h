#pragma once
// Seeded 2-D value noise with smooth interpolation, and fractal sums of it.
// Every material (parchment, wood, leather, terrain) is built from this one
// generator so textures share one grain.
#include <array>
#include <cstdint>

namespace contentgen {

class cNoise {
public:
  explicit cNoise(uint64_t seed);
  // Smooth noise in [0, 1]; features are about one unit apart.
  double Sample(double x, double y) const;
  // Sum of `octaves` layers, each twice the frequency and `gain` times the
  // amplitude of the last, normalised to [0, 1].
  double Fractal(double x, double y, int octaves, double gain = 0.5) const;
  // Tiles with the given period in lattice units (for seamless strips).
  double SamplePeriodic(double x, double y, int periodX, int periodY) const;

private:
  double Lattice(int x, int y) const;
  std::array<uint8_t, 512> m_Perm;
  std::array<double, 256> m_Values;
};

}  // namespace contentgen
