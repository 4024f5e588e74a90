/*
 * Keeps no state here: both calls go straight to the platform.
 */
#include "framework/random.h"

#include "platform/system.h"

int Rand() { return platform::Rand(); }

void SeedRand(uint32_t seed) { platform::SeedRand(seed); }
