// A stage with every kind of entity played headless for a minute of game time, at a steady and at an
// uneven frame rate, with the marker drawing lines in every direction: no fault, and every entity
// stays where its kind belongs (roamers inside the field, troopers on the wall, sprites in the level).
#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/catapult.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "game/trooper.h"
#include "support/frame_clock.h"
#include "support/game_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace
{

constexpr float kMinute = 60;

// A sprite for the level's object list, as the level reader makes one.
cSprite* NewObject(cGame& game, int32_t kind, const sVector2& at, const char* texture, int32_t frame,
                   uint8_t columns)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->kind = kind;
    sprite->position = at;
    sprite->texture = g_TextureManager->GetTexture(texture);
    sprite->frameWidth = sprite->frameHeight = frame;
    sprite->columns = columns;
    sprite->rows = columns ? 1 : 0;
    sprite->framesPerSecond = 10;
    sprite->CreateDeviceObjects();
    if (columns)
        sprite->Play(true);
    game.levelDesc->objects.push_back(std::move(sprite));
    return game.levelDesc->objects.back().get();
}

template <typename T>
T* Add(cGame& game, int32_t kind, const sVector2& at, const char* texture, int32_t frame, uint8_t columns)
{
    T* entity = new T();
    entity->SetSprite(NewObject(game, kind, at, texture, frame, columns));
    game.AddEntity(entity, false);
    return entity;
}

// The boss's stage (the boss, a bone dragon, towers, a trooper), joined by a green and a black dragon
// and a catapult already aimed at the first tower.
void StartEveryKindStage(cGame& game)
{
    ASSERT_TRUE(game.StartLevel(12, 1));
    Add<cEnemyDragon>(game, eObjectKind_GreenDragon, {300, 200}, "dragon_green.tga", 64, 10);
    Add<cEnemyBlackDragon>(game, eObjectKind_BlackDragon, {700, 400}, "dragon_black.tga", 64, 10);
    cCatapult* catapult = Add<cCatapult>(game, eObjectKind_Catapult, {150, 150}, "catapult.tga", 64, 0);
    for (auto& entity : game.entities)
        if (auto* tower = dynamic_cast<cEnemyTower*>(entity.get()))
        {
            catapult->target = tower;
            break;
        }
    game.player->lives = 1000;
    game.timeLeft = 10 * kMinute;
}

bool InLevel(const cGame& game, const cSprite* sprite)
{
    const auto& objects = game.levelDesc->objects;
    return std::any_of(objects.begin(), objects.end(),
                       [sprite](const auto& object) { return object.get() == sprite; });
}

// What must hold after every frame.
void ExpectEntitiesInPlace(const cGame& game, int frame)
{
    const std::vector<sVector2>& field = game.fieldPoints;
    for (const auto& entity : game.entities)
    {
        const cSprite* sprite = entity->sprite;
        ASSERT_TRUE(InLevel(game, sprite)) << frame;
        if (sprite->flags & SPRITE_HIDDEN)
            continue;
        const int32_t kind = sprite->kind;
        if (kind == eObjectKind_Trooper)
        {
            uint32_t segment = 0;
            ASSERT_TRUE(static_cast<const cEnemyTrooper&>(*entity).FindWallSegment(field, segment)) << frame;
        }
        else if (kind == eObjectKind_GreenDragon || kind == eObjectKind_BoneDragon ||
                 kind == eObjectKind_BlackDragon || kind == eObjectKind_Boss)
        {
            ASSERT_TRUE(PointInPolygon(sprite->position, field.data(), uint32_t(field.size()))) << frame;
        }
    }
}

// A minute of play with frames of frameSeconds() seconds each; the marker turns every second or so.
// A frame is drawn each second of play, and the one at half a minute is written out to look at. A
// stage that ends (won, or lost after all) starts again.
void PlayAMinute(cGameWorld& world, const char* pictureName, const std::function<float()>& frameSeconds)
{
    cGame& game = world.Game();
    cFrameClock clock;
    StartEveryKindStage(game);
    const eDirection directions[] = {eDirection_Up, eDirection_Left, eDirection_Down, eDirection_Right};
    eDirection direction = eDirection_Up;
    float untilTurn = 0, played = 0;
    for (int frame = 0; played < kMinute; ++frame)
    {
        const float seconds = frameSeconds();
        played += seconds;
        untilTurn -= seconds;
        if (untilTurn < 0)
        {
            direction = directions[Rand() % 4];
            untilTurn = 0.5f + float(Rand() % 150) / 100;
        }
        clock.Step(seconds);
        game.player->SetDirection(direction);
        game.Update();
        if (std::floor(played) != std::floor(played - seconds))
        {
            const sGpuPixels picture = world.Renderer().DrawFrame([&] { game.Draw(); });
            if (std::floor(played) == kMinute / 2)
                WriteFramePng(pictureName, picture);
        }
        ExpectEntitiesInPlace(game, frame);
        if (::testing::Test::HasFatalFailure())
            return;
        if (game.modal)
            StartEveryKindStage(game);
    }
}

} // namespace

TEST(StageWithEveryEntity, RunsAMinuteAtASteadyFrameRate)
{
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    SeedRand(15);
    PlayAMinute(world, "stage_every_entity_steady", [] { return 1.0f / 60; });
}

TEST(StageWithEveryEntity, RunsAMinuteAtAnUnevenFrameRate)
{
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    SeedRand(16);
    // Mostly quick frames, now and then a stall of up to most of a second.
    std::mt19937 frames(16);
    std::uniform_real_distribution<float> quick(0.002f, 0.1f), stall(0.2f, 0.9f);
    PlayAMinute(world, "stage_every_entity_uneven",
                [&] { return frames() % 20 == 0 ? stall(frames) : quick(frames); });
}
