// Paints one stage's level picture and its "_b" companion from the stage's
// source text: gen_levelart SOURCE.txt TEXTURE_DIR.
#include "tools/contentgen/tga_writer.h"
#include "tools/levelart/level_painting.h"
#include "tools/levelpack/level_source.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

// Loads the source, paints both pictures and then writes them. Each failure arrives as an
// exception and ends in one message and exit code 1; wrong usage gives 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gen_levelart SOURCE.txt TEXTURE_DIR\n");
    return 2;
  }
  try {
    sLevelSource source;
    std::string error;
    if (!LoadLevelSource(argv[1], source, error)) throw std::runtime_error(error);
    // The companion's name is settled before the painting starts, so a picture name without one
    // fails before any file is written.
    std::string companion = LevelCompanionName(source.record.imageName);
    if (companion.empty()) throw std::runtime_error(std::string(argv[1]) + ": picture name has no companion");
    // Both pictures are finished in memory before the first is written.
    levelart::sLevelPictures pictures = levelart::PaintLevel(source);
    std::string dir = argv[2];
    contentgen::WriteTga(pictures.picture, dir + "/" + source.record.imageName);
    contentgen::WriteTga(pictures.companion, dir + "/" + companion);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_levelart: %s\n", e.what());
    return 1;
  }
  return 0;
}
