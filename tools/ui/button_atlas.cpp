#include "tools/ui/button_atlas.h"

namespace ui {

namespace {

using L = eButtonLook;

// A normal cell and its hover cell below or beside it, same size.
void Pair(std::vector<sButtonCell>& cells, const char* name, int x, int y, int hx, int hy, int w, int h,
          const char* word, L look, double wordX = -1, double wordY = -1, bool compact = false) {
  cells.push_back({{std::string(name), x, y, w, h}, word, look, false, wordX, wordY, compact});
  cells.push_back({{std::string(name) + " hover", hx, hy, w, h}, word, look, true, wordX, wordY, compact});
}

std::vector<sButtonCell> MakeCells() {
  std::vector<sButtonCell> c;
  // Main menu: 48-pixel strips, the 42-high cell 3 below each strip's top.
  Pair(c, "continue", 0, 3, 0, 291, 340, 42, "Continue", L::MenuWord);
  Pair(c, "new game", 0, 928, 0, 976, 340, 42, "New game", L::MenuWord);
  Pair(c, "options", 0, 51, 0, 339, 340, 42, "Options", L::MenuWord);
  Pair(c, "high scores", 0, 99, 0, 387, 340, 42, "High scores", L::MenuWord);
  Pair(c, "achievements", 0, 243, 0, 531, 340, 42, "Achievements", L::MenuWord);
  Pair(c, "difficulty", 0, 147, 0, 435, 340, 42, "Difficulty", L::MenuWord);
  Pair(c, "exit", 0, 195, 0, 483, 340, 42, "Exit", L::MenuWord);
  c.push_back({{"options title", 0, 576, 340, 50}, "Options", L::Title, false});
  c.push_back({{"option labels", 0, 775, 340, 150}, "Music\nEffects\nFull screen", L::LabelStrip, false});
  c.push_back({{"high scores title", 0, 627, 340, 46}, "High scores", L::Title, false});
  c.push_back({{"pause title", 0, 727, 340, 46}, "Paused", L::Title, false});
  Pair(c, "ok", 359, 0, 359, 48, 117, 48, "OK", L::SmallWord);
  Pair(c, "yes", 423, 96, 423, 160, 64, 64, "", L::YesSeal);
  Pair(c, "no", 359, 96, 359, 160, 64, 64, "", L::NoSeal);
  Pair(c, "ok seal", 359, 224, 423, 224, 64, 64, "", L::OkSeal);
  Pair(c, "change", 359, 288, 359, 335, 110, 46, "Change", L::SmallWord);
  Pair(c, "win continue", 359, 558, 359, 597, 158, 39, "Continue", L::SmallWord);
  // The loss screen's retry (165 x 64) holds the pause screen's (165 x 36,
  // 12 lower): one word centred in the small cell serves both.
  Pair(c, "loss retry", 359, 700, 359, 764, 165, 64, "Retry", L::SmallWord, -1, 29, true);
  // The map's and the ending's button sits in the top-right corner over a
  // picture, not on parchment: it brings its own tab.
  Pair(c, "back", 359, 829, 359, 869, 172, 40, "Back", L::TabWord);
  // The loss screen's quit (206 wide) runs into the pause screen's resume:
  // "Quit" stays left of x 534 (the pause quit cell is 175 wide). On the
  // pause screen resume, retry and quit sit at x 430, 436 and 428: their
  // words are placed to line up on the panel's middle, x 519.
  Pair(c, "loss quit", 359, 909, 359, 949, 206, 40, "Quit", L::SmallWord, 91, 20, true);
  Pair(c, "pause resume", 557, 911, 557, 951, 174, 36, "Resume", L::SmallWord, 89, 18);
  c.push_back({{"win title", 557, 0, 466, 64}, "Stage complete!", L::WinTitle, false});
  c.push_back({{"time up title", 557, 64, 466, 58}, "Time is up!", L::LossTitle, false});
  c.push_back({{"no lives title", 557, 122, 466, 58}, "No lives left!", L::LossTitle, false});
  c.push_back({{"hall title", 557, 192, 340, 50}, "Hall of Fame", L::Title, false});
  c.push_back({{"around you title", 557, 240, 340, 50}, "Around you", L::Title, false});
  c.push_back({{"friends title", 557, 288, 340, 50}, "Friends", L::Title, false});
  Pair(c, "next page", 557, 776, 557, 808, 180, 32, "Next page", L::SmallWord);
  Pair(c, "online", 557, 840, 557, 872, 180, 32, "Online", L::SmallWord);
  return c;
}

}  // namespace

const std::vector<sButtonCell>& ButtonCells() {
  static const std::vector<sButtonCell> cells = MakeCells();
  return cells;
}

const std::vector<contentgen::sAllowedOverlap>& ButtonOverlaps() {
  static const std::vector<contentgen::sAllowedOverlap> overlaps = {
      {"loss quit", "pause resume"},
      {"loss quit hover", "pause resume hover"},
      {"hall title", "around you title"},
      {"around you title", "friends title"},
  };
  return overlaps;
}

}  // namespace ui
