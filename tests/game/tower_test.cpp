// Towers: their radius, the random delay, firing only while a line is drawn, the bullet's flight
// (moved, then tested), and a destroyed tower whose bullet still flies.
#include "framework/random.h"
#include "framework/texture_manager.h"
#include "game/difficulty.h"
#include "game/tower.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const sVector2 kTowerAt{500, 300};

// A bullet in flight from `position` along `direction`.
void Shoot(cEnemyTower& tower, const sVector2& position, const sVector2& direction)
{
    tower.bulletCount = 1;
    tower.bullet.position = position;
    tower.bullet.direction = direction;
}

} // namespace

TEST(Tower, RadiusIsHalfTheFrameWidthLessOneOrTheTexturesWhileTheFrameHasNone)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cSprite sprite;
    sprite.frameWidth = 63;
    cEnemyTower tower;
    tower.SetSprite(&sprite);
    EXPECT_EQ(tower.radius, 30.5f);

    // Frame width 0 stands for the texture's width (32) until the device objects are made.
    cSprite unmade;
    unmade.texture = g_TextureManager->GetTexture("tower.tga");
    tower.SetSprite(&unmade);
    EXPECT_EQ(tower.radius, 15);
}

TEST(Tower, DelaysLieOnATenthOfASecondGridFromTheDifficultysShortestTo5Point9)
{
    const float bases[] = {0.8f, 0.4f, 0.2f, 0.0f};
    for (uint8_t difficulty = 0; difficulty < 4; ++difficulty)
    {
        cEntityStage stage(difficulty);
        ASSERT_TRUE(stage.IsReady());
        float lowest = 100, highest = -1;
        for (int i = 0; i < 3000; ++i)
        {
            const float delay = RandomTowerDelay();
            const float tenths = (delay - bases[difficulty]) * 10;
            ASSERT_NEAR(tenths, std::round(tenths), 1e-3) << delay;
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
        }
        EXPECT_FLOAT_EQ(lowest, bases[difficulty]);
        EXPECT_FLOAT_EQ(highest, 5.9f);
    }
}

TEST(Tower, FiresOnlyWhileALineIsDrawnAndKeepsOnlyARestAboveTheShortestDelay)
{
    cEntityStage stage(eDifficulty_Normal); // shortest delay 0.4 s
    ASSERT_TRUE(stage.IsReady());
    cEnemyTower& tower = stage.AddEntity<cEnemyTower>(2, kTowerAt, "tower.tga");
    stage.Run(tower, 0.1f, 60);
    EXPECT_EQ(tower.bulletCount, 0);

    // A line cut short leaves 0.3 s, under the shortest delay: a fresh delay is drawn.
    tower.fireDelay = 0.5f;
    stage.DrawLine({{512, 624}, {512, 500}});
    stage.Step(tower, 0.2f);
    EXPECT_FLOAT_EQ(tower.fireDelay, 0.3f);
    stage.EndLine();
    stage.Step(tower, 0.1f);
    EXPECT_GE(tower.fireDelay, 0.4f);
    // 0.5 s left is kept.
    tower.fireDelay = 0.5f;
    stage.Step(tower, 0.1f);
    EXPECT_EQ(tower.fireDelay, 0.5f);

    // Aimed at the marker where it stands at the moment of firing.
    stage.PlaceMarker({800, 600});
    stage.DrawLine({{800, 624}, {800, 600}});
    stage.Step(tower, 0.4f);
    EXPECT_EQ(tower.bulletCount, 0);
    stage.Step(tower, 0.2f);
    EXPECT_EQ(tower.bulletCount, 1);
    EXPECT_EQ(tower.bullet.position, kTowerAt);
    EXPECT_NEAR(tower.bullet.direction.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(tower.bullet.direction.y, std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(tower.bullet.heading, 0);
    EXPECT_GE(tower.fireDelay, 0.4f);
}

TEST(Tower, ADelayOfNothingFiresInTheLinesFirstFrame)
{
    cEntityStage stage(eDifficulty_Impossible);
    ASSERT_TRUE(stage.IsReady());
    cEnemyTower& tower = stage.AddEntity<cEnemyTower>(2, kTowerAt, "tower.tga");
    tower.fireDelay = 0;
    stage.Run(tower, 0.1f, 5);
    EXPECT_EQ(tower.fireDelay, 0);
    stage.DrawLine({{512, 624}, {512, 600}});
    stage.Step(tower, 1.0f / 60);
    EXPECT_EQ(tower.bulletCount, 1);
}

TEST(Tower, TheBulletMovesThenEndsAtTheWallAndTheTowerFiresInThatFrame)
{
    cEntityStage stage; // Easy: the bullet flies 100 px/s
    ASSERT_TRUE(stage.IsReady());
    cEnemyTower& tower = stage.AddEntity<cEnemyTower>(2, kTowerAt, "tower.tga");
    stage.DrawLine({{512, 624}, {512, 500}});
    const struct
    {
        const char* what;
        sVector2 from, direction;
        bool ends;
    } flights[] = {
        {"in the field", {500, 100}, {0, -1}, false},
        {"arriving 4 px from the wall", {500, 49}, {0, -1}, true},
        {"arriving 5 px from the wall", {500, 50}, {0, -1}, false},
        {"leaving the screen", {1020, 300}, {1, 0}, true},
    };
    for (const auto& flight : flights)
    {
        tower.fireDelay = 10;
        Shoot(tower, flight.from, flight.direction);
        stage.Step(tower, 0.1f);
        EXPECT_EQ(tower.bulletCount, flight.ends ? 0 : 1) << flight.what;
        if (!flight.ends)
        {
            EXPECT_EQ(tower.bullet.position, flight.from + flight.direction * 10) << flight.what;
        }
    }

    // The delay ran out while a bullet flew: the tower fires in the frame that bullet ends.
    tower.fireDelay = 0.05f;
    Shoot(tower, {500, 100}, {0, -1});
    stage.Step(tower, 0.1f);
    EXPECT_EQ(tower.bullet.position, (sVector2{500, 90}));
    EXPECT_LT(tower.fireDelay, 0);
    Shoot(tower, {500, 49}, {0, -1});
    stage.Step(tower, 0.1f);
    EXPECT_EQ(tower.bulletCount, 1);
    EXPECT_EQ(tower.bullet.position, kTowerAt);
    EXPECT_GT(tower.fireDelay, 0);
}

TEST(Tower, ADestroyedTowersBulletStillHitsAndTheTowerFinishesWithIt)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    cEnemyTower& tower = stage.AddEntity<cEnemyTower>(2, kTowerAt, "tower.tga"); // radius 15
    const std::vector<sVector2> overlapping = {{510, 250}, {600, 250}, {600, 350}, {510, 350}, {510, 250}};
    const std::vector<sVector2> around = {{490, 250}, {600, 250}, {600, 350}, {490, 350}, {490, 250}};
    EXPECT_FALSE(tower.HitsPolyline(overlapping.data(), 5)); // the circle overlaps, the centre is outside
    EXPECT_TRUE(tower.HitsPolyline(around.data(), 5));
    EXPECT_TRUE(tower.HitsSegment({515, 200}, {515, 400}));

    tower.Hide();
    EXPECT_FALSE(tower.HitsPolyline(around.data(), 5));
    EXPECT_FALSE(tower.HitsSegment({515, 200}, {515, 400}));
    Shoot(tower, {300, 300}, {0, -1});
    EXPECT_FALSE(tower.IsFinished());
    // Frozen, the bullet hangs still and still ends on the line.
    stage.Step(tower, 0.1f, true);
    EXPECT_EQ(tower.bullet.position, (sVector2{300, 300}));
    EXPECT_FALSE(tower.HitsSegment({305, 200}, {305, 400}));
    EXPECT_TRUE(tower.HitsSegment({304, 200}, {304, 400}));
    EXPECT_EQ(tower.bulletCount, 0);
    EXPECT_TRUE(tower.IsFinished());
}
