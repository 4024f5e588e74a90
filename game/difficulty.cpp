/*
 * Turns the current profile's stored difficulty into an index from 0 to 3.
 */
#include "game/difficulty.h"

#include "game/profile_store.h"

#include <algorithm>

uint8_t CurrentDifficulty()
{
    if (!g_CurrentProfile)
        return eDifficulty_Easy;
    return std::min<uint8_t>(g_CurrentProfile->difficulty, eDifficulty_Impossible);
}
