#include "game/difficulty.h"

#include "game/profile_store.h"

uint8_t CurrentDifficulty()
{
    if (!g_CurrentProfile || g_CurrentProfile->difficulty >= kDifficultyCount)
        return eDifficulty_Easy;
    return g_CurrentProfile->difficulty;
}
