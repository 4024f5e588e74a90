/*
 * Hashes names to seeds and advances the state by a fixed step per draw.
 */
#include "tools/contentgen/random.h"

namespace contentgen {

uint64_t SeedFromName(std::string_view name) {
  // FNV-1a: stable across compilers, unlike std::hash.
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) {
    h ^= uint8_t(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

uint64_t cRandom::Next() {
  uint64_t z = (m_State += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the result stays below 1.
double cRandom::Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace contentgen
