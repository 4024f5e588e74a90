// The interface pictures as the game reads them: the HUD's window onto the
// field, opaque full-screen pictures, panels clear outside the part a screen
// shows, and every atlas cell filled inside its transparent 1-pixel margin.
#include "platform/image.h"
#include "support/run_textures.h"
#include "tools/ui/button_atlas.h"
#include "tools/ui/tutorial_atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Alpha;

struct sRect {
  std::string name;
  int x, y, w, h;
};

sImage Load(const std::string& name) { return testsupport::LoadRunTexture(name + ".tga"); }

bool Inside(const sRect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Each cell must show something, and its outermost ring of pixels must be
// clear (bilinear sampling at the quad's edge would pull neighbours in),
// except where the ring lies inside another cell that shares those pixels.
void ExpectCellsFilledWithinMargins(const std::string& picture, const std::vector<sRect>& cells) {
  sImage image = Load(picture);
  if (image.texels.empty()) return;
  for (const sRect& cell : cells) {
    int visible = 0, ringFaults = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
      for (int x = cell.x; x < cell.x + cell.w; ++x) {
        uint8_t a = Alpha(image, x, y);
        bool ring = x == cell.x || y == cell.y || x == cell.x + cell.w - 1 || y == cell.y + cell.h - 1;
        if (!ring) {
          visible += a > 0;
          continue;
        }
        bool shared = false;
        for (const sRect& other : cells) shared = shared || (&other != &cell && Inside(other, x, y));
        if (!shared && a != 0) ++ringFaults;
      }
    EXPECT_GT(visible, cell.w * cell.h / 50) << picture << " " << cell.name << " is (nearly) empty";
    EXPECT_EQ(ringFaults, 0) << picture << " " << cell.name << " paints over its margin";
  }
}

}  // namespace

TEST(InterfacePictures, HudIsClearExactlyOverTheFieldAndABandRoundIt) {
  // The field x 41-980, y 35-624 and 8 pixels round it: the marker and the troopers (16 x 16,
  // centred on the outer wall) show whole.
  sImage hud = Load("hud");
  ASSERT_EQ(hud.width, 1024u);
  int wrong = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      bool field = x >= 33 && x <= 988 && y >= 27 && y <= 632;
      if (Alpha(hud, x, y) != (field ? 0 : 255) && wrong++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  EXPECT_EQ(wrong, 0) << "first wrong pixel at (" << firstX << "," << firstY << ")";
}

TEST(InterfacePictures, HudReadoutsLieOnTheirDarkPlaques) {
  // Where the glyphs of the widest live text land (cream on the game's 24-pixel
  // font): no gold rim, stud or icon may show through them.
  sImage hud = Load("hud");
  ASSERT_EQ(hud.width, 1024u);
  const sRect readouts[] = {{"clock 59:59", 130, 696, 52, 20}, {"stage 3/3", 218, 716, 30, 22},
                            {"score", 470, 698, 100, 20},      {"lives", 763, 716, 20, 22},
                            {"target 100.0 %", 812, 696, 72, 20}};
  for (const sRect& r : readouts) {
    int bright = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        uint32_t t = hud.texels[size_t(y) * hud.width + x];
        double luma = 0.3 * ((t >> 16) & 255) + 0.59 * ((t >> 8) & 255) + 0.11 * (t & 255);
        bright += luma > 100;
      }
    EXPECT_EQ(bright, 0) << r.name;
  }
}

TEST(InterfacePictures, ScoreFlashLeavesTheScoreReadable) {
  // stamp_light is drawn at full strength over the score plaque, centred on (519,709): where the
  // score's glyphs land it may only tint, or the cream digits vanish in the flash.
  sImage light = Load("stamp_light");
  ASSERT_EQ(light.width, 256u);
  int strong = 0;
  for (int y = 698 - 677; y < 718 - 677; ++y)
    for (int x = 470 - 391; x < 570 - 391; ++x) strong += Alpha(light, x, y) > 110;
  EXPECT_EQ(strong, 0);
}

TEST(InterfacePictures, FullScreenPicturesAreOpaque) {
  for (const char* name : {"menu", "achievements", "final_win", "olvaren_logo"}) {
    sImage image = Load(name);
    if (image.texels.empty()) continue;
    int clear = 0;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) clear += Alpha(image, x, y) != 255;
    EXPECT_EQ(clear, 0) << name;
  }
}

TEST(InterfacePictures, PanelsAreClearOutsideWhatTheGameShows) {
  // (picture, the used area at the top-left). The bonus panel shows the whole
  // message box, so its right part must be empty, not merely unused.
  const struct {
    const char* name;
    int w, h;
  } panels[] = {{"messageBox", 380, 256},   {"story", 820, 512},         {"game_paused", 410, 256},
                {"you_win", 710, 512},      {"you_lose", 640, 410},      {"high_scores", 286, 170},
                {"profile_field_1", 191, 19}, {"profile_field_2", 191, 19}, {"profile_field_3", 191, 19},
                {"button_white", 170, 64},  {"button_white2", 200, 28},  {"monster_info_03", 512, 306}};
  for (const auto& panel : panels) {
    sImage image = Load(panel.name);
    if (image.texels.empty()) continue;
    int outside = 0;
    for (int y = 0; y < int(image.height); ++y)
      for (int x = 0; x < int(image.width); ++x)
        if ((x >= panel.w || y >= panel.h) && Alpha(image, x, y) != 0) ++outside;
    EXPECT_EQ(outside, 0) << panel.name;
  }
  // The control choice shows 800 columns, its hover cells start at 878: the scroll (rollers,
  // knobs and shadow) must end before the panel does, or the screen cuts it off.
  sImage control = Load("control");
  int beyond = 0;
  for (int y = 0; y < int(control.height); ++y)
    for (int x = 796; x < 878 && x < int(control.width); ++x) beyond += Alpha(control, x, y) != 0;
  EXPECT_EQ(beyond, 0) << "control";
}

TEST(InterfacePictures, ButtonCellsAreFilledWithinTheirMargins) {
  std::vector<sRect> cells;
  for (const ui::sButtonCell& c : ui::ButtonCells()) cells.push_back({c.rect.name, c.rect.x, c.rect.y, c.rect.w, c.rect.h});
  ExpectCellsFilledWithinMargins("buttons", cells);
  // The pause screen's retry and quit lie inside the loss screen's cells.
  ExpectCellsFilledWithinMargins("buttons", {{"pause retry", 359, 712, 165, 36}, {"pause retry hover", 359, 776, 165, 36},
                                             {"pause quit", 359, 911, 175, 36}, {"pause quit hover", 359, 951, 175, 36}});
  ExpectCellsFilledWithinMargins("buttons_options", {{"plus", 0, 0, 40, 48}, {"plus hover", 0, 48, 40, 48},
                                                     {"minus", 40, 0, 40, 48}, {"minus hover", 40, 48, 40, 48},
                                                     {"box", 80, 0, 40, 48}, {"box checked", 80, 48, 40, 48}});
  ExpectCellsFilledWithinMargins("control", {{"mouse hover", 878, 0, 145, 127}, {"keyboard hover", 878, 128, 145, 127}});
}

TEST(InterfacePictures, TutorialPanelsAndButtonsAreFilled) {
  std::vector<sRect> cells;
  for (const ui::sLessonPanel& p : ui::LessonPanels()) cells.push_back({p.rect.name, p.rect.x, p.rect.y, p.rect.w, p.rect.h});
  for (const ui::sTutorialButton& b : ui::TutorialButtons()) {
    cells.push_back({b.normal.name, b.normal.x, b.normal.y, b.normal.w, b.normal.h});
    cells.push_back({b.hover.name, b.hover.x, b.hover.y, b.hover.w, b.hover.h});
  }
  ExpectCellsFilledWithinMargins("tutorials", cells);
}

TEST(InterfacePictures, PopupsAndMedalsSitWhereTheGameCutsThem) {
  std::vector<sRect> popups;
  const int bands[][2] = {{20, 120}, {141, 120}, {265, 120}, {386, 120}, {520, 70},
                          {596, 70}, {669, 70},  {742, 70},  {814, 70},  {886, 70}};
  for (int d = 0; d < 4; ++d)
    for (const auto& b : bands) popups.push_back({"difficulty " + std::to_string(d), 512 * d, b[0], 512, b[1]});
  ExpectCellsFilledWithinMargins("texts", popups);
  std::vector<sRect> lines;
  for (int d = 0; d < 4; ++d)
    for (int t = 0; t < 6; ++t)
      lines.push_back({"threshold " + std::to_string(d) + "/" + std::to_string(t), 512 * (d % 2), 298 * (d / 2) + 50 * t + 10, 512, 32});
  lines.push_back({"extra life", 0, 615, 512, 32});
  lines.push_back({"perfect", 50, 834, 512, 156});
  ExpectCellsFilledWithinMargins("texts2", lines);
  std::vector<sRect> medals;
  for (int i = 0; i < 12; ++i) medals.push_back({"medal " + std::to_string(i), 64 * i, 768, 64, 64});
  ExpectCellsFilledWithinMargins("achievements", medals);
}
