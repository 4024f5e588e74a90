// gen_map FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the world-map pictures into OUTPUT_FOLDER/NAME.tga; with no names,
// all of them. Text is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/picture_tool.h"
#include "tools/mapart/map_pictures.h"

int main(int argc, char** argv) {
  return contentgen::RunPictureTool("gen_map", argc, argv, mapart::MapPictures(),
                                    [](const mapart::sMapPicture& picture, const std::string& path) {
                                      picture.paint(path, picture.region);
                                    });
}
