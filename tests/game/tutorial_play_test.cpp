// The whole tutorial played as a player plays it: the mouse and the keys through the platform's own
// event handling, one frame at a time, from the control choice to the play button. Each panel is
// checked as it opens, and the frames at steps 8, 15, 17, 21 and 27 are written to the build folder.

#include "framework/application.h"
#include "framework/random.h"
#include "framework/sprite.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/levels.h"
#include "game/menu_link.h"
#include "game/object_kind.h"
#include "platform/key_codes.h"
#include "support/frame_driver.h"
#include "support/game_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const sVector2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace
{

constexpr float kFrame = 1.0f / 60;

// The cut of "tutorials.tga" each panel shows, by step.
struct sCut
{
    float u, v;
};
const std::map<uint8_t, sCut> kPanelCuts = {
    {8, {480, 716}},  {10, {0, 716}},  {11, {498, 952}},  {12, {0, 918}},  {13, {484, 0}},
    {14, {0, 1093}},  {15, {0, 150}},  {16, {366, 150}},  {17, {0, 1365}}, {18, {0, 305}},
    {19, {456, 306}}, {20, {0, 481}},  {21, {496, 1099}}, {22, {0, 0}},    {23, {496, 1302}},
    {24, {576, 482}}, {25, {0, 1718}}, {26, {480, 1506}}, {27, {0, 1571}},
};

int s_NewGames = 0;

using tMarkerTest = std::function<bool(const sVector2&)>;

const auto kXAtMost = [](float x) { return [x](const sVector2& p) { return p.x <= x; }; };
const auto kXAtLeast = [](float x) { return [x](const sVector2& p) { return p.x >= x; }; };
const auto kYAtMost = [](float y) { return [y](const sVector2& p) { return p.y <= y; }; };
const auto kYAtLeast = [](float y) { return [y](const sVector2& p) { return p.y >= y; }; };
const tMarkerTest kToTheWall; // the line's end

class TutorialPlayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        s_NewGames = 0;
        g_MenuLink.startNewGame = [] { ++s_NewGames; };
        std::filesystem::create_directories(folder);
        // The dragon's roaming, the tower's delays and the power-ups' places replay alike every run.
        SeedRand(1);
        // What the menu's tutorial start does, without its fades.
        Game().player->baseScore = 0;
        Game().player->lives = 1;
        ASSERT_TRUE(Game().StartLevel(kTutorialLevel, 1));
        Game().SetTutorialStep(7);
        driver = std::make_unique<cFrameDriver>();
        Seen();
    }
    void TearDown() override
    {
        driver.reset();
        g_MenuLink = sMenuLink();
    }

    cGame& Game() { return world.Game(); }
    uint8_t Step() { return Game().scriptPage; }
    sVector2 Marker() { return Game().markerSprite->position; }
    bool PanelOpen() { return !(Game().screens[eGameScreen_Tutorial]->flags & kWindowHidden); }
    static bool Visible(const cWindowButton* button) { return !(button->flags & kWindowHidden); }

    // A step the script has just entered: its panel as the lesson's table cuts it, and its frame
    // kept for the steps worth looking at.
    void Seen()
    {
        const uint8_t step = Step();
        if (!steps.empty() && steps.back() == step)
            return;
        steps.push_back(step);
        SCOPED_TRACE(testing::Message() << "step " << int(step));
        const auto cut = kPanelCuts.find(step);
        if (cut == kPanelCuts.end())
            EXPECT_FALSE(PanelOpen());
        else
        {
            EXPECT_TRUE(PanelOpen());
            EXPECT_EQ(Game().tutorialPicture->sourceX, cut->second.u);
            EXPECT_EQ(Game().tutorialPicture->sourceY, cut->second.v);
            EXPECT_EQ(Game().modal, 1);
        }
        if (step == 8 || step == 15 || step == 17 || step == 21 || step == 27)
        {
            const sGpuPixels frame = world.Renderer().DrawFrame([] { g_CurrentApp->Draw(); });
            WritePng((folder / ("play_step" + std::to_string(step) + ".png")).c_str(), frame);
        }
    }

    void Frame()
    {
        driver->Frame(kFrame);
        Seen();
        hintShown = hintShown || !(Game().tutorialHint->flags & SPRITE_HIDDEN);
    }
    // Frames until `done` holds, at most `seconds` of play; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30)
    {
        for (float t = 0; t < seconds; t += kFrame)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    bool StepIs(uint8_t step)
    {
        return RunUntil([&] { return Step() == step; }, 2);
    }

    void Click(const sVector2& at)
    {
        driver->Cursor(int(at.x), int(at.y));
        driver->Button(0, true);
        Frame();
        driver->Button(0, false);
        Frame();
    }
    void ClickButton(cWindowButton& button)
    {
        Click({button.GetX() + float(button.GetWidth() / 2), button.GetY() + float(button.GetHeight() / 2)});
    }
    // Enter presses the panel's focused button.
    void Enter()
    {
        driver->Key(KEY_RETURN, true);
        Frame();
        driver->Key(KEY_RETURN, false);
        Frame();
    }
    // Enter on a panel whose next button leads on: whether it led to `step`.
    bool EnterLeadsTo(uint8_t step)
    {
        Enter();
        return Step() == step;
    }

    // The marker goes one way, held by the key, until `arrived` holds (no test: until its line has
    // ended on the wall) or the step changes; the key is let go for a frame after, as a player's
    // finger would.
    void Walk(uint8_t key, const tMarkerTest& arrived)
    {
        const uint8_t step = Step();
        const auto done = [&]
        { return Step() != step || (arrived ? arrived(Marker()) : !Game().IsPlayerDrawing()); };
        driver->Key(key, true);
        RunUntil(done, 15);
        driver->Key(key, false);
        Frame();
    }
    // A line drawn with the keys, leg by leg; the last leg runs on to the wall.
    void DrawWithKeys(const std::vector<std::pair<uint8_t, tMarkerTest>>& legs)
    {
        for (const auto& [key, arrived] : legs)
            Walk(key, arrived);
    }
    // The step's hint path followed with the keys as the lesson draws it: along the wall to its first
    // point (by a click just outside the wall there) unless the marker stands on it, then leg by leg;
    // the last leg runs on to the wall.
    void FollowHint()
    {
        const sPointList& hint = Game().tutorialHintPath;
        ASSERT_GE(hint.count, 2u);
        const std::vector<sVector2> points(hint.points, hint.points + hint.count);
        const auto sign = [](float v) { return float((v > 0) - (v < 0)); };
        if (Marker() != points[0])
        {
            const sVector2 inward = {sign(points[1].x - points[0].x), sign(points[1].y - points[0].y)};
            Click({points[0].x - 4 * inward.x, points[0].y - 4 * inward.y});
            RunUntil([&] { return Game().player->pathIndex >= Game().player->pathLength; }, 10);
            ASSERT_EQ(Marker(), points[0]);
        }
        std::vector<std::pair<uint8_t, tMarkerTest>> legs;
        for (size_t i = 1; i < points.size(); ++i)
        {
            const sVector2 from = points[i - 1], to = points[i];
            const bool last = i + 1 == points.size();
            tMarkerTest arrived;
            uint8_t key;
            if (to.x != from.x)
            {
                key = to.x > from.x ? KEY_RIGHT : KEY_LEFT;
                arrived = to.x > from.x ? tMarkerTest(kXAtLeast(to.x)) : tMarkerTest(kXAtMost(to.x));
            }
            else
            {
                key = to.y > from.y ? KEY_DOWN : KEY_UP;
                arrived = to.y > from.y ? tMarkerTest(kYAtLeast(to.y)) : tMarkerTest(kYAtMost(to.y));
            }
            legs.emplace_back(key, last ? kToTheWall : arrived);
        }
        DrawWithKeys(legs);
    }
    // Tries a lesson's capture a few times: a death, which costs the tutorial nothing, sends the
    // marker back to the line's start on the wall.
    bool Attempt(uint8_t step, const std::function<void()>& capture)
    {
        for (int attempt = 0; attempt < 8 && Step() == step; ++attempt)
        {
            RunUntil([&] { return !Game().deathExplosion->IsPlaying(); }, 3);
            capture();
            RunUntil([&] { return Step() != step; }, 2);
        }
        return Step() != step;
    }

    cGameWorld world;
    std::unique_ptr<cFrameDriver> driver;
    std::vector<uint8_t> steps;
    bool hintShown = false; // the on-field hint, in any frame
    const std::filesystem::path folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "tutorial";
};

TEST_F(TutorialPlayTest, TheWholeTutorialFromTheControlChoiceToThePlayButton)
{
    cGame& game = Game();

    // The mouse: a click on the wall, and the marker follows it there.
    ClickButton(*static_cast<cWindowButton*>(game.screens[eGameScreen_ControlChoice]->GetChild(0)));
    ASSERT_EQ(Step(), 8);
    ClickButton(*game.tutorialNextButton);
    ASSERT_FALSE(PanelOpen());
    Click({45, 400}); // beside the left wall, below the marker
    ASSERT_EQ(Step(), 9);
    ASSERT_TRUE(RunUntil([&] { return Step() == 10; }, 3));
    EXPECT_EQ(Marker(), (sVector2{41, 400}));
    ASSERT_TRUE(EnterLeadsTo(11));
    Enter();

    // The first line, steered with the mouse: off the wall to the right, then down to the wall.
    driver->Button(0, true);
    RunUntil(
        [&]
        {
            driver->Motion(10, 0);
            return Marker().x >= 90;
        },
        3);
    EXPECT_EQ(game.mouseSteering, 1);
    EXPECT_TRUE(game.IsPlayerDrawing());
    RunUntil(
        [&]
        {
            driver->Motion(0, 10);
            return Step() != 11;
        },
        3);
    driver->Button(0, false);
    Frame();
    ASSERT_EQ(Step(), 13);
    ASSERT_TRUE(EnterLeadsTo(14));
    ASSERT_TRUE(EnterLeadsTo(15));
    Enter();

    // The stone circle by the right wall, with the keys from here on: along the wall to above it,
    // then round it and back to the wall.
    Walk(KEY_RIGHT, kXAtLeast(650));
    Walk(KEY_UP, kYAtMost(280));
    DrawWithKeys({{KEY_LEFT, kXAtMost(552)}, {KEY_DOWN, kYAtLeast(380)}, {KEY_RIGHT, kToTheWall}});
    ASSERT_TRUE(StepIs(16));
    // The walk along the bottom wall took the marker past x 220, and on past 460.
    EXPECT_TRUE(hintShown);
    EXPECT_TRUE(game.tutorialHint->flags & SPRITE_HIDDEN);
    EXPECT_GE(game.capturedTargetPixels, 3780u);
    ASSERT_TRUE(EnterLeadsTo(17));
    ASSERT_EQ(game.entities.size(), 1u);
    ASSERT_TRUE(EnterLeadsTo(18));
    Enter();

    // The dragon, shut in along the hint once it roams far enough to the right.
    const cSprite& dragon = *game.entities[0]->sprite;
    ASSERT_TRUE(Attempt(18,
                        [&]
                        {
                            ASSERT_TRUE(RunUntil([&] { return dragon.position.x >= 600; }));
                            DrawWithKeys({{KEY_DOWN, kYAtLeast(550)}, {KEY_RIGHT, kToTheWall}});
                        }));
    ASSERT_EQ(Step(), 19);
    ASSERT_TRUE(EnterLeadsTo(20));
    ASSERT_TRUE(EnterLeadsTo(21));
    Enter();

    // The tower, along the hint: the capture takes it, and its explosion ends the lesson.
    ASSERT_TRUE(Attempt(21, [&] { FollowHint(); }));
    ASSERT_EQ(Step(), 22);
    EXPECT_EQ(game.resultCounts[eResultRow_Towers], 1u);
    ASSERT_TRUE(EnterLeadsTo(23));
    Enter();

    // The power-up inside the hint's loop: an extra life.
    const int32_t lives = game.player->lives;
    FollowHint();
    ASSERT_TRUE(StepIs(24));
    EXPECT_EQ(game.player->lives, lives + 1);
    ASSERT_TRUE(EnterLeadsTo(25));
    ASSERT_TRUE(EnterLeadsTo(26));
    Enter();

    // The last targets: the pond by the left wall, then the fields in two pockets off the bottom and
    // the right walls; the marker gets to each start by a click on the wall.
    struct sPocket
    {
        sVector2 click;
        std::vector<std::pair<uint8_t, tMarkerTest>> legs;
    };
    const std::vector<sPocket> pockets = {
        {{646, 570}, {{KEY_RIGHT, kXAtLeast(725)}, {KEY_DOWN, kToTheWall}}},
        {{785, 628}, {{KEY_UP, kYAtMost(495)}, {KEY_RIGHT, kXAtLeast(865)}, {KEY_DOWN, kToTheWall}}},
        {{984, 495}, {{KEY_LEFT, kXAtMost(860)}, {KEY_DOWN, kToTheWall}}},
    };
    for (const sPocket& pocket : pockets)
    {
        if (Step() != 26)
            break;
        Click(pocket.click);
        RunUntil([&] { return game.player->pathIndex >= game.player->pathLength; }, 10);
        DrawWithKeys(pocket.legs);
    }
    ASSERT_TRUE(StepIs(27));
    EXPECT_FALSE(Visible(game.tutorialNextButton));

    ClickButton(*game.tutorialPlayButton);
    EXPECT_EQ(s_NewGames, 1);
    EXPECT_EQ(g_CurrentProfile->flags & 1, 1);

    const std::vector<uint8_t> expected = {7,  8,  9,  10, 11, 13, 14, 15, 16, 17,
                                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    EXPECT_EQ(steps, expected);
}

} // namespace
