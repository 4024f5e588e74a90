// gen_sprites FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the sprite pictures into OUTPUT_FOLDER/NAME.tga; with no names, all
// of them. The little text they carry is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/text.h"
#include "tools/sprites/sprite_pictures.h"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: gen_sprites FONT_FOLDER OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  try {
    contentgen::UseFontFolder(argv[1]);
    std::string folder = argv[2];
    int made = 0;
    for (const sprites::sSpritePicture& picture : sprites::SpritePictures()) {
      bool wanted = argc == 3;
      for (int i = 3; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], picture.name) == 0;
      if (!wanted) continue;
      picture.paint(folder + "/" + picture.name + ".tga");
      ++made;
    }
    if (made != (argc == 3 ? int(sprites::SpritePictures().size()) : argc - 3)) {
      std::cerr << "gen_sprites: unknown picture name\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_sprites: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
