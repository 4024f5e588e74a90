#include "frontend/platform_listeners.h"

#include "frontend/menu.h"
#include "game/profile_store.h"

#include <algorithm>

namespace
{

// 255 means unlocked, so a progress count the platform holds is kept below it.
constexpr int32_t kHighestProgress = 254;

uint8_t AchievementByte(int index)
{
    if (g_Steam->IsAchievementUnlocked(g_AchievementNames[index]))
        return 255;
    if (!g_StatNames[index])
        return 0;
    return uint8_t(std::clamp(g_Steam->GetStatInt(g_StatNames[index], 0), 0, kHighestProgress));
}

} // namespace

// The platform's account is the truth: the current profile takes its user's name and the
// achievement states and progress the platform keeps.
void OnProfileStatsReceived(void*)
{
    if (!g_CurrentProfile || !g_Steam)
        return;
    CopyProfileName(g_CurrentProfile->name, g_Steam->GetPlayerName(0));
    for (int i = 0; i < kAchievementCount; ++i)
    {
        if (g_AchievementNames[i])
            g_CurrentProfile->achievements[i] = AchievementByte(i);
    }
    g_ProfileStore.Save();
}

// Each row the platform downloads goes to the page of the online hall of fame being shown.
void OnLeaderboardRow(const sLeaderboardRow& row, void*)
{
    if (g_Menu)
        g_Menu->AddOnlineScoreRow(row);
}
