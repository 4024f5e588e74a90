// gen_map FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the world-map pictures into OUTPUT_FOLDER/NAME.tga; with no names,
// all of them. Text is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/text.h"
#include "tools/mapart/map_pictures.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: gen_map FONT_FOLDER OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  try {
    contentgen::UseFontFolder(argv[1]);
    std::string folder = argv[2];
    int made = 0;
    for (const mapart::sMapPicture& picture : mapart::MapPictures()) {
      bool wanted = argc == 3;
      for (int i = 3; i < argc; ++i) wanted = wanted || picture.name == argv[i];
      if (!wanted) continue;
      picture.paint(folder + "/" + picture.name + ".tga", picture.region);
      ++made;
    }
    if (made != (argc == 3 ? int(mapart::MapPictures().size()) : argc - 3)) {
      std::cerr << "gen_map: unknown picture name\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_map: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
