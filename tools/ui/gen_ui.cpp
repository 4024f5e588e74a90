// gen_ui FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the interface pictures into OUTPUT_FOLDER/NAME.tga; with no names,
// all of them. Text is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/picture_tool.h"
#include "tools/ui/ui_pictures.h"

int main(int argc, char** argv) {
  return contentgen::RunPictureTool("gen_ui", argc, argv, ui::UiPictures(),
                                    [](const ui::sUiPicture& picture, const std::string& path) {
                                      picture.paint(path);
                                    });
}
