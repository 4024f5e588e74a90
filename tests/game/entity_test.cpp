// The entity base: its circle tests with their boundaries, the capture test, the roaming step with
// its sub-steps, bounce and heading wrap, and the flight of a projectile slot.
#include "game/difficulty.h"
#include "game/dragons.h"
#include "game/trooper.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

const sVector2 kMiddle{510, 330};

// A green dragon whose heading and wander sign are the test's, not the random ones.
cEnemyDragon& Dragon(cEntityStage& stage, const sVector2& position, float heading, uint8_t turnPositive = 1)
{
    cEnemyDragon& dragon = stage.AddEntity<cEnemyDragon>(1, position);
    dragon.sprite->rotation = heading;
    dragon.turnPositive = turnPositive;
    return dragon;
}

} // namespace

TEST(EntityCollision, PointAndSegmentTestsDifferAtTheRadius)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyTrooper& trooper = stage.AddEntity<cEnemyTrooper>(3, {100, 100}); // radius 8
    EXPECT_TRUE(trooper.HitsPoint({100, 100}));
    EXPECT_TRUE(trooper.HitsPoint({107.9f, 100}));
    EXPECT_FALSE(trooper.HitsPoint({108, 100}));

    cEnemyDragon& dragon = Dragon(stage, {200, 200}, 0); // radius 19
    const struct
    {
        sVector2 a, b;
        bool hits;
    } segments[] = {
        {{181, 150}, {181, 250}, true},                                   // exactly at the radius
        {{180, 150}, {180, 250}, false}, {{150, 200}, {181, 200}, true},  // its end at the radius
        {{150, 200}, {180, 200}, false}, {{200, 200}, {200, 200}, false}, // a segment of no length never hits
    };
    for (const auto& s : segments)
        EXPECT_EQ(dragon.HitsSegment(s.a, s.b), s.hits)
            << s.a.x << "," << s.a.y << " " << s.b.x << "," << s.b.y;
}

TEST(EntityCollision, CaptureTakesTheCentreInsideOrTheCircleOnTheOutline)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    const std::vector<sVector2> square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}};
    const struct
    {
        sVector2 centre;
        bool hidden;
        bool captured;
    } cases[] = {
        {{200, 200}, false, true},  {{100, 200}, false, true}, // the left edge belongs to the polygon
        {{319, 200}, false, true},                             // outside, the circle touching the edge
        {{320, 200}, false, false}, {{200, 330}, false, false}, {{200, 200}, true, false},
    };
    for (const auto& c : cases)
    {
        cEnemyDragon& dragon = Dragon(stage, c.centre, 0);
        if (c.hidden)
            dragon.Hide();
        EXPECT_EQ(dragon.HitsPolyline(square.data(), uint32_t(square.size())), c.captured)
            << c.centre.x << "," << c.centre.y;
    }
}

TEST(EntityRoaming, AFrameIsWalkedInStepsOfAtMostAFifthOfASecond)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyDragon& whole = Dragon(stage, kMiddle, 30);
    cEnemyDragon& parts = Dragon(stage, kMiddle, 30);
    stage.Step(whole, 0.5f);
    for (float part : {0.2f, 0.2f, 0.1f})
        stage.Step(parts, part);

    EXPECT_FLOAT_EQ(whole.exactPosition.x, parts.exactPosition.x);
    EXPECT_FLOAT_EQ(whole.exactPosition.y, parts.exactPosition.y);
    EXPECT_FLOAT_EQ(whole.sprite->rotation, 40);
    // The sprite shows the exact position rounded half away from zero.
    EXPECT_EQ(whole.sprite->position.x, std::round(whole.exactPosition.x));
    EXPECT_EQ(whole.sprite->position.y, std::round(whole.exactPosition.y));

    const sVector2 before = whole.exactPosition;
    stage.Step(whole, 0);
    EXPECT_EQ(whole.exactPosition, before);
    EXPECT_FLOAT_EQ(whole.sprite->rotation, 40);
}

TEST(EntityRoaming, AStepOntoTheWallIsRefusedAndTurnsTheEntity)
{
    for (uint32_t seed = 1; seed <= 8; ++seed)
    {
        cEntityStage stage(eDifficulty_Easy, seed);
        ASSERT_TRUE(stage.IsReady());
        // 25 px below the top wall, heading up: the first 13 px step would bring it within 19 px.
        cEnemyDragon& dragon = Dragon(stage, {300, 60}, 0, 1);
        stage.Step(dragon, 0.5f);
        EXPECT_EQ(dragon.exactPosition, (sVector2{300, 60}));
        EXPECT_EQ(dragon.sprite->position, (sVector2{300, 60}));
        // The wander turn of the refused step (+4), then 90 to 269 degrees.
        EXPECT_GE(dragon.sprite->rotation, 4 + 90) << seed;
        EXPECT_LE(dragon.sprite->rotation, 4 + 269) << seed;
    }
}

TEST(EntityRoaming, TheWallIsTheFieldOfTheMoment)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    // An impassable zone straight ahead is flown over; the field's wall is what turns a dragon.
    stage.AddImpassableZone({{280, 200}, {340, 200}, {340, 260}, {280, 260}});
    cEnemyDragon& dragon = Dragon(stage, {310, 300}, 0);
    stage.Run(dragon, 0.1f, 1.0f);
    EXPECT_LT(dragon.exactPosition.y, 250);

    // A capture that moves the wall next to the dragon bounces it in its next step.
    const sVector2 at = dragon.exactPosition;
    stage.Game().fieldPoints = {{41, at.y - 20}, {980, at.y - 20}, {980, 624}, {41, 624}, {41, at.y - 20}};
    const float heading = dragon.sprite->rotation;
    stage.Step(dragon, 0.1f);
    EXPECT_EQ(dragon.exactPosition, at);
    EXPECT_GE(dragon.sprite->rotation - heading, 90);
}

TEST(EntityRoaming, HeadingsWrapOncePerStep)
{
    const struct
    {
        float heading;
        uint8_t turnPositive;
        float seconds;
        float expected;
    } cases[] = {
        {355, 1, 0.5f, 5},
        {-355, 0, 0.5f, -5},
        // 350 after a bounce of 260; the next step turns it by 4 and wraps it once.
        {610, 1, 0.2f, 254},
    };
    for (const auto& c : cases)
    {
        cEntityStage stage;
        ASSERT_TRUE(stage.IsReady());
        cEnemyDragon& dragon = Dragon(stage, kMiddle, c.heading, c.turnPositive);
        stage.Step(dragon, c.seconds);
        EXPECT_NEAR(dragon.sprite->rotation, c.expected, 1e-3) << c.heading;
    }
}

TEST(EntityProjectiles, ASlotEndsNearTheWallOrOffTheScreenWithoutMoving)
{
    cEntityStage stage; // Easy: 300 px/s fly at 150
    ASSERT_TRUE(stage.IsReady());
    const struct
    {
        const char* what;
        sVector2 position, direction;
        float seconds;
        bool flies;
        sVector2 after;
    } cases[] = {
        {"in the field", {500, 300}, {0, -1}, 0.1f, true, {500, 285}},
        {"reaching the wall", {500, 50}, {0, -1}, 0.1f, false, {500, 50}},
        {"within 4 px of the wall", {500, 54}, {0, -1}, 0.1f, false, {500, 54}},
        {"off the screen", {1030, 300}, {1, 0}, 0.1f, false, {1030, 300}},
        {"on the screen's border", {1024, 300}, {1, 0}, 0.1f, true, {1039, 300}},
        // A long frame carries it over the wall in one jump: there are no sub-steps.
        {"jumping the wall", {500, 60}, {0, -1}, 0.5f, true, {500, -15}},
    };
    for (const auto& c : cases)
    {
        sProjectileSlot slot;
        slot.active = 1;
        slot.projectile.position = c.position;
        slot.projectile.direction = c.direction;
        EXPECT_EQ(FlySlot(slot, 300, c.seconds), c.flies) << c.what;
        EXPECT_EQ(slot.active, c.flies ? 1 : 0) << c.what;
        EXPECT_NEAR(slot.projectile.position.x, c.after.x, 1e-3) << c.what;
        EXPECT_NEAR(slot.projectile.position.y, c.after.y, 1e-3) << c.what;
    }
}

TEST(EntitySpeed, EverySpeedIsScaledByTheDifficulty)
{
    const struct
    {
        uint8_t stored;
        uint8_t difficulty;
        float factor;
    } cases[] = {{0, 0, 0.5f}, {1, 1, 0.7f}, {2, 2, 0.9f}, {3, 3, 1.0f}, {200, 3, 1.0f}};
    for (const auto& c : cases)
    {
        cEntityStage stage(c.stored);
        ASSERT_TRUE(stage.IsReady());
        EXPECT_EQ(CurrentDifficulty(), c.difficulty);
        EXPECT_EQ(SpeedFactor(), c.factor);
        cEnemyDragon& dragon = Dragon(stage, kMiddle, 90);
        stage.Step(dragon, 0.2f); // heading 94 for the step
        EXPECT_NEAR(Vec2Length(dragon.exactPosition - kMiddle), 130 * c.factor * 0.2f, 1e-3);
    }
}
