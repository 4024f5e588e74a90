#pragma once
// Writes the game's picture format: TGA type 2 (uncompressed true colour),
// 32 bits per pixel stored B, G, R, A, 8 alpha bits, top-left origin. Alpha is
// straight, and the colour of transparent pixels is written as it is.
#include "tools/contentgen/picture.h"

#include <string>

namespace contentgen {

// Writes through a temporary file and renames, so a failed run never leaves a
// half-written picture that the build would take as up to date. Throws on failure.
void WriteTga(const cPicture& picture, const std::string& path);

}  // namespace contentgen
