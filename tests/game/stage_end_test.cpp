// The end of a stage: what a won stage writes into the profile and saves, what a lost one leaves
// alone, and the screen and jingle each opens.

#include "framework/music_player.h"
#include "framework/save_folder.h"
#include "framework/sprite.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/level_desc.h"
#include "game/profile_store.h"
#include "support/game_world.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

namespace
{

// Puts a game into a chosen end-of-stage state and checks what CompleteStage or LoseStage makes of
// it. No stage is loaded: SetUp installs a bare level description, and Playing fills in level,
// stage, difficulty, lives, score and whether a life was lost. The tests then read the live game
// object, the current profile and the save folder. State set by one pass of a loop stays for the
// next, so the loops set or clear again what their expectations depend on.
class StageEndTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        std::strcpy(g_SaveFolder, saveFolder.Path().c_str());
        Game().levelDesc = std::make_unique<sLevelDesc>();
        Game().levelDesc->timeLimit = 120;
        Game().modal = 0;
        // On a scale of 100: ExpectScreenOpen looks for the same setting as a music volume of 0.3.
        g_ProfileStore.effectsVolume = 30;
    }
    // g_SaveFolder is global and would otherwise go on naming this test's folder after the fixture
    // is destroyed.
    void TearDown() override { g_SaveFolder[0] = '\0'; }

    cGame& Game() { return world.Game(); }
    sProfile& Profile() { return *g_CurrentProfile; }
    bool Visible(int screen) { return !(Game().screens[screen]->flags & kWindowHidden); }
    bool Saved() const { return std::filesystem::exists(saveFolder.Path() / "gamedata.dat"); }
    // Sets the state that the end of a stage reads. It also writes the difficulty into the
    // profile, so a test has to call it after replacing the profile and before taking a snapshot
    // of the store.
    void Playing(uint8_t level, uint8_t stage, uint8_t difficulty, int32_t lives, uint32_t score, bool died)
    {
        Game().levelNumber = level;
        Game().stageNumber = stage;
        Profile().difficulty = difficulty;
        Game().player->lives = lives;
        Game().player->score = score;
        Game().diedThisStage = died;
    }
    // The screen is open over the field, its first button focused, the jingle at the effects volume.
    void ExpectScreenOpen(int screen)
    {
        EXPECT_EQ(Game().modal, 1);
        EXPECT_TRUE(Visible(screen));
        cWindowButton* first = static_cast<cWindowButton*>(Game().screens[screen]->GetChild(0));
        EXPECT_EQ(Game().focusedButton, first);
        EXPECT_EQ(first->GetState(), kButtonHovered);
        EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), 0.3f);
    }

    cGameWorld world;
    cTempFolder saveFolder{"stage_end_save"};
};

TEST_F(StageEndTest, AWonStageWritesTheRegionsProgressIntoTheProfile)
{
    struct sCase
    {
        const char* what;
        uint8_t difficulty, level, stage;
        int32_t lives;
        uint32_t score;
        bool died;
        bool completedBefore;
        uint32_t carriedBefore, bestBefore;
        // after
        bool completed;
        // A first completion stores the lives left, but raises them to 5, 4 or 3 on Easy, Normal
        // and Hard: 1 life on Hard becomes 3, while 7 stay 7. On Impossible 1 stays 1, even though
        // 2 were carried before. A region completed before keeps its carried value.
        uint32_t carried, best;
        // One bit per stage, set when no life was lost: stage 1 gives 1, stage 3 gives 4.
        uint8_t perfect;
    };
    // No time is left; a stage won without a lost life pays 2000 times the difficulty's multiplier
    // into the score before it is compared with the best.
    const std::vector<sCase> cases = {
        {"first completion, Easy", 0, 5, 2, 2, 3000, true, false, 5, 0, true, 5, 3000, 0},
        {"first completion, Normal", 1, 5, 2, 1, 3000, true, false, 4, 0, true, 4, 3000, 0},
        {"first completion, Hard", 2, 5, 2, 1, 3000, true, false, 3, 0, true, 3, 3000, 0},
        {"first completion, Impossible", 3, 5, 2, 1, 3000, true, false, 2, 0, true, 1, 3000, 0},
        {"first completion with lives to spare", 2, 5, 2, 7, 3000, true, false, 3, 0, true, 7, 3000, 0},
        {"completed before", 2, 5, 2, 7, 3000, true, true, 3, 0, true, 3, 3000, 0},
        {"a lower score than the best", 1, 3, 1, 4, 1000, false, true, 4, 5000, true, 4, 5000, 1},
        {"a higher score than the best", 1, 3, 1, 4, 6000, true, true, 4, 5000, true, 4, 6000, 0},
        {"a perfect last stage", 1, 9, 3, 4, 100, false, false, 4, 0, true, 4, 3100, 4},
        {"stage 1 of three", 1, 9, 1, 4, 9000, false, false, 4, 0, false, 4, 0, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int r = c.level - 1;
        const int other = (r + 1) % 12;
        Profile() = sProfile();
        Profile().completedMask[c.difficulty] = c.completedBefore ? 1u << r : 0;
        Profile().carriedLives[c.difficulty] = c.carriedBefore;
        Profile().bestScore[c.difficulty][r] = c.bestBefore;
        Profile().bestScore[c.difficulty][other] = 4000;
        Profile().totalScore[c.difficulty] = c.bestBefore + 4000;
        // A file left by the previous row would make Saved() true without a new save.
        std::filesystem::remove(saveFolder.Path() / "gamedata.dat");
        Playing(c.level, c.stage, c.difficulty, c.lives, c.score, c.died);
        Game().CompleteStage();

        EXPECT_EQ(bool(Profile().completedMask[c.difficulty] & (1u << r)), c.completed);
        EXPECT_EQ(Profile().carriedLives[c.difficulty], c.carried);
        EXPECT_EQ(Profile().bestScore[c.difficulty][r], c.best);
        // The total is the sum over the regions: when the best rises from 5000 to 6000, the total
        // goes from 9000 to 10000, with the other region's 4000 kept.
        EXPECT_EQ(Profile().totalScore[c.difficulty], c.best + 4000);
        EXPECT_EQ(Profile().perfectStages[c.difficulty][r], c.perfect);
        EXPECT_TRUE(Saved());
        // Nothing of another difficulty moves.
        const uint8_t d2 = (c.difficulty + 1) % 4;
        EXPECT_EQ(Profile().completedMask[d2], 0u);
        EXPECT_EQ(Profile().perfectStages[d2][r], 0);
    }
}

TEST_F(StageEndTest, AStageWonWithoutALostLifeShowsThePerfectBonus)
{
    for (bool died : {false, true})
    {
        SCOPED_TRACE(died ? "a life lost" : "no life lost");
        // The pass without a lost life leaves 1 and 3000 here, which must not carry over into the
        // pass that expects zeros.
        Game().resultCounts[1] = 0;
        Game().resultPoints[1] = 0;
        // On Normal: 2000 × 1.5.
        Playing(2, 1, 1, 3, 0, died);
        Game().timeLeft = 42.7f;
        Game().CompleteStage();
        EXPECT_EQ(Game().resultCounts[1], died ? 0u : 1u);
        EXPECT_EQ(Game().resultPoints[1], died ? 0u : 3000u);
        EXPECT_EQ(Game().player->score, Game().resultPoints[2] + Game().resultPoints[1]);
        EXPECT_EQ(bool(Game().perfectPicture->flags & SPRITE_HIDDEN), died);
        // 42.7 seconds are counted as whole seconds, cut off and not rounded up to 43.
        EXPECT_EQ(Game().resultCounts[2], 42u);
        ExpectScreenOpen(eGameScreen_Won);
    }
}

TEST_F(StageEndTest, TheTimeBonusPaysTheClocksShareOfAUsableLimit)
{
    struct sCase
    {
        float limit, timeLeft;
        uint8_t difficulty;
        // 5000 times the share of the clock left times the multiplier (1 on Easy, 2 on Hard, 3 on
        // Impossible), with the fraction dropped: 1 of 90 seconds gives 55.5, so 55. A limit that
        // is zero, negative, NaN or infinite pays 0.
        uint32_t points;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<sCase> cases = {
        {120, 60, 0, 2500}, {120, 60, 2, 5000}, {120, 120, 3, 15000}, {120, 0, 0, 0},       {90, 1, 0, 55},
        {0, 60, 0, 0},      {-5, 60, 0, 0},     {nan, 60, 0, 0},      {infinity, 60, 0, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", left " << c.timeLeft);
        // A lost life rules out the perfect bonus, which leaves the time bonus alone in the score.
        Playing(2, 1, c.difficulty, 3, 0, true);
        Game().levelDesc->timeLimit = c.limit;
        Game().timeLeft = c.timeLeft;
        Game().CompleteStage();
        EXPECT_EQ(Game().resultPoints[2], c.points);
        EXPECT_EQ(Game().player->score, c.points);
    }
}

TEST_F(StageEndTest, TheBonusesCountInTheBestScoreAndALifeTheyEarnIsCarried)
{
    // Easy: 79000 of the level, then 2500 for half the clock and 2000 for no life lost, which
    // crosses the first extra life at 80000.
    Playing(1, 1, 0, 5, 79000, false);
    Game().timeLeft = 60;
    Game().CompleteStage();
    EXPECT_EQ(Profile().bestScore[0][0], 83500u);
    EXPECT_EQ(Profile().totalScore[0], 83500u);
    EXPECT_EQ(Game().resultPoints[1], 2000u);
    EXPECT_EQ(Game().resultPoints[2], 2500u);
    // Five lives plus the extra one; the Easy minimum of 5 cannot account for a 6.
    EXPECT_EQ(Profile().carriedLives[0], 6u);
}

TEST_F(StageEndTest, ABonusLevelWonWritesNothingIntoTheProfile)
{
    Playing(254, 1, 2, 3, 90000, false);
    // Comparing the whole serialised store catches a change in any field it holds, without naming
    // the fields here.
    const std::vector<uint8_t> before = g_ProfileStore.WriteStore();
    Game().CompleteStage();
    EXPECT_EQ(g_ProfileStore.WriteStore(), before);
    EXPECT_FALSE(Saved());
    ExpectScreenOpen(eGameScreen_Won);
}

TEST_F(StageEndTest, ALostStageOpensItsScreenAndWritesNothing)
{
    for (uint8_t screen : {eGameScreen_NoLives, eGameScreen_TimeUp})
    {
        SCOPED_TRACE(testing::Message() << "screen " << int(screen));
        // The first pass leaves the no-lives screen open, so both are hidden again for the check
        // that the other screen stays closed.
        Game().screens[eGameScreen_NoLives]->flags |= kWindowHidden;
        Game().screens[eGameScreen_TimeUp]->flags |= kWindowHidden;
        Playing(4, 1, 1, 0, 1234, true);
        const std::vector<uint8_t> before = g_ProfileStore.WriteStore();
        Game().LoseStage(screen);
        ExpectScreenOpen(screen);
        EXPECT_FALSE(Visible(screen == eGameScreen_NoLives ? eGameScreen_TimeUp : eGameScreen_NoLives));
        EXPECT_EQ(g_ProfileStore.WriteStore(), before);
        EXPECT_FALSE(Saved());
    }
}

TEST_F(StageEndTest, ALossInTheTutorialOnlyGivesBackOneLife)
{
    Playing(0, 1, 0, 0, 0, true);
    // Differs from the 0.3 of the effects setting, so a jingle started by LoseStage would show as
    // a changed volume.
    g_MusicPlayer->SetVolume(0.6f);
    Game().LoseStage(eGameScreen_TimeUp);
    EXPECT_EQ(Game().player->lives, 1);
    EXPECT_EQ(Game().modal, 0);
    EXPECT_FALSE(Visible(eGameScreen_TimeUp));
    EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), 0.6f);
}

} // namespace
