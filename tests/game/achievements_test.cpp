// The achievement rules over the game's state and the current profile, with a scripted platform
// client that records what the game reports.

#include "framework/sprite.h"
#include "framework/steam.h"
#include "game/achievements.h"
#include "game/difficulty.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/profile_store.h"
#include "platform/stats_scripted.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The tests call the rules directly: each sets the game's fields and the profile's bytes, runs a
// rule pass and then compares the profile bytes, the client's recorded calls or both. The rules
// object is the fixture's own, but its results land in g_CurrentProfile, where the game's own rule
// runs leave theirs too.
class AchievementsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Set before the world exists, so that calls made while the world is built go to the
        // recorder.
        platform::SetStatsClient(&client);
        world = std::make_unique<cGameWorld>();
        ASSERT_TRUE(world->IsReady());
        // An ordinary stage: the tutorial level would switch the rules off.
        game().levelNumber = 3;
        game().stageNumber = 1;
        // Forgets the calls made during set-up. Several tests compare the whole list of reports,
        // so a leftover call would fail them.
        client.calls.clear();
    }
    void TearDown() override
    {
        // The world is destroyed while the client is still set, so a call made on its way out
        // still has a client to go to.
        world.reset();
        platform::SetStatsClient(nullptr);
    }

    cGame& game() { return world->Game(); }
    // A reference into the current profile, so tests use it both to prepare and to check. Before
    // the unlock a byte can hold working data: bits of the caught kinds for ZooMaster, a count for
    // DragonMaster, Collector and DragonCrisis. The unlock overwrites that with
    // kAchievementUnlocked.
    uint8_t& byte(eAchievement index) { return g_CurrentProfile->achievements[index]; }

    // Comparing the whole set proves two things at once: the expected achievement was earned, and
    // no other one came with it. Bytes that hold a count or a mask are left out.
    std::set<int> Unlocked() const
    {
        std::set<int> unlocked;
        for (int index = 0; index < kAchievementCount; ++index)
            if (g_CurrentProfile->achievements[index] == kAchievementUnlocked)
                unlocked.insert(index);
        return unlocked;
    }

    // Appends without clearing, so a test that runs several cases must empty the list itself. Kind
    // 0 is the token lying on the field; the cases below treat 1 and 4 as running power-ups.
    void RunPowerUps(const std::vector<int32_t>& kinds)
    {
        for (int32_t kind : kinds)
            game().powerUps.push_back(sPowerUp{kind, nullptr, 5});
    }

    // What was reported to the platform since the set-up: states, statistics and progress.
    std::vector<std::string> Reported() const
    {
        // rfind with start position 0 can match only at the beginning of the text, so this is a
        // prefix test. Other recorded calls, such as "Start", are dropped; the order of the rest
        // is kept.
        std::vector<std::string> reported;
        for (const std::string& call : client.calls)
            if (call.rfind("Set", 0) == 0 || call.rfind("Indicate", 0) == 0)
                reported.push_back(call);
        return reported;
    }

    // Members are destroyed in reverse order, so the client outlives both the world and the rules
    // that may call it.
    platform::cScriptedStatsClient client;
    std::unique_ptr<cGameWorld> world;
    cAchievements achievements;
};

// Only the kinds are filled in; the other figures keep their defaults, so just the rules about
// caught objects can pass.
sCaptureSummary Caught(std::vector<int32_t> kinds)
{
    sCaptureSummary summary;
    summary.kinds = std::move(kinds);
    return summary;
}

// The kind number is also the bit number in the zoo mask: green 1, trooper 3, bone 6 and black 7.
// Tower and boss have no part in that mask.
constexpr int32_t kGreen = eObjectKind_GreenDragon;
constexpr int32_t kTower = eObjectKind_Tower;
constexpr int32_t kTrooper = eObjectKind_Trooper;
constexpr int32_t kBone = eObjectKind_BoneDragon;
constexpr int32_t kBlack = eObjectKind_BlackDragon;
constexpr int32_t kBoss = eObjectKind_Boss;

// One row of the table. `towerCount` is the number of towers in the stage, which the summary does
// not carry, and `unlocked` is the exact set expected, empty for a near miss.
struct sCaptureCase
{
    const char* name;
    sCaptureSummary summary;
    uint8_t towerCount;
    std::vector<int32_t> powerUpKinds; // the power-up list after the capture
    std::set<int> unlocked;
};

// Equal numbers of triggers and assigned targets keep the rule for a trigger without a tower out
// of play: 3 and 3 earns TripleX alone, while 2 and 1 earns OneMore.
sCaptureSummary Figures(float fraction, uint8_t triggers, uint8_t targetsAssigned, uint8_t powerUpsCollected,
                        std::vector<int32_t> kinds = {})
{
    sCaptureSummary summary = Caught(std::move(kinds));
    summary.fraction = fraction;
    summary.triggers = triggers;
    summary.targetsAssigned = targetsAssigned;
    summary.powerUpsCollected = powerUpsCollected;
    return summary;
}

} // namespace

// Each capture rule with a capture that just earns it and one that just misses; a pass earns that
// achievement alone.
TEST_F(AchievementsTest, EachCaptureRuleJustPassesOrJustMisses)
{
    // Rows come mostly in pairs on either side of a limit. The area limit includes 40 % itself.
    // The tower rule needs at least three towers and all of the stage's: 3 of 3 passes, 2 of 2 and
    // 3 of 4 do not. Repeated kinds, as in the two bone dragons, do not stand in for a missing
    // one.
    const std::vector<sCaptureCase> cases = {
        {"area 40 %", Figures(0.4f, 0, 0, 0), 0, {}, {eAchievement_Conqueror}},
        {"area under 40 %", Figures(0.3999f, 0, 0, 0), 0, {}, {}},
        {"the four monster kinds",
         Caught({kGreen, kTrooper, kBone, kBlack}),
         0,
         {},
         {eAchievement_ZooMaster}},
        {"three monster kinds", Caught({kGreen, kTrooper, kBone, kBone, kTower}), 0, {}, {}},
        {"two running, one just collected", Figures(0, 0, 0, 1), 0, {0, 1, 4}, {eAchievement_PoweredUp}},
        {"one running and a token", Figures(0, 0, 0, 1), 0, {0, 1}, {}},
        {"two running, none collected now", Figures(0, 0, 0, 0), 0, {1, 4}, {}},
        {"three triggers", Figures(0, 3, 3, 0), 0, {}, {eAchievement_TripleX}},
        {"two triggers", Figures(0, 2, 2, 0), 0, {}, {}},
        {"a boss", Caught({kBoss}), 0, {}, {eAchievement_FaceOff}},
        {"two triggers, one free tower", Figures(0, 2, 1, 0), 0, {}, {eAchievement_OneMore}},
        {"a trigger with no catapult", Figures(0, 1, 0, 0), 0, {}, {eAchievement_OneMore}},
        {"two triggers, two free towers", Figures(0, 2, 2, 0), 0, {}, {}},
        {"all three towers", Caught({kTower, kTower, kTower}), 3, {}, {eAchievement_AllBirds}},
        {"both of two towers", Caught({kTower, kTower}), 2, {}, {}},
        {"three of four towers", Caught({kTower, kTower, kTower}), 4, {}, {}},
    };
    for (const sCaptureCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        *g_CurrentProfile = sProfile{};
        // The rule reads the tower total from the game, so it has to be set before the capture is
        // judged.
        game().towerCount = test.towerCount;
        // Power-ups of the row before would otherwise count as running in this one.
        game().powerUps.clear();
        RunPowerUps(test.powerUpKinds);
        achievements.OnCapture(test.summary);
        EXPECT_EQ(Unlocked(), test.unlocked);
    }
}

TEST_F(AchievementsTest, ZooMaskFilledInOneCaptureShowsFourOfFourAndUnlocks)
{
    // Four different kinds fill the mask at once: 2 + 8 + 64 + 128 = 202. The statistic and the
    // 4/4 progress go out with the real mask before the unlock replaces the byte. The monster
    // count follows as a later rule and reports 4.
    achievements.OnCapture(Caught({kGreen, kTrooper, kBone, kBlack}));
    EXPECT_EQ(Reported(), (std::vector<std::string>{
                              "SetStat stat_zooMask 202", "IndicateAchievementProgress ACH_ZOO_MASTER 4/4",
                              "SetAchievement ACH_ZOO_MASTER", "SetStat stat_nCapturedDragon 4"}));
    EXPECT_EQ(byte(eAchievement_ZooMaster), kAchievementUnlocked);
}

TEST_F(AchievementsTest, ZooMaskGrowsOnlyWithNewKindsAndShowsTheKindsCaught)
{
    // Green is already in the mask, and tower and boss have no bit there, so the first capture
    // leaves the mask as it was and sends no statistic.
    byte(eAchievement_ZooMaster) = 1 << kGreen;
    achievements.OnCapture(Caught({kGreen, kTower, kBoss}));
    EXPECT_EQ(client.CountCalls("SetStat stat_zooMask"), 0);
    // Black is new: 2 + 128 gives 130, two kinds of four. The green dragon caught again adds
    // nothing.
    achievements.OnCapture(Caught({kBlack, kGreen}));
    EXPECT_EQ(byte(eAchievement_ZooMaster), (1 << kGreen) | (1 << kBlack));
    EXPECT_EQ(client.CountCalls("IndicateAchievementProgress ACH_ZOO_MASTER 2/4"), 1);
}

// Bits the platform stored besides the four kinds neither help nor hinder.
TEST_F(AchievementsTest, ZooPassesWithItsFourBitsWhateverElseTheByteHolds)
{
    // The stored byte is 0x4B, with bit 0 foreign to the rule. Black adds 0x80 and makes 0xCB,
    // which contains all of 0xCA, the four kinds.
    byte(eAchievement_ZooMaster) = 0x01 | (1 << kGreen) | (1 << kTrooper) | (1 << kBone);
    achievements.OnCapture(Caught({kBlack}));
    EXPECT_EQ(byte(eAchievement_ZooMaster), kAchievementUnlocked);

    *g_CurrentProfile = sProfile{};
    // Here the foreign bits are many: 0x35 alone has four set. With green and trooper the byte
    // becomes 0x3F, six bits but only two of the kinds, so a rule that merely counted bits would
    // unlock wrongly.
    byte(eAchievement_ZooMaster) = 0x35 | (1 << kGreen);
    achievements.OnCapture(Caught({kTrooper}));
    EXPECT_NE(byte(eAchievement_ZooMaster), kAchievementUnlocked);
}

TEST_F(AchievementsTest, MonstersFrom95PlusSevenUnlockWithoutProgressShown)
{
    // Seven of the nine objects are monsters; the tower and the boss do not count. 95 + 7 = 102
    // passes the hundred, so the statistic carries 102 and the unlock takes the place of a
    // progress message.
    byte(eAchievement_DragonMaster) = 95;
    achievements.OnCapture(
        Caught({kGreen, kGreen, kTrooper, kTrooper, kBone, kBlack, kBlack, kTower, kBoss}));
    EXPECT_EQ(client.CountCalls("SetStat stat_nCapturedDragon 102"), 1);
    EXPECT_EQ(client.CountCalls("IndicateAchievementProgress ACH_DRAGON_MASTER"), 0);
    EXPECT_EQ(client.CountCalls("SetAchievement ACH_DRAGON_MASTER"), 1);
    EXPECT_EQ(byte(eAchievement_DragonMaster), kAchievementUnlocked);
}

TEST_F(AchievementsTest, MonstersShortOfAHundredOnlyCount)
{
    // Four monsters make 99, one short. If the two towers or the boss counted, the hundred would
    // be reached.
    byte(eAchievement_DragonMaster) = 95;
    achievements.OnCapture(Caught({kGreen, kTrooper, kBone, kBlack, kTower, kTower, kBoss}));
    EXPECT_EQ(byte(eAchievement_DragonMaster), 99);
    EXPECT_EQ(client.CountCalls("SetAchievement ACH_DRAGON_MASTER"), 0);
}

// One power-up count before and after a capture. `after` is the profile byte, so an unlocked row
// expects kAchievementUnlocked there and not the sum.
struct sCountCase
{
    uint8_t before;
    uint8_t collected;
    uint8_t after;
    const char* progress; // the progress shown, "" for none
};

TEST_F(AchievementsTest, PowerUpCountShowsTheTenthItCrossesAndUnlocksAtAHundred)
{
    // Progress shows the highest ten reached in the step, if a new one was reached: 18 + 3 passes
    // 20, 5 + 30 passes three tens but shows only 30, and 21 + 2 passes none. At 100 the unlock is
    // sent without progress.
    const sCountCase cases[] = {
        {18, 3, 21, "IndicateAchievementProgress ACH_COLLECTOR 20/100"},
        {21, 2, 23, ""},
        {5, 30, 35, "IndicateAchievementProgress ACH_COLLECTOR 30/100"},
        {9, 1, 10, "IndicateAchievementProgress ACH_COLLECTOR 10/100"},
        {97, 2, 99, ""},
        {97, 3, kAchievementUnlocked, ""},
        // Taken wide and stopped below 255: a wrapped byte would count 4 and never unlock.
        {250, 10, kAchievementUnlocked, ""},
    };
    for (const sCountCase& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.before) + " + " + std::to_string(test.collected));
        *g_CurrentProfile = sProfile{};
        // Cleared for each row so that the counts below belong to one capture, and so that the
        // list after the loop holds the last row only.
        client.calls.clear();
        byte(eAchievement_Collector) = test.before;
        achievements.OnCapture(Figures(0, 0, 0, test.collected));
        EXPECT_EQ(byte(eAchievement_Collector), test.after);
        // Counts by the start of the call, whatever the achievement, so a progress message for
        // another rule would fail the row too.
        EXPECT_EQ(client.CountCalls("IndicateAchievementProgress"), *test.progress ? 1 : 0);
        if (*test.progress)
        {
            EXPECT_EQ(client.CountCalls(test.progress), 1);
        }
    }
    // The reports of the last row, 250 + 10: the sum 260 is held at 254, because 255 is the
    // unlocked mark and must not arise from counting.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"SetStat stat_nCapturedPowerup 254",
                                                    "SetAchievement ACH_COLLECTOR"}));
}

TEST_F(AchievementsTest, OneCaptureUnlocksInRuleOrder)
{
    // The capture below holds three towers, so with this total the tower rule passes as well.
    game().towerCount = 3;
    // One capture that earns six achievements: three triggers of which only two got a target
    // satisfy both trigger rules. The kinds are listed out of order to show that the rules, not
    // the list, set the order of the unlocks.
    achievements.OnCapture(
        Figures(0.5f, 3, 2, 0, {kTower, kGreen, kTower, kTrooper, kBone, kBlack, kTower, kBoss}));
    std::vector<std::string> unlocks;
    for (const std::string& call : Reported())
        if (call.rfind("SetAchievement", 0) == 0)
            unlocks.push_back(call);
    EXPECT_EQ(unlocks, (std::vector<std::string>{
                           "SetAchievement ACH_THE_CONQUEROR", "SetAchievement ACH_ZOO_MASTER",
                           "SetAchievement ACH_TRIPLE_X", "SetAchievement ACH_FACE_OFF",
                           "SetAchievement ACH_ONE_MORE", "SetAchievement ACH_ALL_BIRDS_WITH_ONE_STONE"}));
    // Green, trooper, bone and black; the three towers and the boss are left out of the count.
    EXPECT_EQ(byte(eAchievement_DragonMaster), 4);
}

TEST_F(AchievementsTest, AnUnlockedAchievementIsNotTestedOrCountedAgain)
{
    // Five achievements that the next capture would otherwise earn or count towards.
    for (eAchievement index : {eAchievement_Conqueror, eAchievement_ZooMaster, eAchievement_DragonMaster,
                               eAchievement_Collector, eAchievement_TripleX})
        byte(index) = kAchievementUnlocked;
    achievements.OnCapture(Figures(0.9f, 3, 3, 2, {kGreen, kTrooper, kBone, kBlack}));
    // Neither a second unlock nor a statistic may go out. Counting on from the unlocked value
    // would also damage the mark in the profile.
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(Unlocked(),
              (std::set<int>{eAchievement_Conqueror, eAchievement_ZooMaster, eAchievement_DragonMaster,
                             eAchievement_Collector, eAchievement_TripleX}));
}

TEST_F(AchievementsTest, NothingIsTestedInTheTutorial)
{
    game().levelNumber = kTutorialLevel;
    game().towerCount = 3;
    // Two running power-ups and two collected ones in the capture would earn PoweredUp on an
    // ordinary level.
    RunPowerUps({1, 4});
    g_CurrentProfile->completedMask[eDifficulty_Impossible] = 0xFFF;
    byte(eAchievement_DragonCrisis) = 20;
    // A copy taken after the preparation, so the comparison at the end also catches a counter that
    // moved without being reported.
    const sProfile before = *g_CurrentProfile;

    achievements.OnCapture(
        Figures(0.9f, 3, 0, 2, {kGreen, kTrooper, kBone, kBlack, kTower, kTower, kTower, kBoss}));
    achievements.OnStageComplete();

    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(std::equal(std::begin(before.achievements), std::end(before.achievements),
                           std::begin(g_CurrentProfile->achievements)));
}

namespace
{

// Every stage of every region won without losing a life on the difficulty.
void PerfectEverywhere(uint8_t difficulty)
{
    // One bit for each stage of the region, from bit 0 up: three stages give (1 << 3) - 1 = 0b111.
    for (uint8_t region = 0; region < kRegionCount; ++region)
        g_CurrentProfile->perfectStages[difficulty][region] = uint8_t((1u << g_StagesPerLevel[region]) - 1);
}

} // namespace

TEST_F(AchievementsTest, FlawlessNeedsEveryStagePerfectOnOneDifficulty)
{
    PerfectEverywhere(eDifficulty_Hard);
    achievements.OnStageComplete();
    // Only this one: the perfect stages are set without the mask of completed regions, which
    // MissionImpossible reads.
    EXPECT_EQ(Unlocked(), std::set<int>{eAchievement_FlawlessVictory});

    // The third stage of region 11 missing.
    *g_CurrentProfile = sProfile{};
    PerfectEverywhere(eDifficulty_Normal);
    // Regions are stored from 0, so index 10 is region 11; 0b011 lacks the bit of its third stage.
    g_CurrentProfile->perfectStages[eDifficulty_Normal][10] = 0b011;
    achievements.OnStageComplete();
    EXPECT_TRUE(Unlocked().empty());

    // Every stage perfect somewhere, but spread over two difficulties.
    *g_CurrentProfile = sProfile{};
    PerfectEverywhere(eDifficulty_Easy);
    // Moves the regions from index 6 on to Normal. Joined together the two difficulties would be
    // complete, but neither is on its own.
    for (uint8_t region = 6; region < kRegionCount; ++region)
    {
        g_CurrentProfile->perfectStages[eDifficulty_Normal][region] =
            g_CurrentProfile->perfectStages[eDifficulty_Easy][region];
        g_CurrentProfile->perfectStages[eDifficulty_Easy][region] = 0;
    }
    achievements.OnStageComplete();
    EXPECT_TRUE(Unlocked().empty());
}

TEST_F(AchievementsTest, MissionImpossibleNeedsEveryRegionOnImpossible)
{
    // Bits 0 to 10, eleven of the twelve regions. The full mask on Hard must not fill the gap.
    g_CurrentProfile->completedMask[eDifficulty_Impossible] = 0x7FF;
    g_CurrentProfile->completedMask[eDifficulty_Hard] = 0xFFF;
    achievements.OnStageComplete();
    EXPECT_TRUE(Unlocked().empty());

    g_CurrentProfile->completedMask[eDifficulty_Impossible] = 0xFFF;
    achievements.OnStageComplete();
    EXPECT_EQ(Unlocked(), std::set<int>{eAchievement_MissionImpossible});
}

TEST_F(AchievementsTest, DragonCrisisNeedsFifteenEggsInTheStage)
{
    // The byte is the number of eggs so far in this stage; 14 is the last count that misses.
    byte(eAchievement_DragonCrisis) = 14;
    achievements.OnStageComplete();
    EXPECT_TRUE(Unlocked().empty());

    byte(eAchievement_DragonCrisis) = 15;
    achievements.OnStageComplete();
    EXPECT_EQ(Unlocked(), std::set<int>{eAchievement_DragonCrisis});
}

TEST_F(AchievementsTest, StageEndUnlocksInOrderInBonusLevelsToo)
{
    // Unlike the tutorial, a bonus level does not switch off the rules at the stage end.
    game().levelNumber = kBonusLevel;
    PerfectEverywhere(eDifficulty_Impossible);
    g_CurrentProfile->completedMask[eDifficulty_Impossible] = 0xFFF;
    byte(eAchievement_DragonCrisis) = 30;
    achievements.OnStageComplete();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"SetAchievement ACH_FLAWLESS_VICTORY",
                                                    "SetAchievement ACH_MISSION_IMPOSSIBLE",
                                                    "SetAchievement ACH_DRAGON_CRISIS"}));
}

TEST_F(AchievementsTest, TheEggCountStartsAgainEachStageUntilUnlocked)
{
    byte(eAchievement_DragonCrisis) = 9;
    achievements.ResetStageCounters();
    EXPECT_EQ(byte(eAchievement_DragonCrisis), 0);

    // The reset must spare the unlocked mark, or starting a stage would take the achievement away
    // again.
    byte(eAchievement_DragonCrisis) = kAchievementUnlocked;
    achievements.ResetStageCounters();
    EXPECT_EQ(byte(eAchievement_DragonCrisis), kAchievementUnlocked);
}

TEST_F(AchievementsTest, StateOfAStatisticIsReportedAndStored)
{
    // From 0 to 42 passes four tens at once, and the progress shows the last, 40. OneMore has no
    // statistic, so its 7 is stored in the profile and nothing is sent.
    achievements.SetState(eAchievement_DragonMaster, 42);
    achievements.SetState(eAchievement_OneMore, 7);
    achievements.Unlock(eAchievement_Collector);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"SetStat stat_nCapturedDragon 42",
                                                    "IndicateAchievementProgress ACH_DRAGON_MASTER 40/100",
                                                    "SetAchievement ACH_COLLECTOR"}));
    EXPECT_EQ(byte(eAchievement_DragonMaster), 42);
    EXPECT_EQ(byte(eAchievement_OneMore), 7);
    EXPECT_EQ(byte(eAchievement_Collector), kAchievementUnlocked);
}

// Without the platform client the profile alone keeps the states.
TEST(AchievementsWithoutPlatformTest, TheProfileKeepsTheStates)
{
    platform::cScriptedStatsClient client;
    // An unavailable client gets the "Start" call and nothing after it, as the last check shows.
    client.available = false;
    platform::SetStatsClient(&client);
    {
        // The inner scope ends the world before the client is unset and before the calls are
        // compared, so a call made on closing would show up as well.
        cGameWorld world;
        ASSERT_TRUE(world.IsReady());
        world.Game().levelNumber = 1;
        cAchievements achievements;
        achievements.OnCapture(Caught({kBoss, kGreen}));
        EXPECT_EQ(g_CurrentProfile->achievements[eAchievement_FaceOff], kAchievementUnlocked);
        EXPECT_EQ(g_CurrentProfile->achievements[eAchievement_DragonMaster], 1);
    }
    platform::SetStatsClient(nullptr);
    EXPECT_EQ(client.calls, std::vector<std::string>{"Start"});
}

// The game runs the rules where they belong: the stage end after the stage just won is recorded, so
// it counts; the stage start forgets the eggs of the stage before.
TEST_F(AchievementsTest, TheGameRunsTheStageEndRulesOnTheStageJustWonAndResetsTheEggsAtAStart)
{
    g_CurrentProfile->difficulty = eDifficulty_Impossible;
    // All regions but the twelfth. The win below adds the last bit, 0x7FF to 0xFFF, and the rule
    // passes only if it runs after that.
    g_CurrentProfile->completedMask[eDifficulty_Impossible] = 0x7FF;
    game().levelNumber = kRegionCount;
    game().stageNumber = 1;
    game().CompleteStage();
    EXPECT_EQ(Unlocked(), std::set<int>{eAchievement_MissionImpossible});

    byte(eAchievement_DragonCrisis) = 9;
    // A real stage start, which must clear the count through the game and not through the
    // fixture's rules.
    ASSERT_TRUE(game().StartLevel(1, 1));
    EXPECT_EQ(byte(eAchievement_DragonCrisis), 0);
}
