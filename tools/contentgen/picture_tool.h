#pragma once
// The command line every picture generator shares:
//   TOOL FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the named pictures (all of them when none is named) into
// OUTPUT_FOLDER/NAME.tga, setting text only with the fonts in FONT_FOLDER.
// A name the tool does not know fails the run before anything is painted.
#include "tools/contentgen/text.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

// tPicture has a `name`; paint(picture, path) paints and writes one picture.
template <class tPicture, class tPaint>
int RunPictureTool(std::string_view tool, int argc, char** argv, const std::vector<tPicture>& pictures,
                   tPaint paint) {
  if (argc < 3) {
    std::cerr << "usage: " << tool << " FONT_FOLDER OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  auto named = [&](const tPicture& picture) {
    for (int i = 3; i < argc; ++i)
      if (std::string_view(picture.name) == argv[i]) return true;
    return false;
  };
  for (int i = 3; i < argc; ++i) {
    bool known = false;
    for (const tPicture& picture : pictures) known = known || std::string_view(picture.name) == argv[i];
    if (!known) {
      std::cerr << tool << ": unknown picture name " << argv[i] << "\n";
      return 1;
    }
  }
  try {
    UseFontFolder(argv[1]);
    std::string folder = argv[2];
    for (const tPicture& picture : pictures)
      if (argc == 3 || named(picture)) paint(picture, folder + "/" + std::string(picture.name) + ".tga");
  } catch (const std::exception& e) {
    std::cerr << tool << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace contentgen
