// Catapults: the turn to the target at any frame rate, the one shot that homes on the tower, the
// creak that loops while turning and falls silent under a freeze, and a target lost on the way.
#include "framework/texture_manager.h"
#include "game/catapult.h"
#include "game/tower.h"
#include "support/audible_sounds.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

const sVector2 kCatapultAt{200, 300};

struct sArmed
{
    cCatapult& catapult;
    cEnemyTower& tower;
};

// A catapult facing up with a tower 200 px away, `degrees` clockwise from straight ahead.
sArmed Arm(cEntityStage& stage, float degrees)
{
    cCatapult& catapult = stage.AddEntity<cCatapult>(5, kCatapultAt, "catapult.tga");
    const sVector2 towerAt = kCatapultAt + HeadingDirection(degrees) * 200;
    cEnemyTower& tower = stage.AddEntity<cEnemyTower>(2, towerAt, "tower.tga");
    catapult.target = &tower;
    return {catapult, tower};
}

} // namespace

TEST(Catapult, TurnsToItsTargetAndFiresOnceAlsoAtALowFrameRate)
{
    // 89 degrees is not a whole number of 10 fps turns (2 degrees each): the last turn stops on the
    // target instead of swinging across it.
    for (float fps : {60.0f, 10.0f})
    {
        cEntityStage stage;
        ASSERT_TRUE(stage.IsReady());
        sArmed armed = Arm(stage, 89);
        float turning = 0;
        while (!armed.catapult.fired && turning < 20)
        {
            stage.Step(armed.catapult, 1 / fps);
            turning += 1 / fps;
        }
        ASSERT_EQ(armed.catapult.fired, 1) << fps;
        EXPECT_NEAR(turning, 4.5f, 0.15f) << fps;
        EXPECT_NEAR(armed.catapult.sprite->rotation, 89, 0.6f) << fps;
        EXPECT_EQ(armed.catapult.sprite->texture, g_TextureManager->GetTexture("catapult2.tga"));
        EXPECT_EQ(armed.catapult.shot.position, kCatapultAt);
    }
}

TEST(Catapult, TheShotHomesOnTheTowerAndEndsOnArrival)
{
    cEntityStage stage; // Easy: the shot flies 100 px/s
    ASSERT_TRUE(stage.IsReady());
    sArmed armed = Arm(stage, 90);
    armed.catapult.sprite->rotation = 90;
    stage.Step(armed.catapult, 0.1f);
    ASSERT_EQ(armed.catapult.fired, 1);

    // The tower moves: the shot follows it every frame.
    armed.tower.sprite->position = {400, 400};
    stage.Step(armed.catapult, 0.1f);
    const sVector2 toTower = (sVector2{400, 400}) - kCatapultAt;
    EXPECT_NEAR(armed.catapult.shot.direction.x, toTower.x / Vec2Length(toTower), 1e-5);
    EXPECT_NEAR(armed.catapult.shot.direction.y, toTower.y / Vec2Length(toTower), 1e-5);

    // Less than a frame's travel away, it arrives in this frame.
    armed.catapult.shot.position = {400, 391};
    stage.Step(armed.catapult, 0.1f);
    EXPECT_EQ(armed.catapult.target, nullptr);
    EXPECT_EQ(armed.catapult.shot.position, (sVector2{400, 401}));
    // Destroyed by the catapult: 500 points in the towers' row.
    EXPECT_EQ(stage.Game().resultCounts[eResultRow_Towers], 1u);
    EXPECT_EQ(stage.Game().resultPoints[eResultRow_Towers], 500u);
    EXPECT_EQ(armed.catapult.fired, 1);
    EXPECT_FALSE(armed.catapult.HitsPoint(kCatapultAt));
    EXPECT_FALSE(armed.catapult.HitsSegment({100, 300}, {300, 300}));
}

TEST(Catapult, TheCreakLoopsWhileItTurnsPausesUnderAFreezeAndStopsWithTheTarget)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cAudibleSounds sounds({"catapult_turn", "catapult_shoot"});
    sArmed armed = Arm(stage, 90);
    stage.Step(armed.catapult, 0.1f);
    const int creak = armed.catapult.turnSound;
    ASSERT_NE(creak, -1);
    EXPECT_FALSE(sounds.Manager().IsInstanceStopped(creak));

    // Frozen it falls silent and keeps its instance; turning again plays the same one.
    armed.catapult.Update(true);
    EXPECT_TRUE(sounds.Manager().IsInstanceStopped(creak));
    EXPECT_EQ(armed.catapult.turnSound, creak);
    stage.Step(armed.catapult, 0.1f);
    EXPECT_EQ(armed.catapult.turnSound, creak);
    EXPECT_FALSE(sounds.Manager().IsInstanceStopped(creak));

    // The tower destroyed before the catapult fired: the catapult stays idle and silent.
    const float rotation = armed.catapult.sprite->rotation;
    armed.catapult.target = nullptr;
    stage.Step(armed.catapult, 0.1f);
    EXPECT_EQ(armed.catapult.turnSound, -1);
    EXPECT_TRUE(sounds.Manager().IsInstanceStopped(creak));
    stage.Run(armed.catapult, 0.1f, 10);
    EXPECT_EQ(armed.catapult.sprite->rotation, rotation);
    EXPECT_EQ(armed.catapult.fired, 0);
}
