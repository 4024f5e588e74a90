#pragma once
// One stage's two pictures from its source: the full-colour painting with the
// targets in its alpha, and the shadowed companion of the same scene.
#include "tools/contentgen/picture.h"
#include "tools/levelpack/level_source.h"

namespace levelart {

struct sLevelPictures {
  contentgen::cPicture picture;
  contentgen::cPicture companion;
};

// Inside the field rectangle a pixel is opaque exactly when its centre lies in
// a target shape and clear otherwise; outside the rectangle it is opaque.
sLevelPictures PaintLevel(const sLevelSource& source);

}  // namespace levelart
