// gen_ui FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the interface pictures into OUTPUT_FOLDER/NAME.tga; with no names,
// all of them. Text is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/text.h"
#include "tools/ui/ui_pictures.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: gen_ui FONT_FOLDER OUTPUT_FOLDER [NAME...]\n";
    return 2;
  }
  try {
    contentgen::UseFontFolder(argv[1]);
    std::string folder = argv[2];
    int made = 0;
    for (const ui::sUiPicture& picture : ui::UiPictures()) {
      bool wanted = argc == 3;
      for (int i = 3; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], picture.name) == 0;
      if (!wanted) continue;
      picture.paint(folder + "/" + picture.name + ".tga");
      ++made;
    }
    if (made != (argc == 3 ? int(ui::UiPictures().size()) : argc - 3)) {
      std::cerr << "gen_ui: unknown picture name\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "gen_ui: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
