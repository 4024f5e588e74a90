#include "game/achievements.h"

#include "framework/steam.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/profile_store.h"

#include <algorithm>
#include <bit>

namespace
{

// Bits 1, 3, 6 and 7: a green dragon, a trooper, a bone dragon and a black dragon have been caught.
constexpr uint8_t kZooComplete = 0xCA;
constexpr uint32_t kZooKinds = 4;
// The monster and power-up counts earn their achievements at 100 and show their progress at every
// tenth of the way.
constexpr uint8_t kCountToEarn = 100;
constexpr uint32_t kProgressStep = 10;
constexpr uint32_t kLastProgressShown = 90;
constexpr uint8_t kEggsToEarn = 15;
constexpr float kConquestFraction = 0.4f;
constexpr uint32_t kAllRegions = (1u << kRegionCount) - 1;

uint8_t& Byte(uint8_t index)
{
    return g_CurrentProfile->achievements[index];
}

bool IsMonster(int32_t kind)
{
    return kind == eObjectKind_GreenDragon || kind == eObjectKind_Trooper || kind == eObjectKind_BoneDragon ||
           kind == eObjectKind_BlackDragon;
}

uint32_t CountKinds(const sCaptureSummary& summary, int32_t kind)
{
    return uint32_t(std::count(summary.kinds.begin(), summary.kinds.end(), kind));
}

// A count grows in its byte, which also holds the unlocked mark: the sum is taken wide and stops
// below 255 so that a count never reads as an unlocked achievement.
uint8_t AddToCount(uint8_t stored, uint32_t added)
{
    return uint8_t(std::min<uint32_t>(stored + added, kAchievementUnlocked - 1));
}

// The platform shows how far a statistic has come: the zoo by the kinds caught, a count each time
// it first reaches another tenth of the way (the largest one crossed, when several are).
void ShowProgress(uint8_t index, uint8_t stored, uint8_t value)
{
    uint32_t current = 0;
    uint32_t maximum = kCountToEarn;
    if (index == eAchievement_ZooMaster)
    {
        current = uint32_t(std::popcount(uint8_t(value & kZooComplete)));
        maximum = kZooKinds;
    }
    else
    {
        for (uint32_t step = kLastProgressShown; step >= kProgressStep && current == 0; step -= kProgressStep)
            if (value >= step && stored < step)
                current = step;
    }
    if (current != 0)
        g_Steam->IndicateAchievementProgress(g_AchievementNames[index], current, maximum);
}

} // namespace

void cAchievements::SetState(uint8_t index, uint8_t value)
{
    uint8_t& stored = Byte(index);
    if (value == kAchievementUnlocked)
        g_Steam->SetAchievement(g_AchievementNames[index]);
    else if (g_StatNames[index])
    {
        g_Steam->SetStatInt(g_StatNames[index], value);
        ShowProgress(index, stored, value);
    }
    stored = value;
    g_ProfileStore.Save();
}

void cAchievements::Unlock(uint8_t index)
{
    SetState(index, kAchievementUnlocked);
    g_Game->OnAchievementUnlocked(index);
}

void cAchievements::OnCapture(const sCaptureSummary& summary)
{
    if (g_Game->levelNumber == kTutorialLevel)
        return;
    struct sRule
    {
        eAchievement index;
        bool (cAchievements::*check)(const sCaptureSummary&);
    };
    static constexpr sRule kRules[] = {
        {eAchievement_Conqueror, &cAchievements::CheckConqueror},
        {eAchievement_ZooMaster, &cAchievements::CheckZooMaster},
        {eAchievement_DragonMaster, &cAchievements::CheckDragonMaster},
        {eAchievement_Collector, &cAchievements::CheckCollector},
        {eAchievement_PoweredUp, &cAchievements::CheckPoweredUp},
        {eAchievement_TripleX, &cAchievements::CheckTripleX},
        {eAchievement_FaceOff, &cAchievements::CheckFaceOff},
        {eAchievement_OneMore, &cAchievements::CheckOneMore},
        {eAchievement_AllBirds, &cAchievements::CheckAllBirds},
    };
    for (const sRule& rule : kRules)
        if (Byte(rule.index) != kAchievementUnlocked && (this->*rule.check)(summary))
            Unlock(rule.index);
}

// Runs after the stage's progress has been written, so the stage just won counts.
void cAchievements::OnStageComplete()
{
    if (g_Game->levelNumber == kTutorialLevel)
        return;
    struct sRule
    {
        eAchievement index;
        bool (cAchievements::*check)();
    };
    static constexpr sRule kRules[] = {
        {eAchievement_FlawlessVictory, &cAchievements::CheckFlawless},
        {eAchievement_MissionImpossible, &cAchievements::CheckMissionImpossible},
        {eAchievement_DragonCrisis, &cAchievements::CheckDragonCrisis},
    };
    for (const sRule& rule : kRules)
        if (Byte(rule.index) != kAchievementUnlocked && (this->*rule.check)())
            Unlock(rule.index);
}

void cAchievements::ResetStageCounters()
{
    if (Byte(eAchievement_DragonCrisis) != kAchievementUnlocked)
        Byte(eAchievement_DragonCrisis) = 0;
}

// Every stage of every region won without losing a life, all on one difficulty.
bool cAchievements::CheckFlawless()
{
    const auto& perfect = g_CurrentProfile->perfectStages;
    return std::any_of(std::begin(perfect), std::end(perfect),
                       [](const uint8_t(&regions)[kRegionCount])
                       {
                           for (uint8_t region = 0; region < kRegionCount; ++region)
                           {
                               const uint8_t allStages = uint8_t((1u << g_StagesPerLevel[region]) - 1);
                               if ((regions[region] & allStages) != allStages)
                                   return false;
                           }
                           return true;
                       });
}

bool cAchievements::CheckMissionImpossible()
{
    return (g_CurrentProfile->completedMask[eDifficulty_Impossible] & kAllRegions) == kAllRegions;
}

bool cAchievements::CheckConqueror(const sCaptureSummary& summary)
{
    return summary.fraction >= kConquestFraction;
}

// The mask may hold bits the platform stored besides the four kinds; they neither help nor hinder.
bool cAchievements::CheckZooMaster(const sCaptureSummary& summary)
{
    uint8_t mask = Byte(eAchievement_ZooMaster);
    for (int32_t kind : summary.kinds)
        if (IsMonster(kind))
            mask = uint8_t(mask | (1u << kind));
    if (mask != Byte(eAchievement_ZooMaster))
        SetState(eAchievement_ZooMaster, mask);
    return (Byte(eAchievement_ZooMaster) & kZooComplete) == kZooComplete;
}

// Towers and the boss are caught too, but they are not monsters.
bool cAchievements::CheckDragonMaster(const sCaptureSummary& summary)
{
    const uint32_t monsters = uint32_t(std::count_if(summary.kinds.begin(), summary.kinds.end(), IsMonster));
    if (monsters > 0)
        SetState(eAchievement_DragonMaster, AddToCount(Byte(eAchievement_DragonMaster), monsters));
    return Byte(eAchievement_DragonMaster) >= kCountToEarn;
}

bool cAchievements::CheckCollector(const sCaptureSummary& summary)
{
    if (summary.powerUpsCollected > 0)
        SetState(eAchievement_Collector, AddToCount(Byte(eAchievement_Collector), summary.powerUpsCollected));
    return Byte(eAchievement_Collector) >= kCountToEarn;
}

// Two effects running at once, one of them collected just now; the tokens still lying on the
// field do not count.
bool cAchievements::CheckPoweredUp(const sCaptureSummary& summary)
{
    if (summary.powerUpsCollected == 0)
        return false;
    const std::vector<sPowerUp>& powerUps = g_Game->GetPowerUps();
    const auto running =
        std::count_if(powerUps.begin(), powerUps.end(),
                      [](const sPowerUp& powerUp) { return powerUp.kind != ePowerUpKind_Token; });
    return running >= 2;
}

bool cAchievements::CheckTripleX(const sCaptureSummary& summary)
{
    return summary.triggers > 2;
}

bool cAchievements::CheckFaceOff(const sCaptureSummary& summary)
{
    return CountKinds(summary, eObjectKind_Boss) > 0;
}

// A trigger captured with no free tower left for its catapult, or with no catapult at all.
bool cAchievements::CheckOneMore(const sCaptureSummary& summary)
{
    return summary.targetsAssigned < summary.triggers;
}

// Every tower of the level in one capture, and more than two of them.
bool cAchievements::CheckAllBirds(const sCaptureSummary& summary)
{
    const uint32_t towers = CountKinds(summary, eObjectKind_Tower);
    return towers > 2 && towers == g_Game->GetTowerCount();
}

bool cAchievements::CheckDragonCrisis()
{
    return Byte(eAchievement_DragonCrisis) >= kEggsToEarn;
}

// The play-field shows no notice of its own: the platform client shows one.
void cGame::OnAchievementUnlocked(uint8_t) {}
