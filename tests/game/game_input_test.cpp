// The game's input through the real input path: the keys' direction, the click path along the wall,
// mouse steering with its thresholds, the release latch and the modal screens' navigation.
#include "framework/input.h"
#include "framework/sprite.h"
#include "framework/window_container.h"
#include "support/frame_driver.h"
#include "support/game_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{


// Feeds scripted keys, buttons and mouse motion through cFrameDriver and checks the direction,
// path, focus or capture the game derives from them. A test queues events on the driver, then
// calls Input() to have them read as one frame; events queued between two Input() calls are seen
// together. No test advances play, so the marker stays where PlaceMarker put it and values written
// straight into the game hold until the next Input().
class GameInputTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        driver = std::make_unique<cFrameDriver>();
        // The tests below count on this exact rectangle, x 41 to 980 and y 35 to 624, and on the
        // marker starting on its bottom edge.
        game.fieldPoints.assign(std::begin(kFieldCorners), std::end(kFieldCorners));
        game.modal = 0;
        PlaceMarker({512, 624});
        g_CurrentApp = &game;
    }

    void PlaceMarker(const sVector2& point) { game.player->SetPosition(point); }
    // Press and release each get their own Input(), so the game reads one frame with the button
    // down and one with it up. Without the second, the next Click would look like a button still
    // held.
    void Click(int x, int y)
    {
        driver->Cursor(x, y);
        driver->Button(0, true);
        driver->Input();
        driver->Button(0, false);
        driver->Input();
    }
    // Only the first pathLength entries of the path array are in use, so the copy stops there.
    std::vector<sVector2> Path() const
    {
        const cPlayer& p = *game.player;
        return {p.path.begin(), p.path.begin() + p.pathLength};
    }

    // Must stay declared before game, whose initializer calls world.Game(). The driver comes later
    // still and is therefore destroyed before the world.
    cGameWorld world;
    cGame& game = world.Game();
    std::unique_ptr<cFrameDriver> driver;
};

// Compares exactly, without a tolerance: the expected points are whole numbers, which a float
// holds exactly.
MATCHER_P2(IsPoint, x, y, "")
{
    return arg.x == float(x) && arg.y == float(y);
}

} // namespace

TEST_F(GameInputTest, HeldKeysSteerWithLeftAndRightBeforeUpAndDown)
{
    const struct
    {
        std::vector<uint8_t> held;
        eDirection direction;
        // The arrow key that stands for the direction, even when a letter was held: S gives
        // KEY_DOWN.
        uint8_t key;
    } cases[] = {
        {{}, eDirection_None, 0},
        {{KEY_UP}, eDirection_Up, KEY_UP},
        {{KEY_S}, eDirection_Down, KEY_DOWN},
        {{KEY_UP, KEY_LEFT}, eDirection_Left, KEY_LEFT},
        {{KEY_W, KEY_D}, eDirection_Right, KEY_RIGHT},
        {{KEY_RIGHT, KEY_A}, eDirection_Left, KEY_LEFT},
        {{KEY_DOWN, KEY_W}, eDirection_Up, KEY_UP},
    };
    for (const auto& c : cases)
    {
        for (uint8_t key : c.held)
            driver->Key(key, true);
        driver->Input();
        EXPECT_EQ(game.player->direction, c.direction) << "case with " << c.held.size() << " keys";
        EXPECT_EQ(game.directionKey, c.key);
        // Released without an Input(), so the next case's read sees these keys up and its own keys
        // down in one step.
        for (uint8_t key : c.held)
            driver->Key(key, false);
    }
}

TEST_F(GameInputTest, ClickPathTakesTheNearestRayAndTheShorterWayRound)
{
    // The field is the stage's rectangle; edges: 1 top, 2 right, 3 bottom (right to left), 4 left.
    const struct
    {
        const char* what;
        sVector2 marker;
        int x, y;
        std::vector<sVector2> path;
    } cases[] = {
        {"near the top: the right-hand way round is 6 px shorter", {512, 624}, 512, 100,
         {{980, 624}, {980, 35}, {512, 35}}},
        {"left of the field: the ray towards x = 0 meets nothing", {512, 624}, 10, 300, {{41, 624}, {41, 300}}},
        {"nearest crossing on the marker's own edge", {512, 624}, 300, 600, {{300, 624}}},
        {"equal ways round go forward", {512, 624}, 509, 100, {{41, 624}, {41, 35}, {509, 35}}},
        {"from the closing edge forward onto edge 1", {41, 300}, 100, 60, {{41, 35}, {100, 35}}},
        {"from edge 1 backward past the closing point", {100, 35}, 60, 400, {{41, 35}, {41, 400}}},
        // The segment test puts this crossing at y = 113.000031.
        {"a crossing the segment test misses by a hair is the whole pixel", {41, 300}, 46, 113, {{41, 113}}},
    };
    for (const auto& c : cases)
    {
        PlaceMarker(c.marker);
        Click(c.x, c.y);
        EXPECT_EQ(Path().size(), c.path.size()) << c.what;
        for (size_t i = 0; i < c.path.size() && i < Path().size(); ++i)
            EXPECT_THAT(Path()[i], IsPoint(c.path[i].x, c.path[i].y)) << c.what << ", point " << i;
        EXPECT_EQ(game.player->pathIndex, 0u);
    }
}

TEST_F(GameInputTest, ClickThatCannotMakeAPathLeavesThePathAlone)
{
    PlaceMarker({512, 624});
    Click(512, 100);
    const std::vector<sVector2> before = Path();
    ASSERT_EQ(before.size(), 3u);

    Click(2, 2); // above and left of the field: no ray meets the wall
    EXPECT_EQ(Path().size(), before.size());

    PlaceMarker({500, 300}); // drawing inside the field: on no edge
    // This click does have a crossing, the left wall 59 px away, so the refusal comes from the
    // marker's place alone.
    Click(100, 100);
    EXPECT_EQ(Path().size(), before.size());
    EXPECT_THAT(Path()[0], IsPoint(980, 624));
}

TEST_F(GameInputTest, ClickPathLongerThanThePathHoldsIsRefused)
{
    // A top wall of 2400 short pieces: from the bottom edge both ways round to its middle pass more
    // than a thousand points.
    std::vector<sVector2> field;
    // The bound is inclusive: i = 2400 lands exactly on the corner x = 980. The last corner added
    // below repeats the first point and closes the outline.
    for (int i = 0; i <= 2400; ++i)
        field.push_back({41 + float(i) * 939 / 2400, 35});
    for (const sVector2& corner : {sVector2{980, 624}, sVector2{41, 624}, sVector2{41, 35}})
        field.push_back(corner);
    game.fieldPoints = field;
    PlaceMarker({512, 624});
    Click(510, 100);
    // A path that does not fit is dropped whole, not cut off at the array's end.
    EXPECT_EQ(game.player->pathLength, 0u);

    // Near a corner the short way stays within the path.
    Click(960, 100);
    // The nearest wall is now the right one, 20 px away against 65 to the top, so the way is just
    // the corner (980, 624) and the crossing (980, 100) and passes none of the short pieces.
    EXPECT_GT(game.player->pathLength, 0u);
    EXPECT_LE(game.player->pathLength, cPlayer::kPathPoints);
}

TEST_F(GameInputTest, HeldButtonSteersOnlyPastOneUnitAndNotWhileLatchedOrFollowingAPath)
{
    driver->Cursor(2, 2); // a press there makes no path
    driver->Button(0, true);
    // Five frames of one unit add up to five, so this also shows that motion is judged per frame
    // and not summed.
    for (int frame = 0; frame < 5; ++frame)
    {
        driver->Motion(1, -1);
        driver->Input();
        EXPECT_EQ(game.mouseSteering, 0) << "1 unit a frame, frame " << frame;
    }

    game.mouseReleaseLatch = 1;
    // Two units would be enough to steer, as the last step of this test shows; only the latch
    // holds it back here.
    driver->Motion(2, 0);
    driver->Input();
    EXPECT_EQ(game.mouseSteering, 0) << "latched";
    driver->Button(0, false);
    driver->Input();
    EXPECT_EQ(game.mouseReleaseLatch, 0) << "the button read up clears the latch";
    driver->Button(0, true);
    driver->Input();

    // Set by hand, so the three units of motion below meet a pending path without a click having
    // to build one.
    game.player->pathLength = 2; // a click path is being followed
    driver->Motion(0, 3);
    driver->Input();
    EXPECT_EQ(game.mouseSteering, 0) << "a click path pending";
    game.player->pathLength = 0;

    // The size of the motion counts, not its sign: -2 passes the one-unit limit just as 2 would.
    driver->Motion(0, -2);
    driver->Input();
    EXPECT_EQ(game.mouseSteering, 1);
    EXPECT_TRUE(g_Input->IsMouseCaptured());
}

// The five-unit limit guards a change away from the remembered direction, a reversal included.
// With nothing remembered, smaller motion is enough: (3, -2) already gives right.
TEST_F(GameInputTest, SteeringTurnsOnlyOnMoreThanFiveUnitsAlongTheNewAxis)
{
    driver->Cursor(2, 2);
    driver->Button(0, true);
    driver->Input();
    game.SetMouseCaptured(1);
    const struct
    {
        uint8_t held;
        int dx, dy;
        uint8_t key;
        eDirection direction;
    } cases[] = {
        {KEY_RIGHT, 0, 5, KEY_RIGHT, eDirection_Right}, // refused: the marker keeps going right
        {KEY_RIGHT, 0, 6, KEY_DOWN, eDirection_Down},
        {KEY_RIGHT, -5, 0, KEY_RIGHT, eDirection_Right},
        {KEY_RIGHT, -6, 2, KEY_LEFT, eDirection_Left},
        {KEY_RIGHT, 3, 3, KEY_RIGHT, eDirection_Right}, // diagonal: the remembered direction
        {0, 3, 3, KEY_DOWN, eDirection_Down},           // diagonal, nothing remembered: vertical
        {0, 3, -2, KEY_RIGHT, eDirection_Right},
        {0, 1, 1, 0, eDirection_None},                  // too small: the keys decide (none held)
    };
    for (const auto& c : cases)
    {
        game.heldDirectionKey = c.held;
        // With a button held and no direction chosen, the previous move is kept. Clearing it here
        // is what lets the last case read eDirection_None.
        game.player->previousDirection = eDirection_None;
        driver->Motion(c.dx, c.dy);
        driver->Input();
        EXPECT_EQ(game.directionKey, c.key) << c.dx << ", " << c.dy << " with " << int(c.held);
        EXPECT_EQ(game.player->direction, c.direction) << c.dx << ", " << c.dy << " with " << int(c.held);
        // Expected in all cases, also those where the motion was refused or too small.
        EXPECT_EQ(game.mouseReleaseLatch, 1);
    }
    // No direction chosen while a button is held: the marker keeps its last move.
    game.heldDirectionKey = 0;
    game.player->previousDirection = eDirection_Left;
    driver->Input();
    EXPECT_EQ(game.player->direction, eDirection_Left);
}

TEST_F(GameInputTest, LettingGoOfTheButtonFreesTheMouseOnlyOnTheWall)
{
    driver->Cursor(2, 2);
    driver->Button(0, true);
    driver->Input();
    game.SetMouseCaptured(1);

    // Drawing a line: the mouse stays captured.
    cPlayer& player = *game.player;
    player.line[0] = {512, 624};
    player.lineCount = 1;
    player.drawing = 1;
    // The only release in this test. The later Input() brings no new button event, so freeing the
    // mouse has to follow from the button being up and the line being gone, not from the moment of
    // release.
    driver->Button(0, false);
    driver->Input();
    EXPECT_EQ(game.mouseSteering, 1);
    EXPECT_TRUE(g_Input->IsMouseCaptured());

    // Back on the wall: the mouse is freed and the cursor put on the marker.
    player.lineCount = 0;
    player.drawing = 0;
    PlaceMarker({300, 624});
    driver->Input();
    EXPECT_EQ(game.mouseSteering, 0);
    EXPECT_FALSE(g_Input->IsMouseCaptured());
    // The cursor was last put at (2, 2), so reading (300, 624) shows that the game itself moved
    // it.
    int x = 0, y = 0;
    g_Input->GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 624);
}

TEST_F(GameInputTest, NothingSteersWhileTheDeathExplosionPlays)
{
    game.deathExplosion->Play(false);
    // The key and the direction disagree on purpose. Steering by the held left key would overwrite
    // both, so either one changing gives it away.
    game.directionKey = KEY_UP;
    game.player->SetDirection(eDirection_None);
    driver->Key(KEY_LEFT, true);
    driver->Input();
    EXPECT_EQ(game.directionKey, KEY_UP);
    EXPECT_EQ(game.player->direction, eDirection_None);

    driver->Key(KEY_ESCAPE, true);
    driver->Input();
    EXPECT_EQ(game.modal, 1) << "Escape still opens the pause screen";
    EXPECT_FALSE(game.screens[eGameScreen_Pause]->flags & kWindowHidden);
}

TEST_F(GameInputTest, EscapeClosesOnlyThePauseScreen)
{
    driver->Key(KEY_ESCAPE, true);
    driver->Input();
    ASSERT_EQ(game.modal, 1);
    driver->Key(KEY_ESCAPE, false);
    // Escape has to be read as up once, so that the next press counts as a new one.
    driver->Input();
    driver->Key(KEY_ESCAPE, true);
    driver->Input();
    EXPECT_EQ(game.modal, 0);
    EXPECT_TRUE(game.screens[eGameScreen_Pause]->flags & kWindowHidden);
    driver->Key(KEY_ESCAPE, false);

    // Another screen open: Escape does nothing.
    game.modal = 1;
    game.screens[eGameScreen_TimeUp]->flags &= uint8_t(~kWindowHidden);
    driver->Input();
    driver->Key(KEY_ESCAPE, true);
    driver->Input();
    EXPECT_EQ(game.modal, 1);
    EXPECT_TRUE(game.screens[eGameScreen_Pause]->flags & kWindowHidden);
}

namespace
{

// Shared by the plain callback functions and kept between tests, so a test clears it before it
// presses anything.
std::vector<int> s_Pressed;
void OnFirst(cWindowButton*) { s_Pressed.push_back(1); }
void OnSecond(cWindowButton*) { s_Pressed.push_back(2); }
void OnThird(cWindowButton*) { s_Pressed.push_back(3); }

// Screens of plain buttons in place of the game's: two overlapping screens, so the first one hit
// wins.
struct sTestScreens
{
    // Replaces every screen the game owns, which destroys the old ones. All start hidden; only
    // screens 1 and 2 are then shown, and modal is set so that input goes to screens instead of
    // the marker.
    explicit sTestScreens(cGame& game)
    {
        for (auto& screen : game.screens)
        {
            screen = std::make_unique<cWindowContainer>();
            screen->flags = kWindowHidden;
        }
        first = Add(*game.screens[1], 100, 100, OnFirst);
        second = Add(*game.screens[1], 100, 200, OnSecond);
        third = Add(*game.screens[2], 100, 100, OnThird);
        // The link has to work both ways: the test goes down from first to second and back up
        // again.
        cWindowButton::Link(first, second, kDown, 1);
        game.screens[1]->flags = 0;
        game.screens[2]->flags = 0;
        game.modal = 1;
    }
    static cWindowButton* Add(cWindowContainer& screen, int x, int y, tButtonCallback callback)
    {
        auto* button = new cWindowButton(x, y, 80, 30, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
        button->callback = callback;
        screen.AddChild(button);
        return button;
    }
    cWindowButton* first;
    cWindowButton* second;
    cWindowButton* third;
};

} // namespace

TEST_F(GameInputTest, ScreensAreHitInOrderHoverTakesTheFocusArrowsMoveItEnterPresses)
{
    sTestScreens screens(game);
    s_Pressed.clear();
    // Lies inside both first and third, which share the same place on screens 1 and 2.
    driver->Cursor(120, 110);
    driver->Motion(1, 0);
    driver->Input();
    EXPECT_EQ(game.focusedButton, screens.first) << "the earlier screen wins";
    EXPECT_TRUE(s_Pressed.empty());

    driver->Key(KEY_S, true);
    driver->Input();
    EXPECT_EQ(game.focusedButton, screens.second);
    driver->Key(KEY_S, false);
    // Up and right are read in the same frame; the right key, which leads nowhere, must not stop
    // the move up.
    driver->Key(KEY_UP, true);
    driver->Key(KEY_RIGHT, true); // no neighbour that way: the focus stays
    driver->Input();
    EXPECT_EQ(game.focusedButton, screens.first);
    driver->Key(KEY_UP, false);
    driver->Key(KEY_RIGHT, false);

    driver->Key(KEY_NUMPADENTER, true);
    driver->Input();
    EXPECT_EQ(s_Pressed, std::vector<int>{1});
    driver->Key(KEY_NUMPADENTER, false);

    // A click presses the button under the cursor without moving the focus there.
    driver->Cursor(120, 210);
    // The button is never released here, so the callback has to run on the press itself.
    driver->Button(0, true);
    driver->Input();
    EXPECT_EQ(s_Pressed, (std::vector<int>{1, 2}));
    EXPECT_EQ(game.focusedButton, screens.first);
}
