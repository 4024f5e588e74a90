// The marker on a field of the test's own: gliding along the wall, the hold rule, leaving the wall,
// lines with corners, closing and dropping lines, zones and routes.

#include "framework/sprite.h"
#include "game/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace
{

// A field as the game keeps it, and what the marker asked of it. The held key follows the game's
// frame: after each move it keeps this frame's key, or is cleared when the key changed.
class cFixtureField : public IMarkerField
{
  public:
    // The outline is closed by repeating its first point, so five points make four edges. Counted
    // from 1 they are top, right, bottom and left.
    cFixtureField() : points{{41, 35}, {980, 35}, {980, 624}, {41, 624}, {41, 35}} {}
    ~cFixtureField() override
    {
        // AddZone allocates each zone's corners with malloc, so the zones are cleared before the
        // vectors drop them.
        for (auto& list : zones)
            for (sPointList& zone : list)
                zone.Clear();
    }

    const std::vector<sVector2>& FieldPoints() const override { return points; }
    const std::vector<sPointList>* Zones(int list) const override { return &zones[list]; }
    uint8_t HeldDirectionKey() const override { return heldKey; }
    void ClearHeldDirectionKey() override { heldKey = 0; }
    uint8_t IsMouseCaptured() const override { return mouseCaptured; }
    void SetMouseCaptured(uint8_t mode) override { mouseCaptured = mode; }
    void CaptureArea(uint32_t startEdge, uint32_t endEdge) override
    {
        captures.emplace_back(startEdge, endEdge);
        // The line is copied during the call because the player starts over from the wall once the
        // capture is done. This needs the line pointer, which the fixture sets first.
        capturedLine.assign(line->GetLinePoints(), line->GetLinePoints() + line->GetLinePointCount());
    }

    // List 0 holds impassable zones, list 1 slow ones and list 2 slower ones.
    void AddZone(int list, std::vector<sVector2> corners)
    {
        sPointList zone;
        zone.count = uint32_t(corners.size());
        zone.points = static_cast<sVector2*>(std::malloc(corners.size() * sizeof(sVector2)));
        std::copy(corners.begin(), corners.end(), zone.points);
        zones[list].push_back(zone);
    }

    std::vector<sVector2> points;
    std::vector<sPointList> zones[3];
    uint8_t heldKey = 0;
    uint8_t mouseCaptured = 0;
    std::vector<std::pair<uint32_t, uint32_t>> captures;
    std::vector<sVector2> capturedLine;
    // Not owned. It is set after construction, since the player needs the field in its own
    // constructor.
    const cPlayer* line = nullptr;
};

class PlayerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        field.line = &player;
        player.AttachSprite(&sprite);
        player.SetSpeed(110);
    }
    // SetPosition also forgets the previous direction, so a case placed this way does not inherit
    // the last one's heading.
    void Place(float x, float y) { player.SetPosition({x, y}); }
    // One frame with `direction` chosen; `key` is the key code the input gave it (0 none).
    void Frame(eDirection direction, float dt = 1.0f / 60, uint8_t key = 0)
    {
        player.SetDirection(direction);
        player.Update(dt);
        // Runs after Update, so the player sees the key of the frame before. With 205 held, a
        // frame with 208 clears the key to 0, and the next frame with 208 stores it.
        field.heldKey = field.heldKey && field.heldKey != key ? 0 : key;
    }
    void Frames(int n, eDirection direction, float dt = 1.0f / 60, uint8_t key = 0)
    {
        for (int i = 0; i < n; ++i)
            Frame(direction, dt, key);
    }
    sVector2 At() const { return sprite.position; }

    // Declared before the player, which is built on it and therefore has to be destroyed first.
    cFixtureField field;
    cSprite sprite;
    cPlayer player{field};
};

constexpr uint8_t kKeyDown = 208, kKeyRight = 205;

TEST_F(PlayerTest, GlidesAlongEachWallAndStopsOnTheCornerPixel)
{
    // One run along each wall, clockwise. The longest is 84 pixels, and 120 frames at 110 pixels a
    // second allow 220, so every run has time to arrive and then stand still.
    struct sCase
    {
        sVector2 start;
        eDirection direction;
        sVector2 corner;
    } cases[] = {
        {{900, 35}, eDirection_Right, {980, 35}},  // top edge
        {{980, 540}, eDirection_Down, {980, 624}}, // right edge, vertical: the wall goes first
        {{120, 624}, eDirection_Left, {41, 624}},  // bottom edge
        {{41, 110}, eDirection_Up, {41, 35}},      // left edge
    };
    for (const sCase& c : cases)
    {
        Place(c.start.x, c.start.y);
        float travelled = 0, lastStep = 0;
        for (int frame = 0; frame < 120; ++frame)
        {
            const sVector2 before = At();
            Frame(c.direction);
            // The moves follow one axis, so the sum of both differences is the length of the step.
            lastStep = std::abs(At().x - before.x) + std::abs(At().y - before.y);
            travelled += lastStep;
            const float left = std::abs(c.corner.x - At().x) + std::abs(c.corner.y - At().y);
            // Full steps while a full step still fits, single pixels only for the last ones.
            if (left >= 2)
            {
                EXPECT_GE(lastStep, 1) << "frame " << frame;
            }
        }
        EXPECT_EQ(At(), c.corner) << "from " << c.start.x << "," << c.start.y;
        // The last frame comes long after the arrival, so a marker that trembled or turned the
        // corner by itself would show here.
        EXPECT_EQ(lastStep, 0) << "it stays on the corner";
        EXPECT_EQ(player.drawing, 0);
    }
}

TEST_F(PlayerTest, SlowsToSinglePixelsOnlyWhereAStepWouldPassTheCorner)
{
    // The exact position goes 962.83, 964.67, 966.5 and so on, and only the sprite is rounded. If
    // the rounded value were carried on, the third frame would show 967 instead of 966. The tenth
    // exact value is 979.33; the next full step would give 981.17, past the corner.
    Place(961, 35);
    std::vector<float> xs;
    for (int frame = 0; frame < 14; ++frame)
    {
        Frame(eDirection_Right);
        xs.push_back(At().x);
    }
    // 110 px/s at 60 frames a second: 1.83 px a frame, rounded from the exact position; only from 979
    // would the step pass the corner, and the marker takes the last pixel alone.
    const std::vector<float> expected = {963, 965, 966, 968, 970, 972, 974,
                                         976, 977, 979, 980, 980, 980, 980};
    EXPECT_EQ(xs, expected);
}

TEST_F(PlayerTest, PressingIntoTheFieldWithNoKeyHeldBeforeStartsALineAtOnce)
{
    Place(500, 35);
    // No key was held in the frame before, so the hold rule does not apply.
    Frame(eDirection_Down, 1.0f / 60, kKeyDown);
    EXPECT_EQ(player.drawing, 1);
    // A new line has two points: the start on the wall and the end that moves with the marker.
    EXPECT_EQ(player.GetLinePointCount(), 2u);
    EXPECT_EQ(player.GetLinePoints()[0], (sVector2{500, 35}));
}

TEST_F(PlayerTest, SwitchingKeysIntoTheFieldHoldsTheMarkerForOneFrame)
{
    Place(500, 35);
    // Three frames along the wall leave the right key as the held one; the check below makes sure
    // of it.
    Frames(3, eDirection_Right, 1.0f / 60, kKeyRight);
    ASSERT_NE(field.heldKey, 0);
    const sVector2 held = At();
    // The held key is still the right one, so turning into the field is put off and the marker
    // stands. This frame then clears the held key, which lets the next one start the line.
    Frame(eDirection_Down, 1.0f / 60, kKeyDown);
    EXPECT_EQ(player.drawing, 0);
    EXPECT_EQ(At(), held);
    Frame(eDirection_Down, 1.0f / 60, kKeyDown);
    EXPECT_EQ(player.drawing, 1);
}

TEST_F(PlayerTest, AKeyHeldPastAPlaceIntoTheFieldHoldsItForAShortWhile)
{
    // A step in the wall: running down the inner edge, the corner at (500, 300) opens into the field.
    field.points = {{41, 35}, {500, 35}, {500, 300}, {980, 300}, {980, 624}, {41, 624}, {41, 35}};
    Place(500, 280);
    Frame(eDirection_Down, 1.0f / 60, kKeyDown);
    // 20 pixels at 1.83 a frame take 11 frames, so the bound of 30 is reached only if the marker
    // gets stuck.
    for (int frame = 0; frame < 30 && At().y < 300; ++frame)
        Frame(eDirection_Down, 1.0f / 60, kKeyDown);
    ASSERT_EQ(At(), (sVector2{500, 300}));
    ASSERT_EQ(player.drawing, 0);

    // The same key has been down since before the corner, so running on into the field is delayed.
    // Six frames must not be enough and twelve must be, which puts the wait between 0.1 and 0.2
    // seconds.
    Frames(6, eDirection_Down, 1.0f / 60, kKeyDown); // 0.1 s
    EXPECT_EQ(player.drawing, 0);
    EXPECT_EQ(At(), (sVector2{500, 300}));
    Frames(6, eDirection_Down, 1.0f / 60, kKeyDown); // 0.2 s
    EXPECT_EQ(player.drawing, 1);
    EXPECT_GT(At().y, 300);
}

TEST_F(PlayerTest, MovingOutOfTheFieldStartsNoLine)
{
    Place(500, 35);
    // Up from the top wall leads outside, so the marker neither moves nor draws.
    Frame(eDirection_Up);
    EXPECT_EQ(player.drawing, 0);
    EXPECT_EQ(At(), (sVector2{500, 35}));
}

class PlayerLineTest : public PlayerTest
{
  protected:
    // Two pixels a frame exactly, so the marker stands on every point the test names.
    void SetUp() override
    {
        // The base sets a speed of 110, so it has to run before the speed is changed.
        PlayerTest::SetUp();
        player.SetSpeed(2);
        Place(41, 300);
    }
    // A frame lasts a whole second here, so the speed is also the number of pixels per frame. No
    // key code is passed, which keeps the hold rule out of these tests.
    void Run(int frames, eDirection direction) { Frames(frames, direction, 1.0f); }
    // Leaves out the start and the moving end. Call it only while a line is open: a cancelled line
    // has one point, and the unsigned difference would wrap.
    uint32_t Corners() const { return player.GetLinePointCount() - 2; }
};

TEST_F(PlayerLineTest, TurningOnTheLastCornerAfterRunningBackDropsBothCorners)
{
    for (eDirection turn : {eDirection_Right, eDirection_Left})
    {
        Place(41, 300);
        // The first round leaves its line open, and Place does not close it.
        player.CancelLine();
        Run(10, eDirection_Right); // S (41, 300) to A (61, 300)
        Run(3, eDirection_Up);
        ASSERT_EQ(Corners(), 1u);
        Run(3, eDirection_Down); // back onto A
        ASSERT_EQ(At(), (sVector2{61, 300}));
        ASSERT_EQ(Corners(), 1u) << "running back makes no corner";

        // The marker stands on A after retracing the upward segment. Right continues S to A up to
        // x = 63 and left shortens it to x = 59; either way S and the marker make one straight
        // segment, so A must go as well.
        Frame(turn, 1.0f);
        EXPECT_EQ(player.GetLinePointCount(), 2u) << "one straight segment from S";
        EXPECT_EQ(player.GetLinePoints()[0], (sVector2{41, 300}));
        EXPECT_EQ(At().y, 300);
        EXPECT_EQ(At().x, turn == eDirection_Right ? 63 : 59);
        EXPECT_EQ(player.drawing, 1);
    }
}

TEST_F(PlayerLineTest, RunningALineBackOntoOrPastItsStartDropsItWithoutACapture)
{
    for (int overshoot : {0, 1})
    {
        Place(41, 300);
        player.CancelLine();
        Run(5, eDirection_Right);
        if (overshoot)
        {
            // Three pixels a frame from (51, 300) pass the start at x = 41.
            Run(2, eDirection_Left);
            player.SetSpeed(3);
            Run(3, eDirection_Left);
            player.SetSpeed(2);
        }
        else
            Run(5, eDirection_Left);
        EXPECT_EQ(player.drawing, 0) << "overshoot " << overshoot;
        EXPECT_EQ(At(), (sVector2{41, 300}));
        // A line that returns to its start encloses nothing, so the field must not be asked for a
        // capture.
        EXPECT_TRUE(field.captures.empty());
    }
}

TEST_F(PlayerLineTest, ALineAcrossTheFieldClosesOnTheFarWallAndCaptures)
{
    Place(41, 300);
    player.SetSpeed(100);
    // The bounds of 20 frames keep a marker that never starts or never closes its line from
    // looping forever.
    for (int frame = 0; frame < 20 && player.drawing == 0 && field.captures.empty(); ++frame)
        Frame(eDirection_Right, 1.0f);
    for (int frame = 0; frame < 20 && player.drawing; ++frame)
        Frame(eDirection_Right, 1.0f);
    ASSERT_EQ(field.captures.size(), 1u);
    // Edges count from 1 in the order of the outline, so the left wall is 4 and the right wall 2.
    EXPECT_EQ(field.captures[0], (std::pair<uint32_t, uint32_t>{4, 2}))
        << "from the left edge to the right one";
    ASSERT_EQ(field.capturedLine.size(), 2u);
    // Full steps from 41 would give 941 and then 1041, so the last one has to be cut short at the
    // wall.
    EXPECT_EQ(field.capturedLine[1], (sVector2{980, 300}));
    EXPECT_EQ(At(), (sVector2{980, 300}));
    EXPECT_EQ(player.drawing, 0);
    EXPECT_EQ(field.mouseCaptured, 0);
    EXPECT_EQ(player.GetLinePoints()[0], At()) << "the start follows the marker on the wall";
}

TEST_F(PlayerLineTest, AMoveThatWouldCrossTheLineIsRefused)
{
    Place(500, 624);
    Run(10, eDirection_Up);    // (500, 604)
    Run(10, eDirection_Right); // (520, 604)
    Run(5, eDirection_Down);   // (520, 614)
    Run(9, eDirection_Left);   // to (502, 614), next to the first segment
    // One more step of 2 would put the marker at x = 500, on the first segment, which runs from y
    // = 624 up to 604.
    const sVector2 stopped = At();
    const uint32_t points = player.GetLinePointCount();
    Run(3, eDirection_Left);
    EXPECT_EQ(At(), stopped);
    EXPECT_EQ(player.GetLinePointCount(), points);
    // The refusal leaves the line open, so the player can still steer away.
    EXPECT_EQ(player.drawing, 1);
}

TEST_F(PlayerLineTest, AtTheLastPointOnlyStraightOnOrBackIsAllowed)
{
    // A staircase of 999 points, right and down by turns, from (50, 50) to (549, 549); its last
    // segment runs right to the marker at (555, 549).
    player.drawing = 1;
    player.lineCount = 999;
    // Odd k steps right and even k steps down: (50, 50), (51, 50), (51, 51), (52, 51). For k = 998
    // both halves are 499, which gives (549, 549).
    for (uint32_t k = 0; k < 999; ++k)
        player.line[k] = {50.0f + float((k + 1) / 2), 50.0f + float(k / 2)};
    ASSERT_EQ(player.line[998], (sVector2{549, 549}));
    sprite.position = {555, 549};
    // The fields are set one by one because SetPosition would move the line's first point and
    // clear the previous direction.
    player.position = sprite.position;
    // lineCount covers the fixed points only, so the marker's own point comes right behind them.
    player.line[999] = sprite.position;
    player.previousDirection = eDirection_Right;

    for (eDirection turn : {eDirection_Down, eDirection_Up})
    {
        // A turn would have to fix a further corner, and there is no room for one.
        Frame(turn, 1.0f);
        EXPECT_EQ(At(), (sVector2{555, 549})) << "turn " << turn;
        EXPECT_EQ(player.lineCount, 999u);
    }
    // Makes the next frame a plain continuation of the last segment, whatever the refused turns
    // left behind.
    player.previousDirection = eDirection_Right;
    Frame(eDirection_Right, 1.0f);
    EXPECT_EQ(At(), (sVector2{557, 549}));
    // Running back needs no new point either, so it works with a full line.
    Frame(eDirection_Left, 1.0f);
    EXPECT_EQ(At(), (sVector2{555, 549}));
    EXPECT_EQ(player.lineCount, 999u);
    EXPECT_EQ(player.drawing, 1);
}

TEST_F(PlayerTest, SlowZonesSetTheSpeedAndNeverCombine)
{
    field.AddZone(1, {{400, 0}, {700, 0}, {700, 100}, {400, 100}});
    // The doubled corner gives this zone an edge of length zero, which the inside test has to cope
    // with.
    field.AddZone(2, {{500, 0}, {900, 0}, {900, 100}, {900, 100}, {500, 100}});
    player.SetSpeed(100);
    // A full step is 100 * 0.1 = 10 pixels. The slow zone leaves 7 and the slower one 5. At x =
    // 600 both zones apply, and the result is the slow zone's 7, not a product such as 3.5.
    struct sCase
    {
        float x;
        float moved;
    } cases[] = {{450, 7}, {600, 7}, {800, 5}, {200, 10}};
    for (const sCase& c : cases)
    {
        Place(c.x, 35);
        Frame(eDirection_Right, 0.1f);
        EXPECT_EQ(At().x - c.x, c.moved) << "from x " << c.x;
    }
}

TEST_F(PlayerTest, AnImpassableZoneStopsTheMarkerAtItsEdgeAndDropsAFreeMouseRoute)
{
    field.AddZone(0, {{300, 200}, {400, 200}, {400, 300}, {300, 300}});
    Place(41, 250);
    // Steps of 60 reach 281; the next would land at 341, inside the zone, so the remaining way is
    // covered in single pixels. The marker ends one pixel short of the edge at x = 300.
    player.SetSpeed(60);
    for (int frame = 0; frame < 30; ++frame)
        Frame(eDirection_Right, 1.0f);
    EXPECT_EQ(At(), (sVector2{299, 250})) << "one pixel at a time up to the zone";

    // The run up to the zone left a line open in the field, which would otherwise carry over into
    // the route part.
    player.CancelLine();
    Place(500, 624);
    player.path[0] = {500, 250};
    player.pathCount = player.pathLength = 1;
    player.pathIndex = 0;
    // Lies across the route from y = 624 to 250, so the marker meets its lower edge after 24
    // pixels.
    field.AddZone(0, {{450, 560}, {550, 560}, {550, 600}, {450, 600}});
    player.SetSpeed(110);
    for (int frame = 0; frame < 60 && player.pathCount; ++frame)
        Frame(eDirection_None);
    // Here the marker stops on the edge itself, unlike at the left edge above.
    EXPECT_EQ(At(), (sVector2{500, 600}));
    // The blocked route is dropped entirely, so the marker does not keep pushing against the zone.
    EXPECT_EQ(player.pathCount, 0u);
    EXPECT_EQ(player.pathLength, 0u);
}

TEST_F(PlayerTest, ARouteIsFollowedPointByPointAndAnOffAxisPointStopsIt)
{
    Place(500, 624);
    // The route runs along the bottom wall, around the corner and up the right wall, 704 pixels in
    // all. That takes about 384 frames, well within the 600 allowed.
    player.path[0] = {700, 624};
    player.path[1] = {980, 624};
    player.path[2] = {980, 400};
    player.pathCount = player.pathLength = 3;
    player.pathIndex = 0;
    for (int frame = 0; frame < 600 && player.pathIndex < player.pathCount; ++frame)
        Frame(eDirection_None);
    // An index equal to the count means that every point was reached.
    EXPECT_EQ(player.pathIndex, 3u);
    EXPECT_EQ(At(), (sVector2{980, 400}));
    // The exact position must match the point too, or fractions would pile up from point to point.
    EXPECT_EQ(player.position, (sVector2{980, 400}));
    EXPECT_EQ(player.drawing, 0);

    // 3 degrees off the left-going axis.
    player.path[0] = {780, 400 - 10.5f};
    // 10.5 up over 200 left is about 3 degrees, already too slanted for a marker that moves along
    // the axes. The index staying at 0 shows that the point was not skipped.
    player.pathCount = player.pathLength = 1;
    player.pathIndex = 0;
    Frames(30, eDirection_None);
    EXPECT_EQ(At(), (sVector2{980, 400}));
    EXPECT_EQ(player.pathIndex, 0u);
}

TEST_F(PlayerTest, SetPositionAndCancelLine)
{
    // Set beforehand so that the reset by SetPosition can be seen.
    player.previousDirection = eDirection_Up;
    Place(100.4f, 35.6f);
    // The sprite sits on whole pixels, 100.4 becoming 100 and 35.6 becoming 36, while the player
    // keeps the unrounded position.
    EXPECT_EQ(At(), (sVector2{100, 36}));
    EXPECT_EQ(player.position, (sVector2{100.4f, 35.6f}));
    EXPECT_EQ(player.GetLinePoints()[0], (sVector2{100, 36}));
    EXPECT_EQ(player.GetPreviousDirection(), eDirection_None);

    // Fills in a captured mouse, an open line and a route, so that each check below sees a value
    // CancelLine really changed.
    field.mouseCaptured = 1;
    player.drawing = 1;
    player.lineCount = 4;
    player.pathCount = player.pathLength = 5;
    player.SetDirection(eDirection_Left);
    player.CancelLine();
    // Only the start point remains.
    EXPECT_EQ(player.GetLinePointCount(), 1u);
    EXPECT_EQ(player.pathLength, 0u);
    EXPECT_EQ(field.mouseCaptured, 0);
    EXPECT_EQ(At(), (sVector2{100, 36})) << "cancelling does not move the marker";
}

} // namespace
