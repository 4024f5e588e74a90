// The dragons: the random heading they start with, the freeze, the bone dragon's wander while the
// marker is on the wall, and the black dragon's volleys, fireballs and finish.
#include "game/dragons.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const sVector2 kMiddle{510, 330};

template <typename T> T& Dragon(cEntityStage& stage, int32_t kind, const sVector2& position, float heading)
{
    T& dragon = stage.AddEntity<T>(kind, position);
    dragon.sprite->rotation = heading;
    dragon.turnPositive = 1;
    return dragon;
}

int ActiveFireballs(const cEnemyBlackDragon& dragon)
{
    int active = 0;
    for (const sProjectileSlot& fireball : dragon.fireballs)
        active += fireball.active;
    return active;
}

// A fireball in flight at `position` that never moves on by itself.
void HoldFireball(cEnemyBlackDragon& dragon, size_t slot, const sVector2& position)
{
    dragon.fireballs[slot].active = 1;
    dragon.fireballs[slot].projectile.position = position;
    dragon.fireballs[slot].projectile.direction = {0, 0};
}

} // namespace

TEST(GreenDragon, StartsWithARandomHeadingAndStandsStillWhileFrozen)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyDragon& dragon = stage.AddEntity<cEnemyDragon>(1, kMiddle);
    const float heading = dragon.sprite->rotation;
    EXPECT_EQ(heading, std::trunc(heading));
    EXPECT_GE(heading, 0);
    EXPECT_LT(heading, 360);
    EXPECT_EQ(dragon.radius, 19);

    stage.Run(dragon, 0.1f, 2.0f, true);
    EXPECT_EQ(dragon.exactPosition, kMiddle);
    EXPECT_EQ(dragon.sprite->rotation, heading);
    stage.Step(dragon, 0.1f);
    EXPECT_NEAR(Vec2Length(dragon.exactPosition - kMiddle), 130 * 0.5f * 0.1f, 1e-3);
}

TEST(BoneDragon, WandersWhileTheMarkerIsOnTheWall)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    stage.DrawLine({{512, 624}}); // the marker's line holds only its point on the wall
    cEnemyBoneDragon& dragon = Dragon<cEnemyBoneDragon>(stage, 6, kMiddle, 0);
    stage.Run(dragon, 0.1f, 1.0f);
    EXPECT_NEAR(dragon.sprite->rotation, 20, 1e-3);
    // 180 px/s on Easy, on a gently curving path.
    EXPECT_NEAR(Vec2Length(dragon.exactPosition - kMiddle), 90, 1);
}

TEST(HomingDragons, SteerAtADrawingMarkerButWanderWhileItIsOnTheWall)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    const struct
    {
        const char* what;
        int32_t kind;
        bool drawing;
        sVector2 marker;
        float heading; // after half a second
    } cases[] = {
        {"bone, marker to the right", 6, true, {900, 330}, 35},
        {"bone, marker to the left", 6, true, {100, 330}, -35},
        {"bone, marker straight behind", 6, true, {510, 600}, 0},
        {"bone, marker on the wall", 6, false, {900, 330}, 10},
        {"black, marker to the right", 7, true, {900, 330}, 52.5f},
        {"black, marker straight behind", 7, true, {510, 600}, 0},
        {"green, marker to the right", 1, true, {900, 330}, 10},
    };
    for (const auto& c : cases)
    {
        stage.PlaceMarker(c.marker);
        if (c.drawing)
            stage.DrawLine({{512, 624}, c.marker});
        else
            stage.DrawLine({c.marker});
        cEnemyDragon& dragon = c.kind == 6   ? Dragon<cEnemyBoneDragon>(stage, c.kind, kMiddle, 0)
                               : c.kind == 7 ? Dragon<cEnemyBlackDragon>(stage, c.kind, kMiddle, 0)
                                             : Dragon<cEnemyDragon>(stage, c.kind, kMiddle, 0);
        stage.Run(dragon, 0.1f, 0.5f);
        EXPECT_NEAR(dragon.sprite->rotation, c.heading, 1e-3) << c.what;
    }
}

TEST(BlackDragon, VolleysLeaveAfterThreeSecondsThenEveryFourWithNoneInFlight)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyBlackDragon& dragon = Dragon<cEnemyBlackDragon>(stage, 7, kMiddle, 0);
    stage.Run(dragon, 0.125f, 3.0f);
    EXPECT_EQ(ActiveFireballs(dragon), 0);
    stage.Step(dragon, 0.125f);
    ASSERT_EQ(ActiveFireballs(dragon), 3);
    EXPECT_EQ(dragon.fireTimer, 4);
    // A fan from the dragon's centre: straight ahead and 12 degrees to either side.
    const float heading = dragon.sprite->rotation;
    const float spread[3] = {0, -12, 12};
    for (size_t i = 0; i < 3; ++i)
    {
        const sProjectile& shot = dragon.fireballs[i].projectile;
        EXPECT_EQ(shot.position, dragon.sprite->position);
        EXPECT_NEAR(shot.direction.x, HeadingDirection(heading + spread[i]).x, 1e-5) << i;
        EXPECT_NEAR(shot.direction.y, HeadingDirection(heading + spread[i]).y, 1e-5) << i;
        EXPECT_EQ(shot.heading, 0);
    }

    // The next volley waits for the last fireball in flight, however long the timer has run out.
    for (size_t i = 0; i < 3; ++i)
        HoldFireball(dragon, i, {300 + 100.0f * i, 400});
    stage.Run(dragon, 0.125f, 5.0f);
    EXPECT_LT(dragon.fireTimer, 0);
    dragon.fireballs[0].active = dragon.fireballs[1].active = 0;
    stage.Step(dragon, 0.125f);
    EXPECT_EQ(ActiveFireballs(dragon), 1);
    dragon.fireballs[2].active = 0;
    stage.Step(dragon, 0.125f);
    EXPECT_EQ(ActiveFireballs(dragon), 3);
    EXPECT_EQ(dragon.fireTimer, 4);
}

TEST(BlackDragon, FrozenAndBouncingFramesDoNotCountTowardsAVolley)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyBlackDragon& dragon = Dragon<cEnemyBlackDragon>(stage, 7, kMiddle, 0);
    stage.Run(dragon, 0.1f, 10.0f, true);
    EXPECT_EQ(dragon.fireTimer, 3);
    EXPECT_EQ(dragon.exactPosition, kMiddle);

    // Heading up 25 px below the wall: the frame bounces and ends before the timer.
    cEnemyBlackDragon& byTheWall = Dragon<cEnemyBlackDragon>(stage, 7, {300, 60}, 0);
    stage.Step(byTheWall, 0.1f);
    EXPECT_EQ(byTheWall.exactPosition, (sVector2{300, 60}));
    EXPECT_EQ(byTheWall.fireTimer, 3);
}

TEST(BlackDragon, FireballsFlyOnWhileTheDragonIsFrozenOrGone)
{
    for (bool frozen : {true, false})
    {
        cEntityStage stage;
        ASSERT_TRUE(stage.IsReady());
        cEnemyBlackDragon& dragon = Dragon<cEnemyBlackDragon>(stage, 7, kMiddle, 0);
        if (!frozen)
            dragon.Hide();
        dragon.fireballs[0].active = 1;
        dragon.fireballs[0].projectile.position = {500, 300};
        dragon.fireballs[0].projectile.direction = {1, 0};
        stage.Step(dragon, 0.1f, frozen);
        EXPECT_EQ(dragon.fireballs[0].projectile.position, (sVector2{515, 300})) << frozen;
        EXPECT_EQ(dragon.exactPosition, kMiddle) << frozen;
        EXPECT_EQ(dragon.fireTimer, 3) << frozen;
    }
}

TEST(BlackDragon, TheLineEndsOnlyTheFireballItTouchesAndAGoneDragonFinishesWithItsLast)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyBlackDragon& dragon = Dragon<cEnemyBlackDragon>(stage, 7, kMiddle, 0);
    HoldFireball(dragon, 0, {200, 200});
    HoldFireball(dragon, 1, {300, 200});
    HoldFireball(dragon, 2, {400, 200});

    // A segment 4 px beside the second fireball.
    EXPECT_TRUE(dragon.HitsSegment({304, 100}, {304, 300}));
    EXPECT_EQ(dragon.fireballs[0].active, 1);
    EXPECT_EQ(dragon.fireballs[1].active, 0);
    EXPECT_EQ(dragon.fireballs[2].active, 1);
    EXPECT_FALSE(dragon.HitsSegment({205, 100}, {205, 300}));                      // 5 px beside the first
    EXPECT_TRUE(dragon.HitsSegment({kMiddle.x - 19, 300}, {kMiddle.x - 19, 400})); // the dragon itself
    EXPECT_FALSE(dragon.IsFinished());

    // Captured: hidden, its body no longer hits, and it is finished once no fireball flies.
    dragon.Hide();
    EXPECT_FALSE(dragon.HitsSegment({kMiddle.x, 300}, {kMiddle.x, 400}));
    EXPECT_FALSE(dragon.IsFinished());
    EXPECT_TRUE(dragon.HitsSegment({196, 190}, {196, 210}));
    EXPECT_FALSE(dragon.IsFinished());
    EXPECT_TRUE(dragon.HitsSegment({400, 190}, {400, 210}));
    EXPECT_TRUE(dragon.IsFinished());
}
