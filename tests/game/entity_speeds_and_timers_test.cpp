// Every entity's speed and timer measured once: how far each kind and each projectile goes in a
// second of play in the open field on every difficulty, how fast each one turns, and each event of
// the dragons' and the boss's timers just before and just after its time.
#include "game/catapult.h"
#include "game/difficulty.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/tower.h"
#include "game/trooper.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

const sVector2 kMiddle{510, 330};
// The difficulty's factor on every speed: Easy, Normal, Hard, Impossible.
const float kSpeedFactor[4] = {0.5f, 0.7f, 0.9f, 1.0f};
const char* const kDifficultyNames[4] = {"Easy", "Normal", "Hard", "Impossible"};

template <typename T>
T& Roamer(cEntityStage& stage, int32_t kind, float heading, const char* texture = nullptr)
{
    T& roamer = stage.AddEntity<T>(kind, kMiddle, texture);
    roamer.sprite->rotation = heading;
    roamer.turnPositive = 1;
    return roamer;
}

cEnemyKevrod& Boss(cEntityStage& stage, float heading = 0)
{
    cEnemyKevrod& boss = Roamer<cEnemyKevrod>(stage, 8, heading, "kevrod.tga");
    // The level owns the egg, as the stage start arranges.
    stage.Game().levelDesc->objects.emplace_back(boss.GetEggSprite());
    return boss;
}

// A thing that moves on the field: what makes it, where it is, and whether its entity is updated
// frozen (a projectile that flies on while its owner stands still).
// The stage emptied for the next case, on `difficulty`: no entity, no object, the marker idle.
void Empty(cEntityStage& stage, uint8_t difficulty)
{
    stage.Game().entities.clear();
    stage.Game().levelDesc->objects.clear();
    stage.EndLine();
    stage.PlaceMarker({0, 0});
    g_CurrentProfile->difficulty = difficulty;
}

struct sMover
{
    const char* what;
    float speed; // px/s before the difficulty's factor
    bool frozen;
    std::function<cEntity&(cEntityStage&)> make;
    std::function<sVector2(cEntity&)> where;
};

sVector2 ExactPosition(cEntity& entity)
{
    if (auto* dragon = dynamic_cast<cEnemyDragon*>(&entity))
        return dragon->exactPosition;
    return static_cast<cEnemyKevrod&>(entity).exactPosition;
}

const sMover kMovers[] = {
    {"green dragon", 130, false, [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyDragon>(s, 1, 0); },
     ExactPosition},
    {"bone dragon", 180, false, [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyBoneDragon>(s, 6, 0); },
     ExactPosition},
    {"black dragon", 130, false,
     [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyBlackDragon>(s, 7, 0); }, ExactPosition},
    {"boss", 80, false, [](cEntityStage& s) -> cEntity& { return Boss(s); }, ExactPosition},
    {"trooper", 190, false,
     [](cEntityStage& s) -> cEntity& {
         return s.AddEntity<cEnemyTrooper>(3, {100, 35});
     },
     [](cEntity& e) { return e.sprite->position; }},
    {"fireball", 300, true,
     [](cEntityStage& s) -> cEntity&
     {
         cEnemyBlackDragon& dragon = Roamer<cEnemyBlackDragon>(s, 7, 0);
         dragon.fireballs[0].active = 1;
         dragon.fireballs[0].projectile.position = {300, 300};
         dragon.fireballs[0].projectile.direction = {1, 0};
         return dragon;
     },
     [](cEntity& e) { return static_cast<cEnemyBlackDragon&>(e).fireballs[0].projectile.position; }},
    {"lightning", 330, true,
     [](cEntityStage& s) -> cEntity&
     {
         cEnemyKevrod& boss = Boss(s);
         // Heading right at the marker, so it never turns.
         s.PlaceMarker({950, 300});
         boss.lightning.active = 1;
         boss.lightning.projectile.position = {300, 300};
         boss.lightning.projectile.heading = 90;
         return boss;
     },
     [](cEntity& e) { return static_cast<cEnemyKevrod&>(e).lightning.projectile.position; }},
    {"tower's bullet", 200, false,
     [](cEntityStage& s) -> cEntity&
     {
         cEnemyTower& tower = s.AddEntity<cEnemyTower>(2, {500, 500}, "tower.tga");
         tower.bulletCount = 1;
         tower.bullet.position = {300, 300};
         tower.bullet.direction = {1, 0};
         return tower;
     },
     [](cEntity& e) { return static_cast<cEnemyTower&>(e).bullet.position; }},
    {"catapult's shot", 200, false,
     [](cEntityStage& s) -> cEntity&
     {
         cCatapult& catapult = s.AddEntity<cCatapult>(5, {200, 300}, "catapult.tga");
         catapult.target = &s.AddEntity<cEnemyTower>(2, {950, 300}, "tower.tga");
         catapult.fired = 1;
         catapult.shot.position = {300, 300};
         return catapult;
     },
     [](cEntity& e) { return static_cast<cCatapult&>(e).shot.position; }},
};

} // namespace

// The way walked in a second of frames of a fifth of a second (one roaming step each), summed frame
// by frame, so that a turning path counts its whole length.
TEST(EntitySpeed, EachKindAndProjectileCoversItsDistanceInASecondOnEveryDifficulty)
{
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    for (uint8_t difficulty = 0; difficulty < 4; ++difficulty)
        for (const sMover& mover : kMovers)
        {
            SCOPED_TRACE(testing::Message() << mover.what << " on " << kDifficultyNames[difficulty]);
            Empty(stage, difficulty);
            cEntity& entity = mover.make(stage);
            float walked = 0;
            sVector2 at = mover.where(entity);
            for (int frame = 0; frame < 5; ++frame)
            {
                stage.Step(entity, 0.2f, mover.frozen);
                walked += Vec2Length(mover.where(entity) - at);
                at = mover.where(entity);
            }
            EXPECT_NEAR(walked, mover.speed * kSpeedFactor[difficulty], 1e-2);
        }
}

// Turns are degrees per second whatever the difficulty: the wander of the roamers, the hunt of the
// bone and black dragons and of the boss's bolt while the marker draws, the catapult's swing.
TEST(EntitySpeed, EachKindTurnsAtItsOwnRateOnEveryDifficulty)
{
    struct sTurner
    {
        const char* what;
        float rate; // degrees per second
        bool frozen;
        std::function<cEntity&(cEntityStage&)> make;
        std::function<float(cEntity&)> heading;
    };
    const auto rotation = [](cEntity& e) { return e.sprite->rotation; };
    // The marker draws on the right of the field, where everything that hunts turns to.
    const auto hunted = [](cEntityStage& s)
    {
        s.PlaceMarker({950, 330});
        s.DrawLine({{950, 624}, {950, 330}});
    };
    const sTurner turners[] = {
        {"green dragon", 20, false, [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyDragon>(s, 1, 0); },
         rotation},
        {"bone dragon on the wall", 20, false,
         [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyBoneDragon>(s, 6, 0); }, rotation},
        {"bone dragon hunting", 70, false,
         [&](cEntityStage& s) -> cEntity&
         {
             hunted(s);
             return Roamer<cEnemyBoneDragon>(s, 6, 0);
         },
         rotation},
        {"black dragon hunting", 105, false,
         [&](cEntityStage& s) -> cEntity&
         {
             hunted(s);
             return Roamer<cEnemyBlackDragon>(s, 7, 0);
         },
         rotation},
        {"boss", 20, false, [](cEntityStage& s) -> cEntity& { return Boss(s); }, rotation},
        // The bolt flies and turns while the boss is held still.
        {"lightning", 150, true,
         [&](cEntityStage& s) -> cEntity&
         {
             hunted(s);
             cEnemyKevrod& boss = Boss(s);
             boss.lightning.active = 1;
             boss.lightning.projectile.position = {300, 330};
             return boss;
         },
         [](cEntity& e) { return static_cast<cEnemyKevrod&>(e).lightning.projectile.heading; }},
        {"catapult", 20, false,
         [](cEntityStage& s) -> cEntity&
         {
             cCatapult& catapult = s.AddEntity<cCatapult>(5, {200, 300}, "catapult.tga");
             catapult.target = &s.AddEntity<cEnemyTower>(2, {700, 300}, "tower.tga");
             return catapult;
         },
         rotation},
    };
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    for (uint8_t difficulty = 0; difficulty < 4; ++difficulty)
        for (const sTurner& turner : turners)
        {
            SCOPED_TRACE(testing::Message() << turner.what << " on " << kDifficultyNames[difficulty]);
            Empty(stage, difficulty);
            cEntity& entity = turner.make(stage);
            stage.Run(entity, 0.1f, 0.5f, turner.frozen);
            EXPECT_NEAR(turner.heading(entity), turner.rate * 0.5f, 1e-3);
        }
}

// Each timer's event has not come at exactly its time (the timers end when they pass it) and comes
// in the next moment: a tower's shot after its delay, the black dragon's volleys, the boss's bolts,
// eggs and hatching. The frames are whole eighths of a second, exact in binary, and the entity
// roams the open field meanwhile, never bouncing.
TEST(EntityTimers, EachEventComesJustAfterItsTimeAndNotBefore)
{
    constexpr float kMoment = 1.0f / 1024;
    struct sTimer
    {
        const char* what;
        float seconds;
        // Makes the entity and plays it up to the moment the timer starts.
        std::function<cEntity&(cEntityStage&)> start;
        std::function<bool(cEntityStage&, cEntity&)> happened;
    };
    const auto volleyed = [](cEntityStage&, cEntity& e)
    {
        int active = 0;
        for (const sProjectileSlot& fireball : static_cast<cEnemyBlackDragon&>(e).fireballs)
            active += fireball.active;
        return active == 3;
    };
    const auto bolted = [](cEntityStage&, cEntity& e)
    { return static_cast<cEnemyKevrod&>(e).lightning.active == 1; };
    // The eggs laid in the stage, as the profile counts them.
    const auto eggs = [](cEntityStage&) { return g_CurrentProfile->achievements[11]; };
    const auto blackDragon = [](cEntityStage& s) -> cEntity& { return Roamer<cEnemyBlackDragon>(s, 7, 0); };
    const auto boss = [](cEntityStage& s) -> cEntity& { return Boss(s); };
    // The first volley has left (its fireballs taken out of the air at once).
    const auto afterAVolley = [](cEntityStage& s) -> cEntity&
    {
        auto& dragon = Roamer<cEnemyBlackDragon>(s, 7, 0);
        s.Run(dragon, 0.125f, 3);
        s.Step(dragon, kMoment);
        for (sProjectileSlot& fireball : dragon.fireballs)
            fireball.active = 0;
        return dragon;
    };
    const auto afterABolt = [](cEntityStage& s) -> cEntity&
    {
        cEnemyKevrod& kevrod = Boss(s);
        s.Run(kevrod, 0.125f, 4);
        s.Step(kevrod, kMoment);
        kevrod.lightning.active = 0;
        return kevrod;
    };
    const auto afterAnEgg = [](cEntityStage& s) -> cEntity&
    {
        cEnemyKevrod& kevrod = Boss(s);
        s.Run(kevrod, 0.125f, 22);
        s.Step(kevrod, kMoment);
        return kevrod;
    };
    // A tower whose delay was drawn as 2 s, the marker drawing a line.
    const auto tower = [](cEntityStage& s) -> cEntity&
    {
        cEnemyTower& t = s.AddEntity<cEnemyTower>(2, {500, 300}, "tower.tga");
        t.fireDelay = 2;
        s.PlaceMarker({512, 600});
        s.DrawLine({{512, 624}, {512, 600}});
        return t;
    };
    const auto fired = [](cEntityStage&, cEntity& e)
    { return static_cast<cEnemyTower&>(e).bulletCount == 1; };
    const sTimer timers[] = {
        {"a tower's shot", 2, tower, fired},
        {"the black dragon's first volley", 3, blackDragon, volleyed},
        {"the black dragon's next volley", 4, afterAVolley, volleyed},
        {"the boss's first bolt", 4, boss, bolted},
        {"the boss's next bolt", 4, afterABolt, bolted},
        {"the boss's first egg", 22, boss, [&](cEntityStage& s, cEntity&) { return eggs(s) == 1; }},
        {"the boss's next egg", 22, afterAnEgg, [&](cEntityStage& s, cEntity&) { return eggs(s) == 2; }},
        {"the egg hatching", 8, afterAnEgg,
         [](cEntityStage& s, cEntity&) { return s.Game().entities.size() == 2; }},
    };
    cEntityStage stage;
    ASSERT_TRUE(stage.IsReady());
    for (const sTimer& timer : timers)
    {
        SCOPED_TRACE(timer.what);
        Empty(stage, eDifficulty_Easy);
        g_CurrentProfile->achievements[11] = 0;
        cEntity& entity = timer.start(stage);
        ASSERT_FALSE(timer.happened(stage, entity)) << "at the start";
        stage.Run(entity, 0.125f, timer.seconds);
        EXPECT_FALSE(timer.happened(stage, entity)) << "at " << timer.seconds << " s";
        stage.Step(entity, kMoment);
        EXPECT_TRUE(timer.happened(stage, entity)) << "just after " << timer.seconds << " s";
    }
}
