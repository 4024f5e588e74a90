// gen_sprites FONT_FOLDER OUTPUT_FOLDER [NAME...]
// Paints the sprite pictures into OUTPUT_FOLDER/NAME.tga; with no names, all
// of them. The little text they carry is set only with the fonts in FONT_FOLDER.
#include "tools/contentgen/picture_tool.h"
#include "tools/sprites/sprite_pictures.h"

int main(int argc, char** argv) {
  return contentgen::RunPictureTool("gen_sprites", argc, argv, sprites::SpritePictures(),
                                    [](const sprites::sSpritePicture& picture, const std::string& path) {
                                      picture.paint(path);
                                    });
}
