#pragma once
// Every rectangle the game cuts from buttons.tga, with what is drawn in it.
// The game's screens read these exact corners and sizes.
#include "tools/contentgen/atlas.h"

#include <string>
#include <vector>

namespace ui {

enum class eButtonLook {
  MenuWord,    // a main-menu word (340 x 42)
  SmallWord,   // a word button on a panel
  TabWord,     // a word on a parchment tab hanging from the screen's top edge
  Title,       // a title strip
  LabelStrip,  // the options labels, one per 48-pixel row
  YesSeal,
  NoSeal,
  OkSeal,
  WinTitle,
  LossTitle,
};

struct sButtonCell {
  contentgen::sAtlasRect rect;
  const char* word;
  eButtonLook look;
  bool lit;  // the hovered look
  // Where the word's centre goes, relative to the cell, when not the middle
  // (cells that share pixels with others keep their words apart). < 0 = middle.
  double wordX = -1, wordY = -1;
  // Cells that hold a smaller cell of another screen (the pause screen's
  // retry and quit, 36 high) keep word and halo inside that cell too.
  bool compact = false;
};

const std::vector<sButtonCell>& ButtonCells();
// The overlaps the game's layout has on purpose.
const std::vector<contentgen::sAllowedOverlap>& ButtonOverlaps();

}  // namespace ui
