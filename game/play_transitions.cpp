/*
 * Wraps the screen fades, a stage start that must succeed, and the setup of the marker for a
 * region.
 */
#include "game/play_transitions.h"

#include "framework/screen_fade.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/profile_store.h"

#include <cstdio>
#include <cstdlib>

void FadeOutToBlack()
{
    FadeScreen(sColour{0, 0, 0, 0}, sColour{0, 0, 0, 1}, 1.0f, -1.0f);
}

void FadeInFromBlack()
{
    FadeScreen(sColour{0, 0, 0, 1}, sColour{0, 0, 0, 0}, 1.0f, 1.0f);
}

void StartStageOrExit(uint8_t level, uint8_t stage)
{
    if (g_Game->StartLevel(level, stage))
        return;
    // The level and stage again: the ones the game has (a failed start leaves them as they were).
    if (level == kSameLevel && stage == kSameLevel)
    {
        // Must come before the bonus test, which would otherwise compare 255 with 254 and pick the
        // wrong message.
        level = g_Game->levelNumber;
        stage = g_Game->stageNumber;
    }
    if (level == kBonusLevel)
        std::fprintf(stderr, "Dorvek: the bonus level data/bonus%d.lvl could not be loaded\n", stage);
    else
        std::fprintf(stderr, "Dorvek: level %d, stage %d could not be loaded from data/levels.dat\n", level, stage);
    std::exit(1);
}

void PrepareRegionStart(uint8_t region)
{
    const uint8_t d = CurrentDifficulty();
    sProfile& profile = *g_CurrentProfile;
    cPlayer& marker = *g_Game->player;
    // With a total of 5000 and a best of 1200 here, the base is 3800, so a new 1500 shows 5300.
    marker.baseScore = profile.totalScore[d] - profile.bestScore[d][region];
    marker.lives = int32_t(profile.carriedLives[d]);
    // The shift binds before the mask: region 3 tests bit 3. A completed region overrides the
    // carried lives set above.
    if (profile.completedMask[d] >> region & 1u)
        marker.lives = g_LivesByDifficulty[d];
    else
        profile.perfectStages[d][region] = 0;
}
