// The boss: its egg and bolt timers counting only free roaming frames, what a freeze leaves running,
// the line and the capture destroying its egg and bolt, and its sounds, which it shares with every
// other boss and never stops for others.
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "support/audible_sounds.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

const sVector2 kMiddle{510, 330};

// A boss with its egg sprite handed to the level, as the stage start does.
cEnemyKevrod& Boss(cEntityStage& stage, const sVector2& position, float heading = 0)
{
    // The boss is made through the stage's entity list, so the returned reference stays good only
    // while the game keeps that entity. Heading and turn side are then set by hand, so a test
    // starts from a known pose.
    cEnemyKevrod& boss = stage.AddEntity<cEnemyKevrod>(8, position, "kevrod.tga");
    boss.sprite->rotation = heading;
    boss.turnPositive = 1;
    // The level's list holds smart pointers, so from here the level owns the egg sprite and the
    // boss only refers to it. Each boss hands its sprite over once.
    stage.Game().levelDesc->objects.emplace_back(boss.GetEggSprite());
    return boss;
}

bool Hidden(const cSprite& sprite)
{
    return (sprite.flags & SPRITE_HIDDEN) != 0;
}

// Puts a bolt in flight without going through the boss's firing: the cooldown and the fire sound
// are left as they were. The heading is in degrees.
void FlyBolt(cEnemyKevrod& boss, const sVector2& position, float heading)
{
    boss.lightning.active = 1;
    boss.lightning.projectile.position = position;
    boss.lightning.projectile.heading = heading;
}

} // namespace

TEST(Boss, TheFirstEggComesAfter22SecondsAndTheFirstBoltAfter4)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    EXPECT_EQ(boss.radius, 40);
    EXPECT_TRUE(Hidden(*boss.GetEggSprite()));

    // 0.125 is exact in binary, so 32 frames add up to exactly 4 seconds with no rounding drift.
    // At that point the bolt has still not been fired; it takes the next frame, at 4.125 s, to
    // fire it.
    stage.Run(boss, 0.125f, 4);
    EXPECT_EQ(boss.lightning.active, 0);
    stage.Step(boss, 0.125f);
    ASSERT_EQ(boss.lightning.active, 1);
    // The cooldown restarts at its full 4 seconds in the firing frame; the 0.125 s overshoot is
    // not carried over.
    EXPECT_EQ(boss.lightningCooldown, 4);
    // Along the boss's heading, 2 px ahead of its centre.
    const sProjectile& bolt = boss.lightning.projectile;
    const float heading = boss.sprite->rotation;
    EXPECT_EQ(bolt.heading, heading);
    EXPECT_NEAR(bolt.position.x, boss.sprite->position.x + 2 * HeadingDirection(heading).x, 1e-4);
    EXPECT_NEAR(bolt.position.y, boss.sprite->position.y + 2 * HeadingDirection(heading).y, 1e-4);

    boss.lightning.active = 0;
    // 4.125 s have passed already, so 17.875 s more (143 frames) bring the total to exactly 22. As
    // with the bolt, the egg is laid one frame later.
    stage.Run(boss, 0.125f, 22 - 4.125f);
    EXPECT_EQ(boss.eggPresent, 0);
    stage.Step(boss, 0.125f);
    ASSERT_EQ(boss.eggPresent, 1);
    const cSprite& egg = *boss.GetEggSprite();
    EXPECT_FALSE(Hidden(egg));
    EXPECT_TRUE(egg.IsPlaying());
    EXPECT_EQ(egg.position, boss.sprite->position);
    EXPECT_EQ(egg.texture, g_TextureManager->GetTexture("kevrod_egg.tga"));
    EXPECT_EQ(boss.eggTimer, 22);
    // The laying frame does not count towards hatching: a new egg starts at zero age.
    EXPECT_EQ(boss.hatchTimer, 0);
    EXPECT_EQ(g_CurrentProfile->achievements[11], 1); // the eggs laid in the stage
}

TEST(Boss, AnEggHatchesAfterEightSecondsIntoAGreenDragon)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    cSprite& egg = *boss.GetEggSprite();
    boss.eggPresent = 1;
    // One 0.1 s step takes the egg from 7.95 to 8.05 and so across the 8 second mark.
    boss.hatchTimer = 7.95f;
    egg.flags &= ~SPRITE_HIDDEN;
    egg.position = {400, 400};
    egg.Play(true);
    const size_t objects = stage.Game().levelDesc->objects.size();
    stage.Step(boss, 0.1f, true); // eggs hatch under a freeze too

    EXPECT_EQ(boss.eggPresent, 0);
    ASSERT_EQ(stage.Game().entities.size(), 2u);
    auto* hatchling = dynamic_cast<cEnemyDragon*>(stage.Game().entities.back().get());
    ASSERT_NE(hatchling, nullptr);
    const cSprite& sprite = *hatchling->sprite;
    EXPECT_EQ(sprite.kind, 1);
    EXPECT_EQ(sprite.position, (sVector2{400, 400}));
    EXPECT_EQ(hatchling->exactPosition, (sVector2{400, 400}));
    EXPECT_EQ(sprite.texture, g_TextureManager->GetTexture("dragon_green.tga"));
    EXPECT_TRUE(sprite.IsPlaying());
    EXPECT_EQ(sprite.frameWidth, 64);
    // The hatchling's sprite is added to the level's objects as well as being held by the new
    // entity; both must point at the same sprite.
    ASSERT_EQ(stage.Game().levelDesc->objects.size(), objects + 1);
    EXPECT_EQ(stage.Game().levelDesc->objects.back().get(), &sprite);

    // The hatching picture plays once; when it has ended the egg goes.
    EXPECT_EQ(egg.texture, g_TextureManager->GetTexture("kevrod_egg2.tga"));
    EXPECT_FALSE(Hidden(egg));
    // Plays 11 x 0.11 = 1.21 s of the picture without stepping the boss. The egg is hidden by the
    // boss's own next step, which finds the animation ended.
    for (int frame = 0; frame < 11; ++frame)
        egg.Animate(0.11f);
    stage.Step(boss, 0.1f, true);
    EXPECT_TRUE(Hidden(egg));
    // The egg stayed visible after hatching, but with eggPresent cleared it must not hatch a
    // second dragon.
    EXPECT_EQ(stage.Game().entities.size(), 2u);
}

TEST(Boss, TheHatchlingFliesInTheFrameItHatches)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    boss.eggPresent = 1;
    boss.hatchTimer = 7.95f;
    boss.GetEggSprite()->position = {400, 400};
    stage.Game().timeLeft = 100;
    stage.Clock().Step(0.1f);
    // The whole game is updated here, not just the boss, because the hatchling joins the entities
    // while they are being updated. Appending can reallocate the vector, so iterators or
    // references into it taken before the hatching cannot be used after it.
    stage.Game().Update();
    ASSERT_EQ(stage.Game().entities.size(), 2u);
    const auto& hatchling = static_cast<const cEnemyDragon&>(*stage.Game().entities.back());
    // The expected flight is 130 x 0.5 x 0.1 = 6.5 px from the egg's place; a hatchling that
    // waited for the next frame would still be at 0.
    EXPECT_NEAR(Vec2Length(hatchling.exactPosition - sVector2{400, 400}), 130 * 0.5f * 0.1f, 1e-3);
}

TEST(Boss, ItsLightningHomesOnTheMarker)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    const sProjectile& bolt = boss.lightning.projectile;
    // Within one frame's turn (15 degrees) of the way to the marker.
    const auto headsFor = [&](const sVector2& marker)
    {
        // The dot product with a unit heading, divided by the distance, is the cosine of the angle
        // between them. A larger cosine means a smaller angle, so this holds within 16 degrees:
        // one frame's 15 plus a degree of slack.
        const sVector2 way = marker - bolt.position;
        return Vec2Dot(HeadingDirection(bolt.heading), way) / Vec2Length(way) >
               std::cos(16 * kDegreesToRadians);
    };

    stage.PlaceMarker({700, 300});
    FlyBolt(boss, {300, 300}, 0);
    // 150 degrees a second towards the side the marker is on.
    stage.Step(boss, 0.1f, true);
    EXPECT_NEAR(bolt.heading, 15, 1e-3);
    stage.Run(boss, 0.1f, 1, true);
    EXPECT_TRUE(headsFor({700, 300})) << bolt.heading;
    const float before = Vec2Length(bolt.position - sVector2{700, 300});
    stage.Step(boss, 0.1f, true);
    EXPECT_LT(Vec2Length(bolt.position - sVector2{700, 300}), before);

    // The marker moves down the field: the bolt turns after it.
    stage.PlaceMarker({600, 600});
    // 0.6 s allows up to 90 degrees of turning at 150 degrees a second.
    stage.Run(boss, 0.1f, 0.6f, true);
    EXPECT_EQ(boss.lightning.active, 1);
    EXPECT_TRUE(headsFor({600, 600})) << bolt.heading;
}

TEST(Boss, AFreezeStopsTheBossButItsEggAgesAndItsBoltFlies)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    boss.eggPresent = 1;
    boss.GetEggSprite()->flags &= ~SPRITE_HIDDEN;
    FlyBolt(boss, {300, 300}, 90);
    stage.Step(boss, 0.1f, true);
    EXPECT_EQ(boss.lightning.active, 1);
    EXPECT_NE(boss.lightning.projectile.position, (sVector2{300, 300}));
    // With the step before it this makes 5 seconds of freeze, short of the 8 at which the egg
    // would hatch and its timer could no longer be read.
    stage.Run(boss, 0.1f, 4.9f, true);
    EXPECT_EQ(boss.exactPosition, kMiddle);
    EXPECT_EQ(boss.eggTimer, 22);
    EXPECT_EQ(boss.lightningCooldown, 4);
    EXPECT_NEAR(boss.hatchTimer, 5, 1e-4);

    // A frame that bounces off the wall counts for neither timer.
    cEnemyKevrod& byTheWall = Boss(stage, {300, 78});
    stage.Step(byTheWall, 0.1f);
    // The unchanged position shows that the frame went into the bounce rather than into movement.
    EXPECT_EQ(byTheWall.exactPosition, (sVector2{300, 78}));
    EXPECT_EQ(byTheWall.eggTimer, 22);
    EXPECT_EQ(byTheWall.lightningCooldown, 4);
}

TEST(Boss, TheLineAndTheCaptureDestroyItsEggAndBolt)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    cSprite& egg = *boss.GetEggSprite();
    const auto lay = [&](const sVector2& at)
    {
        boss.eggPresent = 1;
        egg.flags &= ~SPRITE_HIDDEN;
        egg.position = at;
    };

    EXPECT_TRUE(boss.HitsSegment({kMiddle.x + 40, 200}, {kMiddle.x + 40, 400}));
    EXPECT_FALSE(boss.HitsSegment({kMiddle.x + 41, 200}, {kMiddle.x + 41, 400}));
    lay({200, 200});
    // The egg is hit at 12 px but not at 13. The miss is checked first because a hit removes the
    // egg. The line counts as a hit though it passes nowhere near the boss itself.
    EXPECT_FALSE(boss.HitsSegment({213, 100}, {213, 300}));
    EXPECT_TRUE(boss.HitsSegment({212, 100}, {212, 300}));
    EXPECT_EQ(boss.eggPresent, 0);
    EXPECT_TRUE(Hidden(egg));
    FlyBolt(boss, {300, 500}, 0);
    // The bolt's reach is smaller: 4 px hits, 5 does not.
    EXPECT_FALSE(boss.HitsSegment({305, 400}, {305, 600}));
    EXPECT_TRUE(boss.HitsSegment({304, 400}, {304, 600}));
    EXPECT_EQ(boss.lightning.active, 0);

    // A capture around the egg and the bolt but not the boss takes both and is not a capture of it.
    lay({200, 200});
    FlyBolt(boss, {250, 250}, 0);
    const std::vector<sVector2> corner = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}};
    // Unlike the line, a capture returns true only for the boss, so a caller cannot tell from
    // false that the egg or bolt was destroyed. The outline is closed by repeating its first
    // point, hence five points for four corners.
    EXPECT_FALSE(boss.HitsPolyline(corner.data(), 5));
    EXPECT_EQ(boss.eggPresent, 0);
    EXPECT_TRUE(Hidden(egg));
    EXPECT_EQ(boss.lightning.active, 0);
    const std::vector<sVector2> around = {{400, 200}, {700, 200}, {700, 500}, {400, 500}, {400, 200}};
    EXPECT_TRUE(boss.HitsPolyline(around.data(), 5));
    boss.Hide();
    EXPECT_FALSE(boss.HitsPolyline(around.data(), 5));
}

TEST(Boss, WithoutItsOwnSoundABoltEndingStopsNoOtherSound)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    // Made while the game is silent, the boss holds no sound instance.
    cEnemyKevrod& boss = Boss(stage, kMiddle);
    ASSERT_EQ(boss.fireSound, -1);
    cAudibleSounds sounds({"countdown"});
    sounds.Manager().PlaySound("countdown", true);

    // The bolt is ended in three ways in turn: by leaving the screen, by the line and by a
    // capture. Each time fireSound is still -1, and ending the bolt must not stop the countdown,
    // the one sound this test starts.
    FlyBolt(boss, {500, -10}, 0); // off the screen: it ends
    stage.Step(boss, 0.1f, true);
    EXPECT_EQ(boss.lightning.active, 0);
    FlyBolt(boss, {300, 300}, 0);
    EXPECT_TRUE(boss.HitsSegment({300, 250}, {300, 350}));
    FlyBolt(boss, {300, 300}, 0);
    const std::vector<sVector2> around = {{250, 250}, {350, 250}, {350, 350}, {250, 350}, {250, 250}};
    boss.HitsPolyline(around.data(), 5);
    EXPECT_EQ(boss.lightning.active, 0);
    EXPECT_TRUE(sounds.AnyPlaying());
}

TEST(Boss, ItsSoundsStayAsLongAsAnyBossLives)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    // The audible sounds must exist before the bosses are made, since a boss made in silence gets
    // no instance.
    cAudibleSounds sounds;
    Boss(stage, {300, 300});
    cEnemyKevrod& second = Boss(stage, {700, 300});
    EXPECT_NE(second.fireSound, -1);
    std::vector<std::unique_ptr<cEntity>>& entities = stage.Game().entities;
    // Erasing the entry destroys the first boss. The second stays where it is in memory, as only
    // the pointers in the vector move.
    entities.erase(entities.begin());
    const int layEgg = sounds.Manager().CreateInstance("kevrod_layegg");
    EXPECT_NE(layEgg, -1);
    // With the last boss gone its sounds are released, so a new instance can no longer be made.
    // The reference to the second boss is dead from here on.
    entities.clear();
    EXPECT_EQ(sounds.Manager().CreateInstance("kevrod_fire"), -1);
}
