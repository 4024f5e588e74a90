/*
 * Ties each picture's base name to the function that paints and writes it. The table paints
 * nothing itself: a caller picks an entry and hands its painter the path to write to.
 */
#include "tools/ui/ui_pictures.h"

namespace ui {

const std::vector<sUiPicture>& UiPictures() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. A new painter needs a row here as well as its declaration in the header, or
  // nobody walking the table will reach it.
  static const std::vector<sUiPicture> pictures = {
      {"cursor", PaintCursor},
      {"destination_cursor", PaintDestinationCursor},
      {"messageBox", PaintMessageBox},
      {"buttons", PaintButtons},
      {"buttons_options", PaintButtonsOptions},
      {"profile_field_1", PaintProfileField1},
      {"profile_field_2", PaintProfileField2},
      {"profile_field_3", PaintProfileField3},
      {"button_white", PaintButtonWhite},
      {"button_white2", PaintButtonWhite2},
      {"menu", PaintMenu},
      {"stamp_light", PaintStampLight},
      {"hud", PaintHud},
      {"story", PaintStory},
      {"control", PaintControl},
      {"game_paused", PaintGamePaused},
      {"you_win", PaintYouWin},
      {"you_lose", PaintYouLose},
      {"high_scores", PaintHighScores},
      {"monster_info", PaintMonsterInfoFrame},
      {"achievements", PaintAchievements},
      {"final_win", PaintFinalWin},
      {"olvaren_logo", PaintOlvarenLogo},
      {"monster_info_01", PaintMonsterInfo01},
      {"monster_info_02", PaintMonsterInfo02},
      {"monster_info_03", PaintMonsterInfo03},
      {"tutorials", PaintTutorials},
      {"texts", PaintTexts},
      {"texts2", PaintTexts2},
  };
  return pictures;
}

}  // namespace ui
