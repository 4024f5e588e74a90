#pragma once
// Every interface picture gen_ui makes: its file name (under textures/) and
// the function that paints and writes it.
#include <string>
#include <vector>

namespace ui {

using tPainter = void (*)(const std::string& path);

struct sUiPicture {
  const char* name;  // without ".tga"
  tPainter paint;
};

const std::vector<sUiPicture>& UiPictures();

// One painter per picture (each in the file named after its picture).
void PaintCursor(const std::string& path);
void PaintDestinationCursor(const std::string& path);
void PaintMessageBox(const std::string& path);
void PaintButtons(const std::string& path);
void PaintButtonsOptions(const std::string& path);
void PaintProfileField1(const std::string& path);
void PaintProfileField2(const std::string& path);
void PaintProfileField3(const std::string& path);
void PaintButtonWhite(const std::string& path);
void PaintButtonWhite2(const std::string& path);
void PaintMenu(const std::string& path);
void PaintStampLight(const std::string& path);
void PaintHud(const std::string& path);
void PaintStory(const std::string& path);
void PaintControl(const std::string& path);
void PaintGamePaused(const std::string& path);
void PaintYouWin(const std::string& path);
void PaintYouLose(const std::string& path);
void PaintHighScores(const std::string& path);
void PaintMonsterInfoFrame(const std::string& path);
void PaintAchievements(const std::string& path);
void PaintFinalWin(const std::string& path);
void PaintOlvarenLogo(const std::string& path);
void PaintMonsterInfo01(const std::string& path);
void PaintMonsterInfo02(const std::string& path);
void PaintMonsterInfo03(const std::string& path);
void PaintTutorials(const std::string& path);
void PaintTexts(const std::string& path);
void PaintTexts2(const std::string& path);

}  // namespace ui
