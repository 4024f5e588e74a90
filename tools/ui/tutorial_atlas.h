#pragma once
// Every rectangle the tutorial cuts from tutorials.tga: the lesson panels of
// steps 8-27, the on-field hint and the three buttons.
#include "tools/contentgen/atlas.h"

#include <vector>

namespace ui {

// The little emblem at a lesson's left, naming its subject at a glance.
enum class eLessonIcon { None, Quill, Mouse, Keys, Target, Dragon, Tower, Coin, Clock, Crown };

struct sLessonPanel {
  int step;  // 0 for the on-field hint
  contentgen::sAtlasRect rect;
  // The top of the next button (at step 27, of the menu and play buttons)
  // relative to the panel; the lesson stays above it. < 0: no button.
  int buttonY;
  // The marker's place on the panel's left edge (a pointer is drawn to it); < 0: none.
  int pointerY;
  const char* text;
  eLessonIcon icon;
};

struct sTutorialButton {
  contentgen::sAtlasRect normal, hover;
  const char* word;
};

const std::vector<sLessonPanel>& LessonPanels();
const std::vector<sTutorialButton>& TutorialButtons();

}  // namespace ui
