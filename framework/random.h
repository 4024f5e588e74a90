#pragma once
// The game's pseudo-random numbers: the classic 15-bit generator (0..32767),
// seeded once from the clock at start-up. Tests seed it to replay a frame.
// A range is Rand() % n.
#include <cstdint>

int Rand();
void SeedRand(uint32_t seed);
