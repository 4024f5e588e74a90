// Power-ups: the token laid on the field, its collection (points, popup, icon, kind and duration), the
// effects given at once, and the timed effects running in play for their time.

#include "framework/random.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "support/frame_clock.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// An entity that records how it was updated, and its deletion in the set it is given.
class cProbeEntity : public cEntity
{
  public:
    // The set is only borrowed and must outlive the probe, because the destructor still writes to
    // it. Tests hold raw probe pointers, so the set is how they learn that the game has deleted
    // one.
    explicit cProbeEntity(std::set<const cEntity*>* deleted) : deleted(deleted) {}
    ~cProbeEntity() override { deleted->insert(this); }
    // Each call leaves one entry, its frozen flag, so an empty list means that the game did not
    // update the entity at all.
    void Update(bool frozen) override { updates.push_back(frozen); }
    std::vector<bool> updates;

  private:
    std::set<const cEntity*>* deleted;
};

// The fixture for a game that tests drive by direct calls. Probes stand in for real entities, and
// the seeded generator makes the drawn kind predictable.
class PowerUpsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        // Level 0 is the tutorial, where a collection gives the extra life whatever the generator
        // draws. SeedForKind needs another level to have its effect.
        game.levelNumber = 1;
    }

    // Puts a probe with its own sprite into the game, which then owns the probe. The returned
    // pointer is for looking at it and dangles once the game removes the entity.
    cProbeEntity* AddProbe(eObjectKind kind, bool hidden = false)
    {
        // Each sprite is allocated on its own, so its address holds when the vector grows and the
        // probes' pointers to earlier sprites stay good.
        sprites.push_back(std::make_unique<cSprite>());
        sprites.back()->kind = kind;
        if (hidden)
            sprites.back()->flags |= SPRITE_HIDDEN;
        auto probe = std::make_unique<cProbeEntity>(&deleted);
        probe->sprite = sprites.back().get();
        // The raw pointer has to be taken before the move, which leaves `probe` empty.
        cProbeEntity* added = probe.get();
        game.entities.push_back(std::move(probe));
        return added;
    }

    // Seeds the generator so that the next collection outside the tutorial gives `kind`.
    static void SeedForKind(int32_t kind)
    {
        // Tries seeds from 1 upwards until the first draw maps to the wanted kind. The kind must
        // lie in 1 to 8, or the search does not end.
        for (uint32_t seed = 1;; ++seed)
        {
            SeedRand(seed);
            // The same mapping as the collection's: a draw of 13 gives 13 % 8 + 1 = 6.
            if (Rand() % 8 + 1 == kind)
            {
                // The trial above used up the first number, so the seed is set again. Nothing may
                // draw between this call and the collection, not even the spawning of the token in
                // CollectAt.
                SeedRand(seed);
                return;
            }
        }
    }

    // Spawns a token and collects it at once, without a capture. Collecting turns the token's own
    // record into the drawn kind, so the returned reference shows the result. Use it only until
    // the list of power-ups changes again.
    sPowerUp& CollectAt(sVector2 position)
    {
        game.SpawnPowerUp(position);
        sPowerUp& record = game.powerUps.back();
        game.CollectPowerUp(record);
        return record;
    }

    // Outlive the game, whose entities point at them.
    std::vector<std::unique_ptr<cSprite>> sprites;
    std::set<const cEntity*> deleted;
    cGameWorld world;
    cGame& game = world.Game();
};

// The strip has 13 frames at 8 per second, so one turn lasts 13 / 8 = 1.625 s, and the loop flag
// is needed to keep the token spinning for its 20 s.
TEST_F(PowerUpsTest, ASpawnedTokenSpinsOnTheFieldForTwentySeconds)
{
    game.SpawnPowerUp({300, 250});
    ASSERT_EQ(game.powerUps.size(), 1u);
    const sPowerUp& token = game.powerUps[0];
    EXPECT_EQ(token.kind, ePowerUpKind_Token);
    EXPECT_EQ(token.timeLeft, 20.0f);
    const cSprite& sprite = *token.sprite;
    EXPECT_EQ(sprite.position, (sVector2{300, 250}));
    EXPECT_EQ(sprite.texture, g_TextureManager->GetTexture("powerup.tga"));
    EXPECT_EQ(sprite.frameWidth, 32);
    EXPECT_EQ(sprite.frameHeight, 32);
    EXPECT_EQ(sprite.columns, 13);
    EXPECT_EQ(sprite.rows, 1);
    EXPECT_EQ(sprite.framesPerSecond, 8.0f);
    EXPECT_TRUE(sprite.flags & SPRITE_MADE);
    EXPECT_TRUE(sprite.IsPlaying());
    EXPECT_TRUE(sprite.flags & SPRITE_LOOP);
    EXPECT_EQ(game.GetPowerUps().size(), 1u);
}

TEST_F(PowerUpsTest, EachKindRunsForItsDurationUnderItsOwnIcon)
{
    // Indexed by kind, with an unused 0 in front because kinds start at 1. The kinds whose effect
    // is given at once also keep a record, for 5 s.
    const float durations[] = {0, 10, 5, 5, 8, 12, 12, 5, 7};
    for (int32_t kind = 1; kind <= 8; ++kind)
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        SeedForKind(kind);
        const sPowerUp& record = CollectAt({400, 300});
        EXPECT_EQ(record.kind, kind);
        EXPECT_EQ(record.timeLeft, durations[kind]);
        const cSprite& icon = *record.sprite;
        const std::string picture = "powerup_" + std::to_string(kind) + ".tga";
        EXPECT_EQ(icon.texture, g_TextureManager->GetTexture(picture.c_str()));
        // The token's sprite was a sheet of 13 columns. The icon is a single picture, so the
        // columns, the rows and the sheet flag must all have been reset.
        EXPECT_EQ(icon.columns, 0);
        EXPECT_EQ(icon.rows, 0);
        EXPECT_TRUE(icon.flags & SPRITE_MADE);
        EXPECT_FALSE(icon.flags & SPRITE_SHEET);
        EXPECT_EQ(icon.position, (sVector2{400, 300}));
        EXPECT_EQ(icon.frameWidth, 32);
        EXPECT_EQ(icon.frameHeight, 32);
    }
}

TEST_F(PowerUpsTest, ACollectionScoresItsRowAndShowsThePowerUpPicture)
{
    g_CurrentProfile->difficulty = 2; // Hard: 2000
    // The row starts above zero to show that a collection adds to it: 3 becomes 4, and 6000 + 2000
    // = 8000.
    game.resultCounts[6] = 3;
    game.resultPoints[6] = 6000;
    SeedForKind(ePowerUpKind_Speed);
    CollectAt({150, 100});
    EXPECT_EQ(game.resultCounts[6], 4u);
    EXPECT_EQ(game.resultPoints[6], 8000u);
    EXPECT_EQ(game.player->score, 2000u);
    ASSERT_EQ(game.popupCount, 1);
    EXPECT_EQ(game.popups[0].kind, ePopupKind_PowerUp);
    // The point lies inside the limits for picture popups (x at least 128), so clamping does not
    // move it.
    EXPECT_EQ(game.popups[0].position, (sVector2{150, 100}));
}

TEST_F(PowerUpsTest, TwoTokensInOneCaptureMakeATwoTimesCombo)
{
    game.SpawnPowerUp({200, 200});
    game.SpawnPowerUp({260, 220});
    // The records are changed in place, so the loop takes them by reference. The kinds are left to
    // chance, since no kind scores anything beyond its collection here.
    for (sPowerUp& record : game.powerUps)
        game.CollectPowerUp(record);
    // On Easy a collection pays 1000, so two give 2000, and the second event popup makes a 2x
    // combo worth 5000.
    EXPECT_EQ(game.player->score, 2000u + 5000);
    std::vector<int32_t> kinds;
    for (uint16_t i = 0; i < game.popupCount; ++i)
        kinds.push_back(game.popups[i].kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{ePopupKind_PowerUp, ePopupKind_PowerUp, ePopupKind_Combo2}));
}

TEST_F(PowerUpsTest, TheTutorialAlwaysGivesTheExtraLife)
{
    game.levelNumber = 0;
    game.player->lives = 1;
    // Each seed would give a different kind on a normal level, so all eight draws are shown to be
    // overruled.
    for (int32_t kind = 1; kind <= 8; ++kind)
    {
        SeedForKind(kind);
        EXPECT_EQ(CollectAt({300, 300}).kind, ePowerUpKind_ExtraLife);
    }
    // One life at the start and one more from each of the eight collections: 1 + 8 = 9.
    EXPECT_EQ(game.player->lives, 9);
}

TEST_F(PowerUpsTest, TheEffectsGivenAtOnce)
{
    game.player->lives = 2;
    SeedForKind(ePowerUpKind_ExtraLife);
    CollectAt({300, 300});
    EXPECT_EQ(game.player->lives, 3);

    game.timeLeft = 5;
    SeedForKind(ePowerUpKind_ExtraTime);
    CollectAt({300, 300});
    // The extra time is 60 s, added to what is left: 5 + 60 = 65.
    EXPECT_EQ(game.timeLeft, 65.0f);

    // The timed kinds change nothing at once.
    for (int32_t kind :
         {ePowerUpKind_Speed, ePowerUpKind_FreezeTowers, ePowerUpKind_FreezeMonsters, ePowerUpKind_Shield})
    {
        SeedForKind(kind);
        CollectAt({300, 300});
    }
    // Lives and time stand where the first two collections left them. No frame runs in this test,
    // so the clock cannot move them either.
    EXPECT_EQ(game.player->lives, 3);
    EXPECT_EQ(game.timeLeft, 65.0f);
}

// No frame is run here, so the recorded updates come from the collection itself. Catapults get one
// call with the frozen flag set, while towers and dragons get none.
TEST_F(PowerUpsTest, FreezingEverythingTellsEachCatapultOnceThatItIsFrozen)
{
    cProbeEntity* catapults[] = {AddProbe(eObjectKind_Catapult), AddProbe(eObjectKind_Catapult)};
    cProbeEntity* tower = AddProbe(eObjectKind_Tower);
    cProbeEntity* dragon = AddProbe(eObjectKind_GreenDragon);
    SeedForKind(ePowerUpKind_FreezeAll);
    CollectAt({300, 300});
    for (cProbeEntity* catapult : catapults)
        EXPECT_EQ(catapult->updates, (std::vector<bool>{true}));
    EXPECT_TRUE(tower->updates.empty());
    EXPECT_TRUE(dragon->updates.empty());
}

TEST_F(PowerUpsTest, KillAMonsterFindsNoneAmongTowersCatapultsTheBossAndAHiddenBlackDragon)
{
    AddProbe(eObjectKind_Tower);
    AddProbe(eObjectKind_Catapult);
    AddProbe(eObjectKind_Boss);
    AddProbe(eObjectKind_Decoration);
    AddProbe(eObjectKind_CatapultTrigger);
    AddProbe(eObjectKind_BlackDragon, true); // captured, waiting for its fireballs
    EXPECT_EQ(ChooseMonsterToKill(game.entities), nullptr);
    // An empty list has no candidate either and must give null rather than draw an index from a
    // range of zero.
    EXPECT_EQ(ChooseMonsterToKill({}), nullptr);
}

TEST_F(PowerUpsTest, KillAMonsterWithOnlyAHiddenBlackDragonLeftRemovesNothing)
{
    AddProbe(eObjectKind_BlackDragon, true);
    AddProbe(eObjectKind_Tower);
    SeedForKind(ePowerUpKind_KillMonster);
    EXPECT_EQ(CollectAt({300, 300}).kind, ePowerUpKind_KillMonster);
    // With no monster to choose, the collection still counts and shows its popup, but both
    // entities stay in the list.
    EXPECT_EQ(game.entities.size(), 2u);
    EXPECT_EQ(game.player->score, 1000u); // the collection only; the kill scores nothing
    EXPECT_EQ(game.popupCount, 1);
}

TEST_F(PowerUpsTest, KillAMonsterTakesOneMonsterOutOfPlay)
{
    const cEntity* hidden = AddProbe(eObjectKind_BlackDragon, true);
    const cEntity* tower = AddProbe(eObjectKind_Tower);
    // Kept as a set of addresses because one of the three will be deleted. From then on these
    // pointers may be compared but not followed.
    const std::set<const cEntity*> monsters = {
        AddProbe(eObjectKind_GreenDragon), AddProbe(eObjectKind_Trooper), AddProbe(eObjectKind_BoneDragon)};
    SeedForKind(ePowerUpKind_KillMonster);
    CollectAt({300, 300});
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(monsters.count(*deleted.begin()), 1u);
    // Five probes were added and one was deleted, which leaves four.
    EXPECT_EQ(game.entities.size(), 4u);
    EXPECT_FALSE(deleted.count(hidden) || deleted.count(tower));
}

TEST_F(PowerUpsTest, AKilledBlackDragonIsHiddenAndStaysListedForItsFireballs)
{
    cProbeEntity* dragon = AddProbe(eObjectKind_BlackDragon);
    SeedForKind(ePowerUpKind_KillMonster);
    CollectAt({300, 300});
    // Unlike other monsters a black dragon is not deleted. Its hidden flag takes it out of play,
    // and ChooseMonsterToKill passes over it from then on.
    EXPECT_TRUE(deleted.empty());
    EXPECT_TRUE(dragon->sprite->flags & SPRITE_HIDDEN);
    EXPECT_EQ(game.entities.size(), 1u);
}

TEST_F(PowerUpsTest, KillAMonsterChoosesAmongTheFirstTenMonstersInPlay)
{
    // Hidden ones take no place among the ten.
    AddProbe(eObjectKind_BlackDragon, true);
    const eObjectKind monsterKinds[] = {eObjectKind_GreenDragon, eObjectKind_BoneDragon,
                                        eObjectKind_BlackDragon, eObjectKind_Trooper};
    std::vector<cEntity*> monsters;
    // Twelve monsters are two more than the choice considers. The towers between them show that
    // the ten places count monsters, not list positions.
    for (int i = 0; i < 12; ++i)
    {
        monsters.push_back(AddProbe(monsterKinds[i % 4]));
        AddProbe(eObjectKind_Tower);
    }
    std::set<cEntity*> chosen;
    for (uint32_t seed = 1; seed <= 400; ++seed)
    {
        SeedRand(seed);
        chosen.insert(ChooseMonsterToKill(game.entities));
    }
    // Equality checks both sides: each of the first ten came up for some seed, and the last two,
    // the hidden dragon and null did not.
    EXPECT_EQ(chosen, std::set<cEntity*>(monsters.begin(), monsters.begin() + 10));
}

// A stage in play on the starting field, with frames of a chosen length.
class PowerUpsInPlayTest : public PowerUpsTest
{
  protected:
    void SetUp() override
    {
        PowerUpsTest::SetUp();
        game.levelDesc = std::make_unique<sLevelDesc>();
        game.fieldPoints.assign(std::begin(kFieldCorners), std::end(kFieldCorners));
        game.modal = 0;
        game.timeLeft = 100;
        // Put far beyond the 55 s of the longest test below, so that the list holds only the
        // power-ups a test makes itself.
        game.powerUpSpawnTime = 1000;
        game.player->lives = 3;
        game.player->SetPosition({512, 624});
    }

    sPowerUp& Collect(int32_t kind)
    {
        SeedForKind(kind);
        return CollectAt({500, 300});
    }
    // The clock must step before the update, which reads the frame's length from it. Half seconds
    // are exact in a float, so the counted times reach their limits without rounding.
    void Frame(float seconds)
    {
        clock.Step(seconds);
        game.Update();
    }
    // The marker drawing a line from the bottom wall straight up to its live point.
    void DrawUpTo(const sVector2& live)
    {
        // One segment, from line[0] on the wall to line[1], the live end, which must match the
        // marker's own position.
        cPlayer& player = *game.player;
        player.SetPosition(live);
        player.line[0] = {live.x, 624};
        player.line[1] = live;
        player.lineCount = 1;
        player.drawing = 1;
    }

    cFrameClock clock;
};

TEST_F(PowerUpsInPlayTest, EachTimedPowerUpActsUntilItsTimeIsUp)
{
    cProbeEntity* tower = AddProbe(eObjectKind_Tower);
    cProbeEntity* dragon = AddProbe(eObjectKind_GreenDragon);
    struct sCase
    {
        int32_t kind;
        float seconds;
    };
    const sCase cases[] = {
        {ePowerUpKind_Speed, 10},
        {ePowerUpKind_FreezeAll, 8},
        {ePowerUpKind_FreezeTowers, 12},
        {ePowerUpKind_FreezeMonsters, 12},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        game.powerUps.clear();
        Collect(c.kind);
        // What the kind does to a frame; the record ends in the frame in which its time reaches 0.
        for (float elapsed = 0.5f; elapsed <= c.seconds; elapsed += 0.5f)
        {
            const float clockBefore = game.timeLeft;
            tower->updates.clear();
            dragon->updates.clear();
            Frame(0.5f);
            // For Speed the loop runs 20 frames: the first 19 act, and in the last, at 10 s, the
            // effect is already gone.
            const bool running = elapsed < c.seconds;
            EXPECT_EQ(game.player->speed == 180, running && c.kind == ePowerUpKind_Speed) << elapsed;
            EXPECT_EQ(game.timeLeft == clockBefore, running && c.kind == ePowerUpKind_FreezeAll) << elapsed;
            const bool everything = running && c.kind == ePowerUpKind_FreezeAll;
            EXPECT_EQ(tower->updates.empty(), everything);
            EXPECT_EQ(dragon->updates.empty(), everything);
            // While everything is frozen the entities get no update, so their lists are empty and
            // reading entry 0 would be out of bounds.
            if (!everything)
            {
                EXPECT_EQ(tower->updates[0], running && c.kind == ePowerUpKind_FreezeTowers) << elapsed;
                EXPECT_EQ(dragon->updates[0], running && c.kind == ePowerUpKind_FreezeMonsters) << elapsed;
            }
        }
        EXPECT_TRUE(game.powerUps.empty());
    }
}

TEST_F(PowerUpsInPlayTest, FreezeEverythingStopsTheClockAndTheTokensLyingOnTheField)
{
    // Spawned before the freeze is collected, so the token is record 0 and the freeze record 1.
    game.SpawnPowerUp({300, 300});
    Collect(ePowerUpKind_FreezeAll);
    for (int frame = 0; frame < 15; ++frame)
        Frame(0.5f);
    EXPECT_EQ(game.timeLeft, 100.0f);
    EXPECT_EQ(game.powerUps[0].timeLeft, 20.0f);
    Frame(0.5f); // 8 s: the freeze is over
    ASSERT_EQ(game.powerUps.size(), 1u);
    // The frame that ends the freeze already counts for the clock and the token: 100 - 0.5 = 99.5
    // and 20 - 0.5 = 19.5.
    EXPECT_EQ(game.timeLeft, 99.5f);
    EXPECT_EQ(game.powerUps[0].timeLeft, 19.5f);
}

TEST_F(PowerUpsInPlayTest, TheShieldLetsTheMarkerPassABulletForSevenSeconds)
{
    // A bullet standing on the line the marker draws.
    cEnemyTower* tower = new cEnemyTower();
    // The game takes ownership here, and the raw pointer stays usable while the tower is in the
    // list. A real tower is needed because a probe has no bullets.
    game.entities.emplace_back(tower);
    sprites.push_back(std::make_unique<cSprite>());
    sprites.back()->kind = eObjectKind_Tower;
    sprites.back()->position = {700, 300};
    tower->sprite = sprites.back().get();
    // Longer than the test's 7 s, so the tower adds no bullet of its own.
    tower->fireDelay = 1000;
    tower->bulletCount = 1;
    // On the drawn line, which runs at x 300 from y 624 up to y 400.
    tower->bullet.position = {300, 500};
    DrawUpTo({300, 400});

    Collect(ePowerUpKind_Shield);
    // 13 frames make 6.5 s, just short of the shield's 7.
    for (int frame = 0; frame < 13; ++frame)
        Frame(0.5f);
    EXPECT_FALSE(game.deathExplosion->IsPlaying());
    EXPECT_EQ(tower->bulletCount, 1);
    Frame(0.5f); // 7 s: the shield is gone
    EXPECT_TRUE(game.deathExplosion->IsPlaying());
}

TEST_F(PowerUpsInPlayTest, TwoPowerUpsOfOneDurationEndInTheSameFrame)
{
    Collect(ePowerUpKind_FreezeTowers);
    Collect(ePowerUpKind_FreezeMonsters);
    // 23 frames make 11.5 s of the 12. The next frame must remove two neighbouring records in one
    // pass, where skipping the record after a removed one would leave the second behind.
    for (int frame = 0; frame < 23; ++frame)
        Frame(0.5f);
    EXPECT_EQ(game.powerUps.size(), 2u);
    Frame(0.5f);
    EXPECT_TRUE(game.powerUps.empty());
}

TEST_F(PowerUpsInPlayTest, TheTutorialsTokenNeverDissolves)
{
    game.levelNumber = 0;
    game.SpawnPowerUp({720, 530});
    // 50 s, more than twice a token's normal 20.
    for (int frame = 0; frame < 100; ++frame)
        Frame(0.5f);
    ASSERT_EQ(game.powerUps.size(), 1u);
    EXPECT_EQ(game.powerUps[0].kind, ePowerUpKind_Token);
    EXPECT_EQ(game.powerUps[0].timeLeft, 20.0f);
    // Collected, it runs out like any other.
    game.CollectPowerUp(game.powerUps[0]);
    // The tutorial gives the extra life, whose record lasts 5 s, or ten of these frames.
    for (int frame = 0; frame < 10; ++frame)
        Frame(0.5f);
    EXPECT_TRUE(game.powerUps.empty());
}

} // namespace
