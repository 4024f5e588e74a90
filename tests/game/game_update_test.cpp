// One frame of the stage: what stops under a modal screen, the death and the respawn, the freezes,
// the hits, the power-ups' ageing, the clock and its countdown, new power-ups and the sparkles.
#include "framework/music_player.h"
#include "framework/random.h"
#include "framework/sprite.h"
#include "framework/window_container.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "platform/key_codes.h"
#include "support/frame_driver.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{


// An entity whose hits and end the test decides, and which counts how it was updated.
class cScriptedEntity final : public cEntity
{
  public:
    // The sprite is borrowed. AddEntity below puts it in the level's list, which owns it.
    explicit cScriptedEntity(cSprite* own) { sprite = own; }
    void Update(bool isFrozen) override
    {
        ++updates;
        frozen = isFrozen;
    }
    // The point is ignored, so a test decides by one flag whether the marker is hit, wherever the
    // marker stands.
    bool HitsPoint(const sVector2&) override { return hitsMarker; }
    bool HitsSegment(const sVector2&, const sVector2&) override
    {
        // Misses are counted as well, so a test can tell how many segments were tried before the
        // search stopped.
        ++segmentTests;
        return hitsLine;
    }
    bool IsFinished() override { return finished; }
    void DrawExtras() override {}

    bool hitsMarker = false;
    bool hitsLine = false;
    bool finished = false;
    int updates = 0;
    int segmentTests = 0;
    bool frozen = false;
};

class GameUpdateTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        driver = std::make_unique<cFrameDriver>();
        game.levelDesc = std::make_unique<sLevelDesc>();
        // The whole field is free at the start, so nothing is captured until a test says so.
        game.fieldPoints.assign(std::begin(kFieldCorners), std::end(kFieldCorners));
        game.levelNumber = 1;
        game.stageNumber = 1;
        game.modal = 0;
        // With 100 s left the countdown of the last 20 s stays out of the way, and with 1000 s to
        // the next power-up none appears by chance. Tests of either set their own values.
        game.timeLeft = 100;
        game.powerUpSpawnTime = 1000;
        game.player->lives = 3;
        game.player->SetPosition({512, 624});
        g_CurrentApp = &game;
    }

    cScriptedEntity& AddEntity(eObjectKind kind)
    {
        auto sprite = std::make_unique<cSprite>();
        sprite->kind = kind;
        // The bare pointer is taken before the sprite moves into the level's list. The returned
        // reference stays good while other entities are added, because the list holds pointers,
        // but it ends when the entity is removed.
        auto* entity = new cScriptedEntity(sprite.get());
        game.levelDesc->objects.push_back(std::move(sprite));
        game.entities.emplace_back(entity);
        return *entity;
    }
    sPowerUp& AddPowerUp(ePowerUpKind kind, float seconds)
    {
        // The reference returned below points into the vector itself. Another AddPowerUp may move
        // the elements, so it must not be used after that.
        game.powerUps.push_back({kind, std::make_unique<cSprite>(), seconds});
        return game.powerUps.back();
    }
    // The marker drawing: a line from the bottom wall up into the field.
    void StartLine(const sVector2& start, const sVector2& live)
    {
        cPlayer& player = *game.player;
        player.SetPosition(live);
        player.line[0] = start;
        player.line[1] = live;
        // lineCount counts the fixed points without the live one, which sits at line[lineCount].
        // One fixed point and the live one make a single segment to be hit.
        player.lineCount = 1;
        player.drawing = 1;
    }
    // As a capture leaves it: the polygon with its box, the sparkles to respawn there and their time.
    void JustCaptured(std::initializer_list<sVector2> polygon, uint32_t sparkles)
    {
        sPointList& list = game.capturedPolygon;
        list.Clear();
        list.points = static_cast<sVector2*>(std::malloc(polygon.size() * sizeof(sVector2)));
        list.count = uint32_t(polygon.size());
        std::copy(polygon.begin(), polygon.end(), list.points);
        // The box starts turned inside out, so the first point sets both corners. The maximum may
        // start at 0 because the field's coordinates are positive: the square from 100 to 200 ends
        // with a minimum of 100 and a maximum of 200 on both axes.
        game.captureMin = {FLT_MAX, FLT_MAX};
        game.captureMax = {0, 0};
        for (const sVector2& p : polygon)
        {
            game.captureMin = {std::min(game.captureMin.x, p.x), std::min(game.captureMin.y, p.y)};
            game.captureMax = {std::max(game.captureMax.x, p.x), std::max(game.captureMax.y, p.y)};
        }
        game.activeSparkles = sparkles;
        game.sparkleTime = 1.2f;
    }
    void Frame(float seconds)
    {
        driver->Advance(seconds);
        game.Update();
    }
    // Frames of 50 ms (one explosion cell each) until the death explosion has played out.
    int PlayOutDeath()
    {
        int frames = 0;
        // The limit of 100 frames, 5 s of play, keeps an explosion that does not end from hanging
        // the test.
        while (game.deathExplosion->IsPlaying() && frames < 100)
        {
            Frame(0.05f);
            ++frames;
        }
        return frames;
    }

    cGameWorld world;
    // This reference is taken from the world, so the world has to be declared above it: members
    // are initialised in the order of their declaration.
    cGame& game = world.Game();
    std::unique_ptr<cFrameDriver> driver;
};

} // namespace

TEST_F(GameUpdateTest, NothingRunsWithoutALevelAndAModalScreenStopsPlay)
{
    game.levelDesc.reset();
    game.scoreFlashTime = 0.5f;
    // Without a level the update does nothing at all, so even the score flash, which fades behind
    // a modal screen, keeps its 0.5.
    Frame(0.1f);
    EXPECT_EQ(game.scoreFlashTime, 0.5f);

    game.levelDesc = std::make_unique<sLevelDesc>();
    game.modal = 1;
    Frame(0.3f);
    EXPECT_FLOAT_EQ(game.scoreFlashTime, 0.2f) << "the score flash fades behind the screen";
    EXPECT_EQ(game.timeLeft, 100.0f);
    EXPECT_EQ(game.stageStartGlow, 0.0f);

    game.modal = 0;
    Frame(0.3f);
    EXPECT_EQ(game.scoreFlashTime, 0.0f) << "held at 0";
    EXPECT_FLOAT_EQ(game.timeLeft, 99.7f);
    EXPECT_FLOAT_EQ(game.stageStartGlow, 0.3f);
    // These frames add 3 s to the 0.3 already reached, which would make 3.3, but the glow is held
    // at 2.2.
    for (int i = 0; i < 10; ++i)
        Frame(0.3f);
    EXPECT_FLOAT_EQ(game.stageStartGlow, 2.2f);
}

TEST_F(GameUpdateTest, BlinksSweepAsTriangleWaves)
{
    game.lineBlink = 0.9f;
    game.lineBlinkRising = 1;
    // 0.9 + 0.25 would be 1.15, so the value is held at 1 and the direction turns. The next step
    // falls to 0.75, and a whole second from there passes the foot, is held at 0 and turns again.
    Frame(0.25f);
    EXPECT_EQ(game.lineBlink, 1.0f);
    EXPECT_EQ(game.lineBlinkRising, 0);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(game.lineBlink, 0.75f);
    Frame(1.0f);
    EXPECT_EQ(game.lineBlink, 0.0f);
    EXPECT_EQ(game.lineBlinkRising, 1);
}

TEST_F(GameUpdateTest, HitStartsTheDeathWhichHoldsTheStageThenRespawnsAtTheLineStart)
{
    cScriptedEntity& dragon = AddEntity(eObjectKind_GreenDragon);
    StartLine({300, 624}, {300, 500});
    dragon.hitsLine = true;
    Frame(0.05f);
    ASSERT_TRUE(game.deathExplosion->IsPlaying());
    EXPECT_EQ(game.deathExplosion->position.x, 300.0f);
    EXPECT_EQ(game.deathExplosion->position.y, 500.0f);
    // The clock and the update count are taken after the frame of the hit, so the comparison
    // covers just the frames in which the explosion plays.
    const float clock = game.timeLeft;
    const int updates = dragon.updates;

    dragon.hitsLine = false;
    EXPECT_GT(PlayOutDeath(), 10);
    EXPECT_EQ(game.timeLeft, clock) << "the clock stands while the death plays";
    EXPECT_EQ(dragon.updates, updates);
    EXPECT_EQ(game.player->lives, 2);
    EXPECT_EQ(game.diedThisStage, 1);
    EXPECT_EQ(game.invulnerableTime, 2.0f);
    // The explosion played at the live end of the line, at y 500, but the marker comes back at the
    // line's first point on the wall, at y 624.
    EXPECT_EQ(game.markerSprite->position.x, 300.0f);
    EXPECT_EQ(game.markerSprite->position.y, 624.0f);
    EXPECT_FALSE(game.IsPlayerDrawing());
    EXPECT_EQ(game.modal, 0);

    // Invulnerable for 2 s: no hit is tested and the marker blinks.
    cScriptedEntity& trooper = AddEntity(eObjectKind_Trooper);
    trooper.hitsMarker = true;
    // The 2 s last eight of these frames. The first seven leave 0.25 s, so the trooper's hit does
    // not count, and the eighth brings the time to 0 and lets it through.
    Frame(0.25f);
    EXPECT_FALSE(game.deathExplosion->IsPlaying());
    EXPECT_EQ(game.invulnerabilityBlinkRising, 1) << "the first step turned at 0";
    Frame(0.25f);
    EXPECT_EQ(game.invulnerabilityBlink, 0.75f);
    for (int i = 0; i < 5; ++i)
        Frame(0.25f);
    EXPECT_FALSE(game.deathExplosion->IsPlaying());
    Frame(0.25f); // the 2 s are up
    EXPECT_TRUE(game.deathExplosion->IsPlaying());
}

TEST_F(GameUpdateTest, LastLifeLostLosesTheStageAfterTheExplosionAndStillRespawns)
{
    game.player->lives = 1;
    AddEntity(eObjectKind_Trooper).hitsMarker = true;
    Frame(0.05f);
    // The trooper would still report a hit after the explosion, so it is taken away and what
    // follows comes from the lost life alone.
    game.entities.clear();
    PlayOutDeath();
    EXPECT_EQ(game.player->lives, 0);
    // Even with no life left the respawn is carried out before the loss screen opens, so the
    // marker does not stay where it died.
    EXPECT_EQ(game.invulnerableTime, 2.0f);
    EXPECT_EQ(game.modal, 1);
    EXPECT_FALSE(game.screens[eGameScreen_NoLives]->flags & kWindowHidden);
}

TEST_F(GameUpdateTest, HitsStopAtTheFirstAndSkipCatapultsAndLinesOfOnePoint)
{
    cScriptedEntity& catapult = AddEntity(eObjectKind_Catapult);
    cScriptedEntity& tower = AddEntity(eObjectKind_Tower);
    cScriptedEntity& dragon = AddEntity(eObjectKind_BoneDragon);
    catapult.hitsMarker = catapult.hitsLine = true;
    tower.hitsLine = true;
    dragon.hitsLine = true;
    // The catapult reports a hit on the marker and on the line and is skipped for both. The tower
    // and the dragon report only line hits, and without a second point there is no segment to ask
    // them about.
    Frame(0.05f);
    EXPECT_FALSE(game.deathExplosion->IsPlaying()) << "on the wall the line has one point";
    EXPECT_EQ(tower.segmentTests, 0);

    // A line of a start, one corner and the live point: the tower's hit ends the tests.
    StartLine({300, 624}, {300, 500});
    game.player->line[2] = {400, 500};
    // Two fixed points and the live one make two segments. The tower misses both, which gives its
    // 2 tests; the dragon hits with the first, so its second segment is not tried and the death
    // starts.
    game.player->lineCount = 2;
    tower.hitsLine = false;
    Frame(0.05f);
    EXPECT_EQ(tower.segmentTests, 2);
    EXPECT_EQ(dragon.segmentTests, 1);
    EXPECT_TRUE(game.deathExplosion->IsPlaying());
}

TEST_F(GameUpdateTest, FreezesKeepEntitiesStillButNotTheHitsOrTheCatapults)
{
    cScriptedEntity& tower = AddEntity(eObjectKind_Tower);
    cScriptedEntity& catapult = AddEntity(eObjectKind_Catapult);
    cScriptedEntity& dragon = AddEntity(eObjectKind_BlackDragon);
    cScriptedEntity& trooper = AddEntity(eObjectKind_Trooper);

    sPowerUp& towers = AddPowerUp(ePowerUpKind_FreezeTowers, 5);
    Frame(0.1f);
    EXPECT_TRUE(tower.frozen);
    EXPECT_FALSE(catapult.frozen);
    EXPECT_FALSE(dragon.frozen);
    EXPECT_EQ(catapult.updates, 1);

    // The running power-up changes its kind in place, so there is one freeze at a time and the
    // tower must thaw in the same frame in which the monsters stop.
    towers.kind = ePowerUpKind_FreezeMonsters;
    Frame(0.1f);
    EXPECT_FALSE(tower.frozen);
    EXPECT_FALSE(catapult.frozen);
    EXPECT_TRUE(dragon.frozen);
    EXPECT_TRUE(trooper.frozen);

    // Freeze everything: nothing is updated and the clock stands, but a trooper still kills.
    towers.kind = ePowerUpKind_FreezeAll;
    const float clock = game.timeLeft;
    Frame(0.1f);
    // Two frames have updated the entities so far, so a count still at 2 means that the third
    // frame skipped them, the catapult included.
    EXPECT_EQ(tower.updates, 2);
    EXPECT_EQ(catapult.updates, 2);
    EXPECT_EQ(game.timeLeft, clock);
    trooper.hitsMarker = true;
    Frame(0.1f);
    EXPECT_TRUE(game.deathExplosion->IsPlaying());
}

TEST_F(GameUpdateTest, PowerUpsAgeAndTwoExpiringInOneFrameAreBothRemoved)
{
    AddPowerUp(ePowerUpKind_Speed, 0.05f);
    AddPowerUp(ePowerUpKind_FreezeTowers, 2);
    AddPowerUp(ePowerUpKind_Shield, 0.08f);
    // The first and third run out together. If the last one fills the place of the first, that
    // place must be looked at again, or the 0.08 s shield would stay for another frame.
    Frame(0.1f);
    ASSERT_EQ(game.powerUps.size(), 1u);
    EXPECT_EQ(game.powerUps[0].kind, ePowerUpKind_FreezeTowers);
    EXPECT_FLOAT_EQ(game.powerUps[0].timeLeft, 1.9f);
    EXPECT_EQ(game.player->speed, 110.0f) << "an expired speed-up no longer counts";

    AddPowerUp(ePowerUpKind_Speed, 5);
    Frame(0.1f);
    // The speed follows the power-ups held at the moment: 180 while the speed-up is in the list,
    // 110 without it.
    EXPECT_EQ(game.player->speed, 180.0f);
}

TEST_F(GameUpdateTest, TokensOnTheFieldDoNotAgeInTheTutorialNorUnderFreezeEverything)
{
    sPowerUp& token = AddPowerUp(ePowerUpKind_Token, 1);
    game.levelNumber = 0;
    // Thirty frames make 3 s, three times the token's life, so it would be gone if it aged in the
    // tutorial.
    for (int i = 0; i < 30; ++i)
        Frame(0.1f);
    ASSERT_EQ(game.powerUps.size(), 1u);
    EXPECT_FLOAT_EQ(token.timeLeft, 1.0f);

    game.levelNumber = 1;
    // Adding this one may move the vector's elements, so the token is read below through its index
    // and no longer through the earlier reference.
    sPowerUp& freeze = AddPowerUp(ePowerUpKind_FreezeAll, 5);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(game.powerUps[0].timeLeft, 1.0f) << "the token";
    EXPECT_FLOAT_EQ(freeze.timeLeft, 4.5f) << "a running power-up ages";
}

TEST_F(GameUpdateTest, ClockAtExactlyZeroIsNoLossBelowZeroItIs)
{
    game.timeLeft = 0.5f;
    game.powerUpSpawnTime = 50;
    // Both values are exact in binary, so the clock lands on 0 itself and not a rounding error
    // below it. At 0 play goes on, and the power-up timer still runs down in this frame.
    Frame(0.5f);
    EXPECT_EQ(game.timeLeft, 0.0f);
    EXPECT_EQ(game.modal, 0);
    EXPECT_FLOAT_EQ(game.powerUpSpawnTime, 49.5f);

    // The clock would now be at -0.1. It is held at 0 and the stage is lost, and the power-up
    // timer is not reached in this frame.
    Frame(0.1f);
    EXPECT_EQ(game.timeLeft, 0.0f);
    EXPECT_FLOAT_EQ(game.powerUpSpawnTime, 49.5f) << "the frame of the loss ends at the clock";
    EXPECT_EQ(game.modal, 1);
    EXPECT_FALSE(game.screens[eGameScreen_TimeUp]->flags & kWindowHidden);
}

TEST_F(GameUpdateTest, LastTwentySecondsBlinkTheClockAndFadeTheMusic)
{
    g_ProfileStore.musicVolume = 60;
    g_MusicPlayer->SetVolume(0.6f);
    game.timeLeft = 20.05f;
    game.countdownBlink = 0.3f; // left from an earlier stage
    game.countdownBlinkRising = 1;
    // This leaves 20.01 s, just outside the countdown, so the remains of an earlier blink are
    // cleared and the music keeps its volume.
    Frame(0.04f);
    EXPECT_EQ(game.countdownBlink, 0.0f) << "cleared at 20 s or more";
    EXPECT_EQ(game.countdownBlinkRising, 0);
    EXPECT_EQ(g_MusicPlayer->GetVolume(), 0.6f);

    Frame(0.1f);
    EXPECT_EQ(game.countdownBlink, 0.0f) << "the first frame under 20 s starts at the foot";
    EXPECT_EQ(game.countdownBlinkRising, 1);
    // The option of 60 is a volume of 0.6, and a quarter of it is 0.15 per second. After 0.1 s
    // that takes off 0.015.
    EXPECT_FLOAT_EQ(g_MusicPlayer->GetVolume(), 0.585f) << "a quarter of the option per second";
    // Four frames raise the blink to 0.5, the fifth passes it, is held at 0.5 and turns, and the
    // sixth comes down to 0.375.
    for (int i = 0; i < 6; ++i)
        Frame(0.125f);
    EXPECT_EQ(game.countdownBlink, 0.375f);
    EXPECT_EQ(game.countdownBlinkRising, 0) << "turned at 0.5";

    // The fade subtracts on every frame, so from silence it must stop at 0 and not go negative.
    g_MusicPlayer->SetVolume(0);
    Frame(0.1f);
    EXPECT_EQ(g_MusicPlayer->GetVolume(), 0.0f);
}

TEST_F(GameUpdateTest, PowerUpIntervalGrowsWithTheCapturedFreePixels)
{
    // The base is 10 to 25 s, and the captured share of the free pixels adds up to 10 s: 500 of
    // 1000 adds 5, which gives 15 to 30.
    const struct
    {
        uint32_t free, captured;
        float low, high;
    } cases[] = {
        {0, 0, 10, 25},        // no free pixels: no division, no extra time
        {1000, 0, 10, 25},
        {1000, 500, 15, 30},
        {1000, 1000, 20, 35},
    };
    // A fixed seed gives the same draws on each run, so the bounds and the count below do not pass
    // or fail by chance.
    SeedRand(7);
    // The random part runs in tenths of a second; in whole seconds it would only take 15 values.
    int tenths = 0;
    for (const auto& c : cases)
    {
        for (int draw = 0; draw < 20; ++draw)
        {
            game.freePixels = c.free;
            game.capturedFreePixels = c.captured;
            // The frame is longer than the time left, so each pass through the loop makes the game
            // draw a new interval.
            game.powerUpSpawnTime = 0.05f;
            Frame(0.1f);
            EXPECT_GE(game.powerUpSpawnTime, c.low);
            EXPECT_LT(game.powerUpSpawnTime, c.high);
            // A draw with a fraction counts as 1. Of the 80 draws more than 40 must have one;
            // whole seconds would leave the count at 0, since the extra times of 0, 5 and 10 s are
            // whole too.
            tenths += std::floor(game.powerUpSpawnTime) != game.powerUpSpawnTime;
        }
    }
    EXPECT_GT(tenths, 40);
}

TEST_F(GameUpdateTest, PowerUpIsPlacedInsideTheFieldOrSkippedWhenTheFieldLiesOutsideItsBox)
{
    SeedRand(11);
    const sVector2 corner[] = {{41, 35}, {300, 35}, {300, 200}, {41, 200}, {41, 35}};
    game.fieldPoints.assign(std::begin(corner), std::end(corner));
    game.powerUpSpawnTime = 0.05f;
    Frame(0.1f);
    ASSERT_EQ(game.powerUps.size(), 1u);
    const sVector2 at = game.powerUps[0].sprite->position;
    // The placing box starts 6 pixels inside the top left corner of the walls, at 41 + 6 and 35 +
    // 6, while right and bottom are bounded here by the field itself.
    EXPECT_GE(at.x, 47.0f);
    EXPECT_LT(at.x, 300.0f);
    EXPECT_GE(at.y, 41.0f);
    EXPECT_LT(at.y, 200.0f);

    // A strip along the top wall above the placing box: the spawn waits for the next interval.
    const sVector2 strip[] = {{41, 35}, {980, 35}, {980, 40}, {41, 40}, {41, 35}};
    // The strip ends at y 40 and the box starts at 41, so no point fits both. The search has to
    // give up, and the timer is drawn anew all the same, or the game would try again on each
    // frame.
    game.fieldPoints.assign(std::begin(strip), std::end(strip));
    game.powerUpSpawnTime = 0.05f;
    Frame(0.1f);
    EXPECT_EQ(game.powerUps.size(), 1u);
    EXPECT_GE(game.powerUpSpawnTime, 10.0f);
}

TEST_F(GameUpdateTest, SparklesRespawnInsideTheCapturedPolygonUntilTheirTimeIsUp)
{
    SeedRand(3);
    JustCaptured({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}, 10);
    game.modal = 1; // sparkles go on behind a screen
    Frame(0.05f);
    int playing = 0;
    for (int i = 0; i < kSparkleCount; ++i)
    {
        const cSprite& sparkle = *game.GetParticle(uint32_t(i));
        if (!sparkle.IsPlaying())
            continue;
        ++playing;
        // Only the first activeSparkles sprites are started, so with 10 of them no higher index
        // may play.
        EXPECT_LT(i, 10);
        EXPECT_GE(sparkle.position.x, 100.0f);
        EXPECT_LT(sparkle.position.x, 200.0f);
        EXPECT_GE(sparkle.framesPerSecond, 20.0f);
        EXPECT_LT(sparkle.framesPerSecond, 40.0f);
    }
    EXPECT_EQ(playing, 10);

    // The time of 1.2 s stops new sparkles, but those still playing run to their end before the
    // polygon is emptied. The limit of 200 frames keeps a failure from looping for ever.
    for (int i = 0; i < 200 && game.capturedPolygon.count; ++i)
        Frame(0.05f);
    EXPECT_EQ(game.capturedPolygon.count, 0u) << "emptied once no sparkle plays";
    EXPECT_EQ(game.activeSparkles, 0u);
    EXPECT_LT(game.sparkleTime, 0.0f);
}

TEST_F(GameUpdateTest, SparklesOfASliverLessThanAPixelHighDoNotDivideByZero)
{
    // The polygon is half a pixel high, so its height in whole pixels is 0 and cannot serve as the
    // range of a random row. The sparkle then takes the top edge, y 100.
    JustCaptured({{100, 100}, {300, 100}, {300, 100.5f}, {100, 100.5f}, {100, 100}}, 4);
    Frame(0.05f);
    EXPECT_TRUE(game.GetParticle(0)->IsPlaying());
    EXPECT_EQ(game.GetParticle(0)->position.y, 100.0f);
}

TEST_F(GameUpdateTest, HeldKeyIsKeptOnlyWhileTheSameKeyStaysChosen)
{
    // With nothing held, the chosen key becomes the held one. A change from left to up gives 0 and
    // not up, so the new key is taken over only by a later frame.
    const struct
    {
        uint8_t held, chosen, after;
    } cases[] = {
        {0, KEY_LEFT, KEY_LEFT}, {KEY_LEFT, KEY_LEFT, KEY_LEFT}, {KEY_LEFT, KEY_UP, 0}, {KEY_UP, 0, 0}, {0, 0, 0},
    };
    for (const auto& c : cases)
    {
        game.heldDirectionKey = c.held;
        game.directionKey = c.chosen;
        Frame(0.01f);
        EXPECT_EQ(game.heldDirectionKey, c.after) << int(c.held) << " then " << int(c.chosen);
    }
}

TEST_F(GameUpdateTest, FinishedExplosionsLeaveTheListAndEntitiesLeaveWhenFinished)
{
    for (int i = 0; i < 3; ++i)
    {
        auto explosion = std::make_unique<cSprite>();
        explosion->playing = i != 1; // the middle one has finished
        // At this rate one frame of 0.05 s moves the animation by 0.00005 of a cell, so the two
        // playing explosions cannot finish during the test.
        explosion->framesPerSecond = 0.001f;
        game.explosions.push_back(std::move(explosion));
    }
    cSprite* last = game.explosions[2].get();
    Frame(0.05f);
    ASSERT_EQ(game.explosions.size(), 2u);
    EXPECT_EQ(game.explosions[1].get(), last) << "the last one moved into the freed place";

    cScriptedEntity& first = AddEntity(eObjectKind_GreenDragon);
    cScriptedEntity& second = AddEntity(eObjectKind_BoneDragon);
    first.finished = true;
    // The finished entity is deleted in this frame, so `first` must not be used after it. The
    // second moves to index 0, and its single update shows that it was neither skipped nor updated
    // twice.
    Frame(0.05f);
    ASSERT_EQ(game.entities.size(), 1u);
    EXPECT_EQ(game.entities[0].get(), &second);
    EXPECT_EQ(second.updates, 1) << "the entity moved into the freed place is updated in the same pass";
}

namespace
{

// Level 1 stage 1 from the pack, its enemies taken away, with no target pixels to capture, so that
// the next capture wins the stage.
class WinningCaptureTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        driver = std::make_unique<cFrameDriver>();
        game.player->lives = 3;
    }
    float MarkerY() const { return game.markerSprite->position.y; }
    void Hold(uint8_t key, int frames)
    {
        driver->Key(key, true);
        for (int i = 0; i < frames; ++i)
            driver->Frame();
        // The release needs a frame of its own to be seen, so holding a key for 8 frames runs 9 in
        // all and the next key starts with this one up.
        driver->Key(key, false);
        driver->Frame();
    }

    cGameWorld world;
    cGame& game = world.Game();
    std::unique_ptr<cFrameDriver> driver;
};

} // namespace

TEST_F(WinningCaptureTest, CaptureThatWinsEndsTheFramesPlayBeforeTheHitsAndTheClock)
{
    // On the closing frame the clock runs out, and in the second round a trooper hits the marker too.
    for (const bool trooperHits : {false, true})
    {
        // Starting the level again brings back the uncaptured field, the enemies and the target,
        // so both rounds begin alike and the changes below are made each time.
        ASSERT_TRUE(game.StartLevel(1, 1));
        game.entities.clear();
        // With no pixels left to capture, any closed line wins, however small the pocket is.
        game.targetPixels = 0;
        game.player->SetPosition({100, 35});

        // A pocket off the top wall: down, right, then up until the next step reaches the wall.
        Hold(KEY_DOWN, 8);
        ASSERT_TRUE(game.IsPlayerDrawing());
        Hold(KEY_RIGHT, 8);
        driver->Key(KEY_UP, true);
        // The wall is at y 35, so the loop stops with the marker at most 2 pixels from it and the
        // line still open. That lets the timer and the trooper be set up just before the closing
        // frame.
        for (int i = 0; i < 20 && MarkerY() > 37; ++i)
            driver->Frame();
        ASSERT_TRUE(game.IsPlayerDrawing());

        // Less time than a frame takes is left, so the clock would run out on the closing frame if
        // the update got that far.
        game.timeLeft = 0.001f;
        auto sprite = std::make_unique<cSprite>();
        sprite->kind = eObjectKind_Trooper;
        sprite->position = {41, 300}; // on the wall that stays, so the capture leaves it
        auto* trooper = new cScriptedEntity(sprite.get());
        // The trooper joins only now because a hit on an earlier frame would start the death
        // before the line could close.
        trooper->hitsMarker = trooperHits;
        game.levelDesc->objects.push_back(std::move(sprite));
        game.entities.emplace_back(trooper);
        driver->Frame();
        driver->Key(KEY_UP, false);

        ASSERT_FALSE(game.IsPlayerDrawing()) << "the line closed";
        EXPECT_EQ(game.modal, 1);
        EXPECT_FALSE(game.screens[eGameScreen_Won]->flags & kWindowHidden);
        EXPECT_TRUE(game.screens[eGameScreen_TimeUp]->flags & kWindowHidden) << "the clock lost a won stage";
        // The unchanged clock and the trooper's 0 updates show that the frame ended at the
        // capture: neither the entities nor the clock nor the hits had their turn after the win.
        EXPECT_EQ(game.timeLeft, 0.001f);
        EXPECT_FALSE(game.deathExplosion->IsPlaying()) << "a death under the result screen";
        EXPECT_EQ(trooper->updates, 0);
    }
}
