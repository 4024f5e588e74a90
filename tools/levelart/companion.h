#pragma once
// The "_b" companion: the same scene under the shadow. Every pixel of the
// full-colour painting is toned to slate and sepia, its mid-tones pulled
// down, and ink hatching is laid over it the darker the land is, like an
// engraving of the world before its colour returns.
#include "tools/contentgen/picture.h"

#include <cstdint>

namespace levelart {

// Opaque everywhere; `painting` is read for its colour only.
contentgen::cPicture MakeCompanion(const contentgen::cPicture& painting, uint64_t seed);

}  // namespace levelart
