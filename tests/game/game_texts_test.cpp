// What the play screen's texts say, read from the text drawing calls: the HUD's score, share of the
// targets, clock, stage and lives; each row of the win screen with its own result; a running
// power-up's last seconds; a capture's points.
#include "framework/language.h"
#include "framework/sprite.h"
#include "framework/wide_text.h"
#include "framework/window_container.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "support/drawn_texts.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr uint32_t kCentred = 1, kRight = 2, kVCentred = 4;

std::wstring Wide(const std::string& text)
{
    return WideFromUtf8(text, text.size());
}

class GameTextsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        // A level of pictures that draw nothing, so that only the texts are of interest.
        game.levelDesc = std::make_unique<sLevelDesc>();
        game.levelDesc->image = std::make_unique<cSprite>();
        game.levelDesc->imageB = std::make_unique<cSprite>();
        game.levelNumber = 3;
        game.stageNumber = 1;
        game.targetPixels = 1000;
        for (auto& screen : game.screens)
            screen->flags |= kWindowHidden;
    }

    void Draw()
    {
        texts.Clear();
        world.Renderer().DrawFrame([&] { game.Draw(); });
    }
    // The one text drawn at (x, y), as it must be drawn there.
    void ExpectText(int x, int y, const std::wstring& text, uint8_t slot, uint32_t format, uint32_t colour)
    {
        const sDrawnText drawn = texts.OneAt(x, y);
        EXPECT_EQ(drawn.text, text) << "at " << x << ", " << y;
        EXPECT_EQ(drawn.slot, slot) << "at " << x << ", " << y;
        EXPECT_EQ(drawn.format, format) << "at " << x << ", " << y;
        EXPECT_EQ(drawn.colour, colour) << "at " << x << ", " << y;
        // A point, not a box: the format places the text around it, unclipped.
        EXPECT_EQ(drawn.width, 0);
        EXPECT_EQ(drawn.height, 0);
        EXPECT_EQ(drawn.clip, 0);
    }

    cGameWorld world;
    cGame& game = world.Game();
    cDrawnTexts texts;
};

TEST_F(GameTextsTest, TheHudShowsTheCarriedScorePlusTheStagesTheTargetsShareTheClockTheStageAndTheLives)
{
    struct sCase
    {
        uint32_t baseScore, score;
        uint32_t capturedTarget, target, capturedFree, free;
        float timeLeft, countdownBlink;
        uint8_t level, stage;
        int32_t lives;
        const char *shownScore, *percent, *clock;
        uint32_t clockColour;
        const char *shownStage, *shownLives;
    };
    const sCase cases[] = {
        // 1234 of 5000 target pixels, whatever share of the free ones is captured.
        {120000, 3456, 1234, 5000, 400000, 500000, 65.9f, 0, 9, 2, 4, "123456", "24.6 %", "01:05", 0xFFFFE2B7,
         "2/3", "4"},
        // Halfway down the countdown's blink, the clock's gold is half gone.
        {0, 77, 5000, 5000, 0, 300000, 0.9f, 0.25f, kBonusLevel, 1, 1, "77", "100.0 %", "00:00", 0xFFFF715B,
         "-", "1"},
        // At its peak the clock is pure red.
        {5000, 0, 0, 4000, 2000, 9000, 600, 0.5f, kTutorialLevel, 1, 12, "5000", "0.0 %", "10:00", 0xFFFF0000,
         "-", "12"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.shownScore);
        game.player->baseScore = c.baseScore;
        game.player->score = c.score;
        game.capturedTargetPixels = c.capturedTarget;
        game.targetPixels = c.target;
        game.capturedFreePixels = c.capturedFree;
        game.freePixels = c.free;
        game.timeLeft = c.timeLeft;
        game.countdownBlink = c.countdownBlink;
        game.levelNumber = c.level;
        game.stageNumber = c.stage;
        game.player->lives = c.lives;
        Draw();
        EXPECT_EQ(texts.All().size(), 5u);
        ExpectText(520, 708, Wide(c.shownScore), 0, kCentred | kVCentred, 0xFFFFE3B9);
        ExpectText(848, 706, Wide(c.percent), 0, kCentred | kVCentred, 0xFFFFE3B9);
        ExpectText(156, 706, Wide(c.clock), 0, kCentred | kVCentred, c.clockColour);
        ExpectText(233, 714, Wide(c.shownStage), 0, kCentred, 0xFFFFE3B9);
        ExpectText(773, 714, Wide(c.shownLives), 0, kCentred, 0xFFFFE3B9);
    }
}

// Six results with points: the first five in row order are shown, the first lowest, each with the
// label, count and points of its own result.
TEST_F(GameTextsTest, EachWinRowShowsItsOwnResultsLabelCountAndPoints)
{
    struct sRow
    {
        int result;
        uint32_t count, points;
        const char* label;
        const char* shownCount;
    };
    const sRow rows[] = {
        {0, 7, 4321, "Level score:", ""},
        {2, 65, 1800, "Time bonus:", "1:05 ="},
        {4, 275, 3051, "Largest capture:", "27.5% ="},
        {5, 3, 9000, "Dragons captured:", "3 ="},
        {7, 1, 750, "Triggers captured:", "1 ="},
    };
    for (const sRow& row : rows)
    {
        game.resultCounts[row.result] = row.count;
        game.resultPoints[row.result] = row.points;
    }
    // Counted, but without points: not shown.
    game.resultCounts[eResultRow_Perfect] = 1;
    game.resultCounts[eResultRow_Combo] = 2;
    // A sixth result with points, beyond the five rows.
    game.resultCounts[eResultRow_Towers] = 2;
    game.resultPoints[eResultRow_Towers] = 7500;
    cWindowContainer& screen = *game.screens[eGameScreen_Won];
    screen.flags &= uint8_t(~kWindowHidden);
    game.modal = 1;
    Draw();

    const int x = int(screen.GetX()), y = int(screen.GetY());
    for (int shown = 0; shown < 5; ++shown)
    {
        const sRow& row = rows[shown];
        SCOPED_TRACE(row.label);
        const int centre = y + 236 + (4 - shown) * 30;
        ExpectText(x + 50, centre, g_Language->Get(row.label), 2, kVCentred, 0xFF930101);
        ExpectText(x + 338, centre, Wide(row.shownCount), 2, kRight | kVCentred, 0xFFFF0000);
        ExpectText(x + 413, centre, std::to_wstring(row.points), 2, kRight | kVCentred, 0xFFFF0000);
        ExpectText(x + 421, centre, g_Language->Get("points"), 2, kVCentred, 0xFF930101);
    }
    // The HUD's five texts and four for each row.
    EXPECT_EQ(texts.All().size(), 5u + 5 * 4);
}

TEST_F(GameTextsTest, ARunningPowerUpCountsItsLastThreeSecondsEachDigitFading)
{
    struct sCase
    {
        int32_t kind;
        float timeLeft;
        const wchar_t* digit; // null: none
        uint32_t alpha;
    };
    const sCase cases[] = {
        {ePowerUpKind_FreezeTowers, 2.5f, L"3", 127}, {ePowerUpKind_FreezeTowers, 1.5f, L"2", 127},
        {ePowerUpKind_FreezeTowers, 0.25f, L"1", 63}, {ePowerUpKind_Shield, 2.999f, L"3", 254},
        {ePowerUpKind_Speed, 1.0f, L"2", 0},          {ePowerUpKind_FreezeTowers, 3.0f, nullptr, 0},
        {ePowerUpKind_ExtraTime, 2.5f, nullptr, 0},   {ePowerUpKind_Token, 2.5f, nullptr, 0},
    };
    game.SpawnPowerUp({500.7f, 300.6f});
    sPowerUp& record = game.powerUps.back();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " with " << c.timeLeft << " s left");
        record.kind = c.kind;
        record.timeLeft = c.timeLeft;
        Draw();
        // Below the icon's centre, its coordinates truncated.
        if (c.digit)
            ExpectText(500, 313, c.digit, 3, kCentred, c.alpha << 24 | 0x00EFEF00);
        else
            EXPECT_TRUE(texts.At(500, 313).empty());
    }
}

TEST_F(GameTextsTest, ACapturesPointsFloatAtTheirPlaceRoundedAndFadeInTheirLastSecond)
{
    game.AddPopup(ePopupKind_Text, 100.5f, 200.4f, "+1500");
    Draw();
    ExpectText(101, 200, L"+1500", 5, kCentred | kVCentred, 0xFFFFE299);
    game.popups[0].timeLeft = 0.5f;
    Draw();
    ExpectText(101, 200, L"+1500", 5, kCentred | kVCentred, 0x7FFFE299);
}

} // namespace
