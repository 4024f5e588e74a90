// The play screen drawn headless over level 1's real pictures and read back: the start glow on the
// target pixels, the wall and the line, the HUD texts where the HUD picture expects them, and the
// win screen's rows. Each test writes its frame into the build folder to be looked at.
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "game/level_desc.h"
#include "support/game_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

uint32_t Red(uint32_t pixel)
{
    return pixel >> 16 & 0xFF;
}

class GameDrawTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        game.player->lives = 3;
        ASSERT_TRUE(game.StartLevel(1, 1));
        game.stageStartGlow = 2.2f;
        game.timeLeft = 65;
    }

    sGpuPixels Frame(const char* name)
    {
        sGpuPixels frame = world.Renderer().DrawFrame([&] { game.Draw(); });
        WriteFramePng(name, frame);
        return frame;
    }
    // Pixels that differ between two frames inside a box.
    static int Differences(const sGpuPixels& a, const sGpuPixels& b, int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += a.At(uint32_t(x), uint32_t(y)) != b.At(uint32_t(x), uint32_t(y));
        return count;
    }

    cGameWorld world;
    cGame& game = world.Game();
};

} // namespace

TEST_F(GameDrawTest, StartGlowAddsRedToTheTargetPixelsOnlyStrictlyBetweenItsEnds)
{
    // Level 1's farmyard in the top left corner is a target; the meadow beside it is free.
    const uint32_t target[2] = {110, 90}, free[2] = {200, 300};
    const auto redAt = [&](float glow, const uint32_t (&point)[2]) {
        game.stageStartGlow = glow;
        return Red(Frame(glow == 1.2f ? "game_draw_glow" : "game_draw_no_glow").At(point[0], point[1]));
    };
    const uint32_t base = redAt(2.2f, target);
    EXPECT_EQ(redAt(0.2f, target), base);
    EXPECT_EQ(redAt(0, target), base);
    EXPECT_EQ(redAt(1.2f, target), std::min(base + 81, 255u)) << "red 81 at full strength";
    EXPECT_GT(redAt(0.7f, target), base);
    EXPECT_EQ(redAt(1.2f, free), redAt(2.2f, free));
}

TEST_F(GameDrawTest, WallAndLineAreDrawnInTheirColoursAndALongWallInFull)
{
    cPlayer& player = *game.player;
    player.SetPosition({300, 500});
    player.line[0] = {300, 624};
    player.line[1] = {300, 500};
    player.lineCount = 1;
    player.drawing = 1;
    game.lineBlink = 0;
    sGpuPixels frame = Frame("game_draw_line");
    EXPECT_EQ(frame.At(300, 560), 0xFFFF0000u) << "the line at the foot of its blink";
    EXPECT_EQ(frame.At(41, 300), 0xFFE0B87Eu) << "the wall's left edge";

    // A wall of 1500 points: its last pieces (the right, bottom and left edges) are drawn too.
    std::vector<sVector2> wall;
    for (int i = 0; i < 1496; ++i)
        wall.push_back({41 + float(i) * 939 / 1496, 35});
    for (const sVector2& corner : {sVector2{980, 35}, sVector2{980, 624}, sVector2{41, 624}, sVector2{41, 35}})
        wall.push_back(corner);
    game.fieldPoints = wall;
    player.lineCount = 0;
    player.drawing = 0;
    frame = Frame("game_draw_long_wall");
    EXPECT_EQ(frame.At(41, 300), 0xFFE0B87Eu);
    EXPECT_EQ(frame.At(980, 300), 0xFFE0B87Eu);
}

TEST_F(GameDrawTest, HudTextsChangeOnlyInTheirOwnPlaces)
{
    game.player->baseScore = 1000;
    game.player->score = 234;
    game.capturedTargetPixels = game.targetPixels / 2;
    const sGpuPixels before = Frame("game_draw_hud");

    // Each text changes and nothing else: the frame differs near its point and nowhere else.
    const struct
    {
        const char* what;
        int x, y;
        void (*change)(cGame&);
    } texts[] = {
        {"percentage", 848, 706, [](cGame& g) { g.capturedTargetPixels = g.targetPixels; }},
        {"clock", 156, 706, [](cGame& g) { g.timeLeft = 0.9f; }},
        {"score", 520, 708, [](cGame& g) { g.player->score = 99999; }},
        {"stage", 233, 714, [](cGame& g) { g.levelNumber = 254; }},
        {"lives", 773, 714, [](cGame& g) { g.player->lives = 9; }},
    };
    for (const auto& text : texts)
    {
        const uint32_t captured = game.capturedTargetPixels;
        const float clock = game.timeLeft;
        const uint32_t score = game.player->score;
        const uint8_t level = game.levelNumber;
        const int32_t lives = game.player->lives;
        text.change(game);
        const sGpuPixels after = Frame("game_draw_hud_changed");
        // Centred texts sit on their point, the stage and the lives hang below it.
        const int near = Differences(before, after, text.x - 60, text.y - 16, text.x + 60, text.y + 32);
        EXPECT_GT(near, 20) << text.what;
        EXPECT_EQ(Differences(before, after, 0, 0, 1024, 768), near) << text.what << " changed something elsewhere";
        game.capturedTargetPixels = captured;
        game.timeLeft = clock;
        game.player->score = score;
        game.levelNumber = level;
        game.player->lives = lives;
    }
}

TEST_F(GameDrawTest, WinScreenShowsItsRowsBottomUp)
{
    game.resultCounts[eResultRow_LevelScore] = 4;
    game.resultPoints[eResultRow_LevelScore] = 5230;
    game.resultCounts[eResultRow_Time] = 65;
    game.resultPoints[eResultRow_Time] = 1800;
    game.resultCounts[eResultRow_Towers] = 1;
    game.resultPoints[eResultRow_Towers] = 3000;
    cWindowContainer& screen = *game.screens[eGameScreen_Won];
    screen.flags &= uint8_t(~kWindowHidden);
    game.modal = 1;
    const sGpuPixels rows = Frame("game_draw_win_rows");

    game.resultPoints[eResultRow_LevelScore] = 0;
    game.resultPoints[eResultRow_Time] = 0;
    game.resultPoints[eResultRow_Towers] = 0;
    const sGpuPixels none = Frame("game_draw_win_no_rows");
    const int x = int(screen.GetX()), y = int(screen.GetY());
    // Rows 4, 3 and 2 of five from the top hold the three results; rows 1 and 0 stay empty.
    for (int row = 0; row < 5; ++row)
    {
        const int centre = y + 236 + row * 30;
        const int changed = Differences(rows, none, x + 40, centre - 12, x + 520, centre + 12);
        if (row >= 2)
            EXPECT_GT(changed, 100) << "row " << row;
        else
            EXPECT_EQ(changed, 0) << "row " << row;
    }
}

TEST_F(GameDrawTest, RunningPowerUpCountsDownItsLastThreeSeconds)
{
    // On open meadow, clear of the stage's objects.
    const int x = 300, y = 420;
    game.SpawnPowerUp({float(x), float(y)});
    ASSERT_EQ(game.powerUps.size(), 1u);
    sPowerUp& record = game.powerUps[0];
    record.kind = ePowerUpKind_FreezeTowers;
    const auto frameWith = [&](float seconds) {
        record.timeLeft = seconds;
        return Frame("game_draw_power_up");
    };
    const sGpuPixels atThree = frameWith(3);
    // The digit below the icon: "3" at half alpha with 2.5 s left; nothing from 3 s up.
    EXPECT_GT(Differences(frameWith(2.5f), atThree, x - 20, y + 5, x + 20, y + 30), 10);
    EXPECT_EQ(Differences(frameWith(3.5f), atThree, 0, 0, 1024, 768), 0);
    record.kind = ePowerUpKind_ExtraTime; // acts at once: its icon counts nothing down
    EXPECT_EQ(Differences(frameWith(2.5f), atThree, x - 20, y + 5, x + 20, y + 30), 0);
}

TEST_F(GameDrawTest, TrooperPageShowsItsWallAndHidesTheWinRowsBehindIt)
{
    game.resultPoints[eResultRow_LevelScore] = 5230;
    game.screens[eGameScreen_Won]->flags &= uint8_t(~kWindowHidden);
    game.ShowMonsterInfo(3);
    const cWindowContainer& page = *game.screens[eGameScreen_MonsterInfo];
    ASSERT_FALSE(page.flags & kWindowHidden);
    const sGpuPixels frame = Frame("game_draw_monster_info");
    const uint32_t x = uint32_t(page.GetX()) + 679, y = uint32_t(page.GetY());
    EXPECT_EQ(frame.At(x, y + 100), 0xFFE0B87Eu) << "the wall beside the portrait";
    EXPECT_EQ(frame.At(x, y + 200), 0xFFE0B87Eu);

    game.resultPoints[eResultRow_LevelScore] = 0;
    EXPECT_EQ(Differences(Frame("game_draw_monster_info"), frame, 0, 0, 1024, 768), 0)
        << "no result rows under the page";
}

TEST_F(GameDrawTest, ProjectileTakesItsPictureOrTheBullet)
{
    sProjectile shot;
    shot.position = {300, 200};
    shot.heading = 135;
    cGpuTexture* fireball = g_TextureManager->GetTexture("fireball.tga");
    world.Renderer().DrawFrame([&] { game.DrawProjectile(shot, fireball); });
    EXPECT_EQ(game.projectileSprite->texture, fireball);
    EXPECT_EQ(game.projectileSprite->rotation, 135.0f);
    EXPECT_EQ(game.projectileSprite->position.x, 300.0f);
    world.Renderer().DrawFrame([&] { game.DrawProjectile(shot, nullptr); });
    EXPECT_EQ(game.projectileSprite->texture, game.bulletTexture);
}
