#include "frontend/menu.h"

#include "frontend/menu_handlers.h"

// The halls of fame are still empty: no screen opens, no row is kept or drawn.
void cMenu::ShowHighScores() {}
uint32_t cMenu::GetBestLocalScore(const char*) const
{
    return 0;
}
void cMenu::ShowOnlineHallOfFame(bool) {}
void cMenu::AddOnlineScoreRow(const sLeaderboardRow&) {}
void cMenu::DrawHighScoreRows() {}
void cMenu::DrawOnlineRows() {}

void OnHallOfFameOpen(cWindowButton*) {}
void OnHallOfFameNext(cWindowButton*) {}
void OnHallOfFameBack(cWindowButton*) {}
void OnHighScoresOk(cWindowButton*) {}
