// The HUD's texts and the win screen's rows as the player reads them.
#include "game/game.h"
#include "game/hud_text.h"
#include "game/level_format.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(HudTextTest, PercentOfTheTargetPixelsTruncatedToTenthsAndNeverAbove100)
{
    const struct
    {
        uint32_t captured, target;
        const char* shown;
    } cases[] = {
        {0, 1000, "0.0 %"},
        {6539, 10000, "65.3 %"},   // 65.39 truncates
        {9999, 10000, "99.9 %"},   // never rounds up to a win it is not
        {10000, 10000, "100.0 %"}, // every target pixel captured
        {10420, 10000, "100.0 %"}, // pixels on a shared border count twice
        {0, 0, "100.0 %"},         // a picture without targets has nothing left to capture
    };
    for (const auto& c : cases)
        EXPECT_EQ(HudPercentText(c.captured, c.target), c.shown) << c.captured << " of " << c.target;
}

TEST(HudTextTest, ClockShowsWholeMinutesAndSeconds)
{
    EXPECT_EQ(HudClockText(65), "01:05");
    EXPECT_EQ(HudClockText(65.99f), "01:05");
    EXPECT_EQ(HudClockText(0.9f), "00:00");
    EXPECT_EQ(HudClockText(0), "00:00");
    EXPECT_EQ(HudClockText(600), "10:00");
    // The longest clock a level may have keeps to two digits of minutes.
    EXPECT_EQ(HudClockText(std::nextafter(kLevelMaxTimeLimit, 0.0f)), "99:59");
}

TEST(HudTextTest, StageOfTheRegionOrADashOutsideTheMap)
{
    EXPECT_EQ(HudStageText(9, 2), "2/3");
    EXPECT_EQ(HudStageText(1, 1), "1/1");
    EXPECT_EQ(HudStageText(12, 1), "1/1");
    EXPECT_EQ(HudStageText(0, 1), "-");   // the tutorial
    EXPECT_EQ(HudStageText(254, 2), "-"); // a bonus level
}

TEST(HudTextTest, WinRowsAreTheFirstFiveWithPointsFirstLowest)
{
    uint32_t points[kResultRowCount] = {};
    points[eResultRow_LevelScore] = 1200;
    points[eResultRow_Time] = 800;
    points[eResultRow_Towers] = 3000;
    sShownResults shown = ShownResultRows(points, kResultRowCount);
    ASSERT_EQ(shown.count, 3);
    EXPECT_EQ(shown.rows[0], eResultRow_LevelScore); // drawn lowest
    EXPECT_EQ(shown.rows[1], eResultRow_Time);
    EXPECT_EQ(shown.rows[2], eResultRow_Towers);

    for (uint32_t& p : points)
        p = 10;
    shown = ShownResultRows(points, kResultRowCount);
    ASSERT_EQ(shown.count, kShownResultRows);
    EXPECT_EQ(shown.rows[4], eResultRow_LargestCapture); // the sixth row with points is left out

    for (uint32_t& p : points)
        p = 0;
    EXPECT_EQ(ShownResultRows(points, kResultRowCount).count, 0);
}

TEST(HudTextTest, WinRowCountsInTheirOwnFormats)
{
    const struct
    {
        int row;
        uint32_t count;
        const char* shown;
    } cases[] = {
        {eResultRow_LevelScore, 7, ""},
        {eResultRow_Perfect, 1, ""},
        {eResultRow_Time, 65, "1:05 ="},
        {eResultRow_Time, 5, "0:05 ="},
        {eResultRow_Combo, 1, "3x ="}, // the combo row counts its kind; 1 is the 3x combo
        {eResultRow_LargestCapture, 125, "12.5% ="},
        {eResultRow_Dragons, 4, "4 ="},
        {eResultRow_Towers, 0, "0 ="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultCountText(c.row, c.count), c.shown) << "row " << c.row;
}
