#pragma once
// Deterministic randomness for generators: splitmix64, seeded from the name
// of the asset being made, so every file comes out the same on every build
// and one picture's changes never shift another's random choices.
#include <cstdint>
#include <string_view>

namespace contentgen {

uint64_t SeedFromName(std::string_view name);

class cRandom {
public:
  explicit cRandom(uint64_t seed) : m_State(seed) {}
  explicit cRandom(std::string_view name) : m_State(SeedFromName(name)) {}
  uint64_t Next();
  // Uniform in [0, 1).
  double Unit();
  // Uniform in [low, high).
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  // Uniform integer in [0, count); count must be > 0.
  int Below(int count) { return int(Next() % uint64_t(count)); }

private:
  uint64_t m_State;
};

}  // namespace contentgen
