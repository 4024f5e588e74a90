#include "frontend/platform_listeners.h"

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

// The online hall of fame fills this in: add the row to the board shown.
void OnLeaderboardRow(const sLeaderboardRow&, void*) {}
