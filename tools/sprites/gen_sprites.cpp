// gen_sprites OUTPUT_FOLDER [NAME...]
// Paints the sprite pictures into OUTPUT_FOLDER/NAME.tga; with no names, all
// of them.
#include "tools/sprites/sprite_pictures.h"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: gen_sprites OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  try {
    std::string folder = argv[1];
    int made = 0;
    for (const sprites::sSpritePicture& picture : sprites::SpritePictures()) {
      bool wanted = argc == 2;
      for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], picture.name) == 0;
      if (!wanted) continue;
      picture.paint(folder + "/" + picture.name + ".tga");
      ++made;
    }
    if (made != (argc == 2 ? int(sprites::SpritePictures().size()) : argc - 2)) {
      std::cerr << "gen_sprites: unknown picture name\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_sprites: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
