// Awards through AddScore: the difficulty multiplier, the extra lives at their thresholds with their
// rising message, and the destruction of a tower.

#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/catapult.h"
#include "game/difficulty.h"
#include "game/levels.h"
#include "game/tower.h"
#include "support/frame_clock.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

namespace
{

// Fixture that gives each test a fresh game world on level 1. The tests put lives, points and
// level straight into the game, make one award or clock step, then read the game's state back.
// SetDifficulty and SetShownScore set up the two values the extra-life thresholds depend on.
class ScoringTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a world
        // that is not ready.
        ASSERT_TRUE(world.IsReady());
        // The extra-life tests need an ordinary level, since the tutorial and bonus levels give no
        // lives.
        game.levelNumber = 1;
    }

    // The difficulty is kept in the current profile, not in the game, so a profile must be
    // selected before this is called.
    void SetDifficulty(uint8_t difficulty) { g_CurrentProfile->difficulty = difficulty; }
    // The displayed score, split between the carried total and the level's points.
    void SetShownScore(uint32_t shown)
    {
        // The odd point goes to the level's part: 79999 becomes 39999 carried and 40000 for the
        // level. Neither part reaches a threshold by itself, so a check that looked at only one of
        // them would fail the tests.
        game.player->baseScore = shown / 2;
        game.player->score = shown - shown / 2;
    }
    uint32_t ShownScore() const { return game.player->baseScore + game.player->score; }
    cSprite& TowerSprite(sVector2 position)
    {
        // Each sprite has its own allocation, so references handed out earlier stay valid when the
        // vector grows.
        sprites.push_back(std::make_unique<cSprite>());
        sprites.back()->kind = 2;
        sprites.back()->position = position;
        return *sprites.back();
    }

    // Outlive the game, whose entities point at them.
    std::vector<std::unique_ptr<cSprite>> sprites;
    cGameWorld world;
    // Bound to the world's game, so it has to be declared after world.
    cGame& game = world.Game();
    cFrameClock clock;
};

TEST_F(ScoringTest, TheMultiplierOfEachDifficultyRoundsHalvesAwayFromZero)
{
    struct sCase
    {
        uint8_t difficulty;
        uint32_t points;
        int32_t added;
    };
    const sCase cases[] = {
        {eDifficulty_Easy, 2001, 2001},       {eDifficulty_Normal, 2001, 3002}, // 3001.5
        {eDifficulty_Normal, 3, 5},           {eDifficulty_Normal, 1, 2},       // 4.5, 1.5
        {eDifficulty_Normal, 2000, 3000},     {eDifficulty_Hard, 2001, 4002},
        {eDifficulty_Impossible, 2001, 6003}, {eDifficulty_Normal, 0, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << int(c.difficulty) << ", " << c.points << " points");
        SetDifficulty(c.difficulty);
        game.player->score = 100;
        // Cleared for each case to prove that the award itself starts the flash; the last case
        // shows that even an award of 0 points does.
        game.scoreFlashTime = 0;
        EXPECT_EQ(game.AddScore(c.points), c.added);
        EXPECT_EQ(game.player->score, 100u + uint32_t(c.added));
        EXPECT_EQ(game.scoreFlashTime, 0.5f);
    }
}

// An award no signed count holds once multiplied adds the most one award can: the largest
// single-precision value below 2^31.
TEST_F(ScoringTest, AnAwardTooLargeForTheCountAddsTheMostOneAwardCan)
{
    // With the multiplier of 1, 0x80000000 is the first count too large for a signed 32-bit
    // integer. On the hardest difficulty 1000000000 fits until it is tripled to 3000000000.
    const struct
    {
        uint8_t difficulty;
        uint32_t points;
    } cases[] = {{eDifficulty_Easy, 0x80000000u},
                 {eDifficulty_Easy, UINT32_MAX},
                 {eDifficulty_Impossible, 1000000000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << int(c.difficulty) << ", " << c.points << " points");
        SetDifficulty(c.difficulty);
        game.player->score = 100;
        // Equals 2^31 - 128, because single-precision values just below 2^31 lie 128 apart.
        EXPECT_EQ(game.AddScore(c.points), 2147483520);
        EXPECT_EQ(game.player->score, 100u + 2147483520u);
    }
}

TEST_F(ScoringTest, EachThresholdGivesOneLifeWithItsOwnMessageLine)
{
    // One row for each difficulty, one column for each threshold. Every row is the first one times
    // that difficulty's multiplier: 80000 becomes 120000, 160000 and 240000.
    const uint32_t thresholds[4][6] = {
        {80000, 200000, 500000, 740000, 1000000, 1400000},
        {120000, 300000, 750000, 1110000, 1500000, 2100000},
        {160000, 400000, 1000000, 1480000, 2000000, 2800000},
        {240000, 600000, 1500000, 2220000, 3000000, 4200000},
    };
    for (uint8_t difficulty = 0; difficulty < 4; ++difficulty)
        for (int t = 0; t < 6; ++t)
        {
            SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty) << ", threshold " << t);
            SetDifficulty(difficulty);
            const uint32_t threshold = thresholds[difficulty][t];
            // All 24 rounds share one game, so the life and the message time left by the round
            // before must be cleared.
            game.player->lives = 3;
            game.extraLifeTime = 0;

            // Reaching a threshold exactly gives the life; stopping short or starting on it does not.
            SetShownScore(threshold - 2);
            // The argument is the points being added to the shown score: 79998 + 1 stops one short
            // of 80000.
            game.CheckExtraLife(1);
            SetShownScore(threshold);
            game.CheckExtraLife(1000);
            EXPECT_EQ(game.player->lives, 3);
            EXPECT_EQ(game.extraLifeTime, 0.0f);

            SetShownScore(threshold - 1);
            game.CheckExtraLife(1);
            EXPECT_EQ(game.player->lives, 4);
            EXPECT_EQ(game.extraLifeTime, 5.0f);
            const cSprite& first = *game.extraLifeSprites[0];
            EXPECT_EQ(first.position, (sVector2{512, 600}));
            EXPECT_EQ(first.sourceX, 512.0f * (difficulty % 2));
            EXPECT_EQ(first.sourceY, 298.0f * (difficulty / 2) + 50.0f * t + 10);
            EXPECT_EQ(game.extraLifeSprites[1]->position, (sVector2{512, 632}));
        }
}

TEST_F(ScoringTest, AnAwardCrossingTwoThresholdsGivesOneLifeAndTheSecondIsNotGivenLater)
{
    SetDifficulty(eDifficulty_Easy);
    game.player->lives = 2;
    SetShownScore(79000);
    game.AddScore(130000); // past 80000 and 200000
    EXPECT_EQ(game.player->lives, 3);
    EXPECT_EQ(game.extraLifeSprites[0]->sourceY, 10.0f); // the first threshold's line
    EXPECT_EQ(ShownScore(), 209000u);

    // The score now starts at 209000, already beyond 200000, so the skipped threshold is not made
    // up for.
    game.AddScore(1000);
    EXPECT_EQ(game.player->lives, 3);
    // Goes from 210000 to 501000, which crosses only the third threshold; its line is at 50 × 2 +
    // 10 = 110.
    game.AddScore(291000); // to 500000, the third
    EXPECT_EQ(game.player->lives, 4);
    EXPECT_EQ(game.extraLifeSprites[0]->sourceY, 110.0f);
}

TEST_F(ScoringTest, TheMultipliedPointsDecideTheThreshold)
{
    SetDifficulty(eDifficulty_Normal);
    game.player->lives = 1;
    SetShownScore(119000);
    // The raw 667 points would end at 119667, below the 120000 needed, so the life proves that the
    // multiplied value is the one compared.
    game.AddScore(667); // 1000.5 rounds to 1001: 120001
    EXPECT_EQ(game.player->lives, 2);
}

TEST_F(ScoringTest, NoExtraLifeInTheTutorialOrABonusLevel)
{
    for (uint8_t level : {kTutorialLevel, kBonusLevel})
    {
        game.levelNumber = level;
        game.player->lives = 1;
        SetShownScore(79999);
        // Enough to cross a threshold on every difficulty, so only the level can be what holds the
        // life back.
        game.AddScore(2000000);
        EXPECT_EQ(game.player->lives, 1) << "level " << int(level);
        EXPECT_EQ(game.extraLifeTime, 0.0f);
    }
}

TEST_F(ScoringTest, TheExtraLifeMessageRisesSwayingAndStopsWhenItsTimeIsUp)
{
    // No difficulty is set here, so the test relies on a new profile using the 80000 threshold.
    SetShownScore(79999);
    game.AddScore(1);
    clock.Step(0.5f);
    game.UpdatePopups();
    EXPECT_EQ(game.extraLifeTime, 4.5f);
    const cSprite& first = *game.extraLifeSprites[0];
    const cSprite& second = *game.extraLifeSprites[1];
    EXPECT_FLOAT_EQ(first.position.y, 560.0f); // 80 px/s upwards
    EXPECT_FLOAT_EQ(second.position.y, 592.0f);
    EXPECT_NE(first.position.x, 512.0f);
    // Both lines share one sideways offset, so the message sways as a whole.
    EXPECT_EQ(first.position.x, second.position.x);
    EXPECT_LT(std::abs(first.position.x - 512.0f), 40.0f);

    // Longer than the 4.5 seconds left; the time must end at exactly 0, not below it.
    clock.Step(6.0f);
    game.UpdatePopups();
    EXPECT_EQ(game.extraLifeTime, 0.0f);
    // Copied, because first refers to the live sprite and would otherwise be compared with itself.
    const sVector2 stopped = first.position;
    game.UpdatePopups();
    EXPECT_EQ(first.position, stopped);
}

TEST_F(ScoringTest, ATowerDestroyedByACatapultScoresAndExplodes)
{
    SetDifficulty(eDifficulty_Normal);
    auto tower = std::make_unique<cEnemyTower>();
    tower->sprite = &TowerSprite({300, 200});
    // Taken before the move, which leaves tower null; the object itself stays where it is, owned
    // by the entity list.
    cEnemyTower* shot = tower.get();
    game.entities.push_back(std::move(tower));
    // Starting from nonzero values shows that the destruction adds to the results: 4500 + 750 =
    // 5250.
    game.resultCounts[8] = 1;
    game.resultPoints[8] = 4500;

    game.DestroyTower(shot, true);
    EXPECT_EQ(game.resultCounts[8], 2u);
    EXPECT_EQ(game.resultPoints[8], 5250u); // 500 × 1.5
    EXPECT_EQ(game.player->score, 750u);
    ASSERT_EQ(game.popupCount, 1);
    EXPECT_EQ(game.popups[0].kind, ePopupKind_TowerHit);
    EXPECT_EQ(game.popups[0].position, (sVector2{300, 200}));

    // Fatal on a mismatch, since the next line indexes the first explosion.
    ASSERT_EQ(game.explosions.size(), 1u);
    const cSprite& explosion = *game.explosions[0];
    EXPECT_EQ(explosion.position, (sVector2{300, 200}));
    EXPECT_EQ(explosion.frameWidth, 64);
    EXPECT_EQ(explosion.frameHeight, 64);
    EXPECT_EQ(explosion.columns, 4);
    EXPECT_EQ(explosion.rows, 4);
    EXPECT_EQ(explosion.framesPerSecond, 25.0f);
    EXPECT_EQ(explosion.texture, g_TextureManager->GetTexture("explosion.tga"));
    EXPECT_TRUE(explosion.flags & SPRITE_MADE);
    EXPECT_TRUE(explosion.IsPlaying());
    EXPECT_FALSE(explosion.flags & SPRITE_LOOP);
    // Hidden, but listed until its bullet has ended.
    EXPECT_TRUE(shot->sprite->flags & SPRITE_HIDDEN);
    EXPECT_EQ(game.entities.size(), 1u);
}

TEST_F(ScoringTest, ATowerDestroyedByACaptureOnlyExplodes)
{
    auto tower = std::make_unique<cEnemyTower>();
    tower->sprite = &TowerSprite({600, 400});
    cEnemyTower* captured = tower.get();
    game.entities.push_back(std::move(tower));
    // A catapult aiming at it loses its target.
    auto catapult = std::make_unique<cCatapult>();
    catapult->sprite = &TowerSprite({100, 100});
    // TowerSprite sets kind 2, so the catapult's sprite needs its own value.
    catapult->sprite->kind = 5;
    catapult->target = captured;
    const cCatapult& aiming = *catapult;
    game.entities.push_back(std::move(catapult));

    // With false, the tower is hidden and explodes as before, but no result, score or popup is
    // recorded.
    game.DestroyTower(captured, false);
    EXPECT_TRUE(captured->sprite->flags & SPRITE_HIDDEN);
    EXPECT_EQ(aiming.target, nullptr);
    EXPECT_EQ(game.resultCounts[8], 0u);
    EXPECT_EQ(game.resultPoints[8], 0u);
    EXPECT_EQ(game.player->score, 0u);
    EXPECT_EQ(game.popupCount, 0);
    ASSERT_EQ(game.explosions.size(), 1u);
    EXPECT_EQ(game.explosions[0]->position, (sVector2{600, 400}));
}

} // namespace
