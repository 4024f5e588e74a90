// The floating popups: where each goes in the list, where it may stand, how it moves and fades, and
// the combos that event popups on screen together make.

#include "game/difficulty.h"
#include "support/frame_clock.h"
#include "support/game_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class PopupsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        game.levelNumber = 1;
    }

    std::vector<float> TimesLeft() const
    {
        std::vector<float> times;
        for (uint16_t i = 0; i < game.popupCount; ++i)
            times.push_back(game.popups[i].timeLeft);
        return times;
    }
    // Popups already on screen, put there without the combo rule.
    void Fill(ePopupKind kind, uint16_t count)
    {
        for (uint16_t i = 0; i < count; ++i)
        {
            sPopup& popup = game.popups[game.popupCount++];
            popup = sPopup{};
            popup.kind = kind;
            popup.position = {400, 300};
            popup.timeLeft = 1;
        }
    }
    void AddEvent(ePopupKind kind = ePopupKind_Monster) { game.AddPopup(kind, 400, 300, nullptr); }

    cGameWorld world;
    cGame& game = world.Game();
    cFrameClock clock;
};

// The kinds in list order.
std::vector<int32_t> KindsOf(const cGame& game)
{
    std::vector<int32_t> kinds;
    for (uint16_t i = 0; i < game.popupCount; ++i)
        kinds.push_back(game.popups[i].kind);
    return kinds;
}

TEST_F(PopupsTest, EventsAndTextsGoBeforeTheCombosWhichKeepToTheEnd)
{
    game.AddPopup(ePopupKind_Text, 100, 100, "+12");
    AddEvent(ePopupKind_Monster);
    AddEvent(ePopupKind_Trigger); // two events: 2x, appended
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{10, 6, 5, 0}));
    game.AddPopup(ePopupKind_Text, 100, 100, "+3");
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{10, 6, 5, 10, 0}));
    AddEvent(ePopupKind_Boss); // the 2x on screen steps up to 3x and goes at the next update
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{10, 6, 5, 10, 9, 0, 1}));
    EXPECT_EQ(TimesLeft(), (std::vector<float>{1.4f, 2, 2, 1.4f, 2, 0, 2.5f}));
    EXPECT_STREQ(game.popups[3].text, "+3");
    EXPECT_EQ(game.popups[6].position, (sVector2{512, 500}));
}

TEST_F(PopupsTest, AChainOfEventsStepsTheComboUpToFiveTimesAndPaysEachStep)
{
    struct sStep
    {
        uint32_t score;      // after the event, on Easy
        int32_t newestCombo; // -1 none on screen
        uint32_t bestComboCount;
        uint32_t bestComboPoints;
    };
    // Events six and seven come while the 5x shows: they pay nothing.
    const sStep steps[] = {
        {0, -1, 0, 0},        {5000, 0, 0, 5000},   {12500, 1, 1, 7500},  {22500, 2, 2, 10000},
        {37500, 3, 3, 15000}, {37500, 3, 3, 15000}, {37500, 3, 3, 15000},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        SCOPED_TRACE(testing::Message() << "event " << i + 1);
        AddEvent();
        EXPECT_EQ(game.player->score, steps[i].score);
        const int32_t last = game.popups[game.popupCount - 1].kind;
        EXPECT_EQ(last <= 3 ? last : -1, steps[i].newestCombo);
        EXPECT_EQ(game.resultCounts[3], steps[i].bestComboCount);
        EXPECT_EQ(game.resultPoints[3], steps[i].bestComboPoints);
    }
    // Each step replaced the one before: the earlier pictures go at the next update.
    clock.Step(0.25f);
    game.UpdatePopups();
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{6, 6, 6, 6, 6, 6, 6, 3}));
}

TEST_F(PopupsTest, TheBestComboRowKeepsTheLargestSinglePaymentOnNormal)
{
    g_CurrentProfile->difficulty = eDifficulty_Normal;
    game.resultCounts[3] = 2;
    game.resultPoints[3] = 16000;
    AddEvent();
    AddEvent(); // 2x: 7500, below the row
    EXPECT_EQ(game.resultCounts[3], 2u);
    EXPECT_EQ(game.resultPoints[3], 16000u);
    AddEvent(); // 3x: 11250
    AddEvent(); // 4x: 15000
    AddEvent(); // 5x: 22500
    EXPECT_EQ(game.resultCounts[3], 3u);
    EXPECT_EQ(game.resultPoints[3], 22500u);
    EXPECT_EQ(game.player->score, 7500u + 11250 + 15000 + 22500);
}

TEST_F(PopupsTest, TextPopupsTakeNoPartInCombos)
{
    AddEvent();
    for (int i = 0; i < 3; ++i)
        game.AddPopup(ePopupKind_Text, 300, 300, "+5");
    EXPECT_EQ(game.player->score, 0u);
    EXPECT_EQ(game.popupCount, 4);
}

// Without a combo on screen, more than five events on screen make a 5x: its picture had gone or was
// refused, and a chain with more events never pays less than one with fewer.
TEST_F(PopupsTest, MoreThanFiveEventsWithoutAComboOnScreenMakeAFiveTimesCombo)
{
    for (uint16_t onScreen : {5, 8})
    {
        SCOPED_TRACE(testing::Message() << onScreen << " events on screen");
        game.popupCount = 0;
        game.player->score = 0;
        Fill(ePopupKind_Trigger, onScreen);
        AddEvent();
        EXPECT_EQ(game.player->score, 15000u);
        EXPECT_EQ(game.popups[game.popupCount - 1].kind, ePopupKind_Combo5);
        AddEvent(); // the 5x is on screen now
        EXPECT_EQ(game.player->score, 15000u);
    }
}

TEST_F(PopupsTest, FromTwoToFiveEventsWithoutAComboOnScreenMakeTheComboOfTheirCount)
{
    for (uint16_t onScreen = 1; onScreen <= 4; ++onScreen)
    {
        SCOPED_TRACE(testing::Message() << onScreen << " events on screen");
        game.popupCount = 0;
        Fill(ePopupKind_Monster, onScreen);
        AddEvent();
        EXPECT_EQ(game.popups[game.popupCount - 1].kind, onScreen - 1);
    }
}

TEST_F(PopupsTest, TheListHoldsAHundredPopupsAndDropsTheRest)
{
    Fill(ePopupKind_Text, 99);
    AddEvent(); // the 100th: a single event, no combo
    EXPECT_EQ(game.popupCount, 100);
    EXPECT_EQ(game.popups[99].kind, ePopupKind_Monster);
    EXPECT_EQ(game.player->score, 0u);

    game.popupCount = 98;
    Fill(ePopupKind_Monster, 1);
    AddEvent(); // the 100th makes a 2x: paid, but its picture does not fit
    EXPECT_EQ(game.popupCount, 100);
    EXPECT_EQ(game.player->score, 5000u);
    EXPECT_EQ(game.resultPoints[3], 5000u);
    for (uint16_t i = 0; i < game.popupCount; ++i)
        EXPECT_GT(game.popups[i].kind, 3);

    AddEvent(); // nothing more is added, and no combo is made
    game.AddPopup(ePopupKind_Text, 0, 0, "+1");
    EXPECT_EQ(game.popupCount, 100);
    EXPECT_EQ(game.player->score, 5000u);
}

TEST_F(PopupsTest, APopupIsClampedIntoTheScreenByItsKind)
{
    struct sCase
    {
        ePopupKind kind;
        sVector2 given;
        sVector2 placed;
    };
    // Pictures keep a quarter of their unscaled 512-pixel width and their band's height in view,
    // above the HUD; texts a margin of their own.
    const sCase cases[] = {
        {ePopupKind_Text, {0, 700}, {32, 600}},
        {ePopupKind_Text, {2000, -5}, {992, 8}},
        {ePopupKind_Text, {500, 300}, {500, 300}},
        {ePopupKind_Monster, {0, 0}, {128, 17.5f}},
        {ePopupKind_TowerHit, {2000, 1000}, {896, 590.5f}},
        {ePopupKind_Combo2, {-50, 900}, {128, 578}},
        {ePopupKind_Combo5, {700, 10}, {700, 30}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind));
        game.popupCount = 0;
        game.AddPopup(c.kind, c.given.x, c.given.y, "+1");
        EXPECT_EQ(game.popups[0].position, c.placed);
    }
}

TEST_F(PopupsTest, ATextPopupKeepsAtMostThirtyOneCharacters)
{
    const std::string longText(40, '7');
    game.AddPopup(ePopupKind_Text, 300, 300, longText.c_str());
    EXPECT_EQ(std::string(game.popups[0].text), longText.substr(0, 31));
    game.AddPopup(ePopupKind_Text, 300, 300, nullptr);
    EXPECT_STREQ(game.popups[1].text, "");
}

TEST_F(PopupsTest, CombosRiseAndGoAfterTheirTimeWhileEventsFlyToTheScoreAndWaitThere)
{
    game.AddPopup(ePopupKind_Boss, 520, 590, nullptr); // 118 px above the score display
    game.AddPopup(ePopupKind_Text, 220, 308, "+40");   // 500 px from it
    game.AddPopup(ePopupKind_Combo3, 512, 500, nullptr);
    clock.Step(0.5f);
    game.UpdatePopups();
    ASSERT_EQ(KindsOf(game), (std::vector<int32_t>{9, 10, 1}));
    EXPECT_EQ(game.popups[0].position, (sVector2{520, 645}));
    EXPECT_FLOAT_EQ(game.popups[1].position.x, 220 + 55 * 0.6f); // 55 px along (0.6, 0.8)
    EXPECT_FLOAT_EQ(game.popups[1].position.y, 308 + 55 * 0.8f);
    EXPECT_EQ(game.popups[2].position, (sVector2{512, 445}));

    game.UpdatePopups();
    game.UpdatePopups(); // 1.5 s: the text's 1.4 s are over; the event has reached the score
    EXPECT_EQ(game.popups[0].position, (sVector2{520, 708}));
    game.UpdatePopups(); // 2 s: the event's time is at 0, and it waits on the score
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{9, 1}));
    EXPECT_EQ(game.popups[0].position, (sVector2{520, 708}));
    game.UpdatePopups(); // 2.5 s: the combo's time is at 0
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{1}));
    EXPECT_FLOAT_EQ(game.popups[0].position.y, 500 - 5 * 55);
    game.UpdatePopups();
    EXPECT_EQ(game.popupCount, 0);
}

TEST_F(PopupsTest, SeveralPopupsEndingInOneUpdateAllGoAndTheRestKeepTheirOrder)
{
    const float times[] = {0.2f, 1.0f, 0.3f, 0.4f, 1.0f};
    const ePopupKind kinds[] = {ePopupKind_Text, ePopupKind_Monster, ePopupKind_Text, ePopupKind_Text,
                                ePopupKind_Trigger};
    for (int i = 0; i < 5; ++i)
    {
        Fill(kinds[i], 1);
        game.popups[i].timeLeft = times[i];
    }
    clock.Step(0.5f);
    game.UpdatePopups();
    EXPECT_EQ(KindsOf(game), (std::vector<int32_t>{6, 5}));
    EXPECT_EQ(TimesLeft(), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(PopupsTest, ThePlayerSeesTheCaptureEventAndComboPopupsWithTheExtraLifeMessage)
{
    game.player->lives = 3;
    ASSERT_TRUE(game.StartLevel(1, 1));
    game.stageStartGlow = 2.2f;
    const sGpuPixels before = world.Renderer().DrawFrame([&] { game.Draw(); });

    game.player->score = 79000;
    game.AddPopup(ePopupKind_Text, 420, 330, "+1234");
    game.AddPopup(ePopupKind_Monster, 250, 180, nullptr);
    game.AddPopup(ePopupKind_Trigger, 760, 200, nullptr); // a 2x combo, and the extra life
    ASSERT_EQ(game.extraLifeTime, 5.0f);
    const sGpuPixels after = world.Renderer().DrawFrame([&] { game.Draw(); });
    WriteFramePng("popups", after);

    // The combo's picture covers its place, and nothing is drawn far from the popups.
    int comboChanged = 0, quietChanged = 0;
    for (uint32_t y = 470; y < 530; ++y)
        for (uint32_t x = 412; x < 612; ++x)
            comboChanged += before.At(x, y) != after.At(x, y);
    for (uint32_t y = 400; y < 440; ++y)
        for (uint32_t x = 60; x < 200; ++x)
            quietChanged += before.At(x, y) != after.At(x, y);
    EXPECT_GT(comboChanged, 1000);
    EXPECT_EQ(quietChanged, 0);
}

} // namespace
