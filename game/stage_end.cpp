// The end of a stage: a won one pays its bonuses and writes the region's progress into the
// current profile; a lost one only stops play. Either opens its screen over the field.

#include "game/game.h"

#include "framework/music_player.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "game/difficulty.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/profile_store.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr uint32_t kWholeTimeBonus = 5000;
constexpr uint32_t kPerfectBonus = 2000;
// A region completed for the first time carries at least these lives into the next; Impossible
// carries the lives left (a won stage always has one).
constexpr int32_t kCarriedLivesFloor[kDifficultyCount] = {5, 4, 3, 1};

// The clock's share of the limit, paid at 5000 for the whole limit. A limit that is no positive
// number pays nothing, and a limit next to nothing cannot make a bonus no count holds.
uint32_t TimeBonus(float timeLeft, float timeLimit)
{
    if (!(timeLimit > 0) || !std::isfinite(timeLimit) || !(timeLeft > 0))
        return 0;
    const float bonus = timeLeft * float(kWholeTimeBonus) / timeLimit;
    return uint32_t(std::min(bonus, float(INT32_MAX)));
}

// The jingles follow the effects volume, not the music's.
void PlayJingle(const char* track)
{
    g_SoundManager->StopInstance(-1);
    g_MusicPlayer->SetVolume(float(g_ProfileStore.effectsVolume) / 100.0f);
    g_MusicPlayer->Play(track, 2);
}

} // namespace

void cGame::CompleteStage()
{
    perfectPicture->flags |= SPRITE_HIDDEN;
    resultCounts[eResultRow_Time] = timeLeft > 0 ? uint32_t(timeLeft) : 0;
    resultPoints[eResultRow_Time] =
        uint32_t(AddScore(TimeBonus(timeLeft, levelDesc ? levelDesc->timeLimit : 0)));
    if (!diedThisStage)
    {
        resultCounts[eResultRow_Perfect] = 1;
        resultPoints[eResultRow_Perfect] = uint32_t(AddScore(kPerfectBonus));
        perfectPicture->flags &= ~SPRITE_HIDDEN;
    }

    // Bonus levels keep nothing in the profile.
    if (levelNumber >= 1 && levelNumber <= kRegionCount && g_CurrentProfile)
    {
        sProfile& profile = *g_CurrentProfile;
        const uint8_t d = CurrentDifficulty();
        const int region = levelNumber - 1;
        if (!diedThisStage)
            profile.perfectStages[d][region] |= uint8_t(1u << (stageNumber - 1));
        if (stageNumber >= g_StagesPerLevel[region])
        {
            const uint32_t regionBit = 1u << region;
            if (!(profile.completedMask[d] & regionBit))
            {
                profile.completedMask[d] |= regionBit;
                profile.carriedLives[d] = uint32_t(std::max(player->lives, kCarriedLivesFloor[d]));
            }
            if (player->score > profile.bestScore[d][region])
            {
                profile.bestScore[d][region] = player->score;
                profile.totalScore[d] = SumOfBestScores(profile.bestScore[d]);
            }
        }
        g_ProfileStore.Save();
    }

    if (achievementTracker)
        achievementTracker->OnStageComplete();
    modal = 1;
    PlayJingle("sound/music/win.ogg");
    OpenScreen(eGameScreen_Won);
}

void cGame::LoseStage(uint8_t screen)
{
    // The tutorial goes on: a loss only gives the marker its one life back.
    if (levelNumber == kTutorialLevel)
    {
        player->lives = 1;
        return;
    }
    modal = 1;
    PlayJingle("sound/music/lose.ogg");
    OpenScreen(screen == eGameScreen_TimeUp ? eGameScreen_TimeUp : eGameScreen_NoLives);
}
