/*
 * Holds the fixed tables of the tutorial: the lesson panels with their texts and icons, and the
 * buttons with their normal and hover cells. Each cell carries a name, a position and a size in
 * pixels. Both functions build their table on the first call and then hand out the same read-only
 * list, so nothing has to be set up beforehand.
 */
#include "tools/ui/tutorial_atlas.h"

namespace ui {

// The reference stays valid until the program ends, so callers may keep it. The first number of an
// entry matches the step in its cell name, with 0 for the hint. Steps begin at 8 and skip 9, so
// find an entry by that number and not by its place in the list.
const std::vector<sLessonPanel>& LessonPanels() {
  // The cells are packed with narrow gaps and must not overlap: step 10 ends at 716 + 190 = 906
  // and step 12 starts below it at 918. Before enlarging a cell, check its neighbours, which may
  // stand far away in this list.
  static const std::vector<sLessonPanel> panels = {
      {8, {"step 8", 480, 716, 512, 222}, 180, 83,
       "Click anywhere on the wall: your marker runs along the border to that spot.", eLessonIcon::Quill},
      {10, {"step 10", 0, 716, 474, 190}, 148, -1,
       "Well done! Now hold the left mouse button and move the mouse to steer the marker off the wall.", eLessonIcon::Mouse},
      {11, {"step 11", 498, 952, 476, 134}, 92, -1,
       "Leave the wall and follow the blinking line back to the wall to cut off land.", eLessonIcon::Mouse},
      // No-break spaces keep the four keys together on one line.
      {12, {"step 12", 0, 918, 474, 164}, 122, -1,
       "Use the arrow keys or W\u00A0A\u00A0S\u00A0D to leave the wall. The blinking line shows the way back to the wall.", eLessonIcon::Keys},
      {13, {"step 13", 484, 0, 410, 140}, 100, 91,
       "Land captured! You always take the smaller part of the field.", eLessonIcon::Crown},
      {14, {"step 14", 0, 1093, 424, 134}, 92, -1,
       "The glowing parts of the picture are targets: capture them all to finish the stage.", eLessonIcon::Target},
      {15, {"step 15", 0, 150, 356, 140}, 98, -1, "Now capture the glowing stones on the right.", eLessonIcon::Target},
      {16, {"step 16", 366, 150, 418, 140}, 100, -1,
       "Excellent! The number at the bottom right shows how much of the targets you own.", eLessonIcon::Target},
      {17, {"step 17", 0, 1365, 476, 194}, 152, -1,
       "Beware of dragons! If one touches your line while you draw, you lose a life.", eLessonIcon::Dragon},
      {18, {"step 18", 0, 305, 356, 158}, 116, -1,
       "Shut the dragon into the smaller part along the path.", eLessonIcon::Dragon},
      {19, {"step 19", 456, 306, 550, 160}, 113, -1, "Caught! Every monster you capture earns points.", eLessonIcon::Dragon},
      {20, {"step 20", 0, 481, 540, 222}, 180, -1,
       "Towers shoot at you while you draw a line. Enclose a tower to destroy it.", eLessonIcon::Tower},
      {21, {"step 21", 496, 1099, 528, 190}, 148, -1,
       "Keep your lines short near towers, where they can hit you. Now capture the tower!", eLessonIcon::Tower},
      {22, {"step 22", 0, 0, 480, 128}, 91, -1, "The tower is destroyed.", eLessonIcon::Tower},
      {23, {"step 23", 496, 1302, 528, 190}, 148, -1,
       "Power-ups appear on the field from time to time. Capture one to use it!", eLessonIcon::Coin},
      {24, {"step 24", 576, 482, 418, 158}, 121, -1,
       "Each power-up brings its own gift: more speed, an extra life, frozen enemies or more time.", eLessonIcon::Coin},
      {25, {"step 25", 0, 1718, 476, 274}, 232, -1,
       "Mind the clock at the bottom left: when it runs out, the stage is lost. Every hit costs one of your "
       "lives. Finish a stage without losing one for a perfect bonus, and capture more than 97 % of the field "
       "to win it at once.", eLessonIcon::Clock},
      {26, {"step 26", 480, 1506, 544, 190}, 148, -1,
       "Now finish the picture: capture the last of the glowing targets.", eLessonIcon::Target},
      {27, {"step 27", 0, 1571, 476, 132}, 90, -1, "You are ready, brave knight!", eLessonIcon::None},
      {0, {"hint", 0, 1238, 424, 114}, -1, -1,
       "Tip: the marker runs along the walls and along your own line only.", eLessonIcon::Quill},
  };
  return panels;
}

// Each button pairs a normal and a hover cell of equal size, so swapping them does not change its
// extent. The hover cell sits 43 px below the normal one, 30 for the height and 13 of gap, and all
// six end at x = 1000.
const std::vector<sTutorialButton>& TutorialButtons() {
  static const std::vector<sTutorialButton> buttons = {
      {{"next", 933, 7, 67, 30}, {"next hover", 933, 50, 67, 30}, "Next"},
      {{"play", 913, 97, 87, 30}, {"play hover", 913, 140, 87, 30}, "Play"},
      {{"menu", 913, 182, 87, 30}, {"menu hover", 913, 225, 87, 30}, "Menu"},
  };
  return buttons;
}

}  // namespace ui
