#include "game/achievements.h"

#include "game/game.h"

void cAchievements::SetState(uint8_t, uint8_t) {}

void cAchievements::Unlock(uint8_t index)
{
    SetState(index, 255);
    g_Game->OnAchievementUnlocked(index);
}

void cAchievements::OnCapture(const sCaptureSummary&) {}

void cAchievements::OnStageComplete() {}

void cAchievements::ResetStageCounters() {}

// The play-field shows no notice of its own: the platform client shows one.
void cGame::OnAchievementUnlocked(uint8_t) {}
