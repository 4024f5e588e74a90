// A small seeded generator (splitmix64), so generated sounds are the same on every run.
#pragma once

#include <cstdint>
#include <string_view>

class cRandom
{
  public:
    explicit cRandom(uint64_t seed) : state(seed) {}
    // Seeded from a name, so each sound has its own fixed sequence.
    static uint64_t SeedFor(std::string_view name)
    {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : name)
            h = (h ^ c) * 1099511628211ull;
        return h;
    }
    uint64_t Next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }

  private:
    uint64_t state;
};
