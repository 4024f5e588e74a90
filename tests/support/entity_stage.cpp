/*
 * Builds a small level in a game world and moves one entity through it frame by frame. The
 * constructor gives the game an empty level description, which the sprites and zones added later
 * go into. Each step moves the clock before the entity updates, so the update sees the new delta.
 * If the world is not ready the stage stays unbuilt, so IsReady has to be checked before anything
 * else is called.
 */
#include "support/entity_stage.h"

#include "framework/random.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "game/level_desc.h"

#include <cmath>
#include <cstdlib>

cEntityStage::cEntityStage(uint8_t difficulty, uint32_t seed)
{
    if (!world.IsReady())
        return;
    g_CurrentProfile->difficulty = difficulty;
    SeedRand(seed);
    Game().fieldPoints.assign(std::begin(kStartField), std::end(kStartField));
    Game().levelDesc = std::make_unique<sLevelDesc>();
    Game().modal = 0;
}

cSprite* cEntityStage::AddObject(int32_t kind, const sVector2& position, const char* texture)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->kind = kind;
    sprite->position = position;
    if (texture)
    {
        sprite->texture = g_TextureManager->GetTexture(texture);
        sprite->CreateDeviceObjects();
    }
    Game().levelDesc->objects.push_back(std::move(sprite));
    // The list holds owning pointers, so this address stays good when more objects are added.
    return Game().levelDesc->objects.back().get();
}

void cEntityStage::PlaceMarker(const sVector2& at)
{
    Game().markerSprite->position = at;
}

void cEntityStage::DrawLine(std::initializer_list<sVector2> points)
{
    cPlayer& player = *Game().player;
    uint32_t count = 0;
    for (const sVector2& point : points)
        player.line[count++] = point;
    // Holds the index of the last point, not the number of points: three points give 2. The list
    // needs at least one point, as 0 - 1 would wrap round.
    player.lineCount = count - 1;
    player.drawing = 1;
}

void cEntityStage::EndLine()
{
    Game().player->lineCount = 0;
    Game().player->drawing = 0;
}

void cEntityStage::AddImpassableZone(std::initializer_list<sVector2> points)
{
    sPointList zone;
    zone.points = static_cast<sVector2*>(std::malloc(points.size() * sizeof(sVector2)));
    for (const sVector2& point : points)
        zone.points[zone.count++] = point;
    Game().levelDesc->zones[0].push_back(zone);
}

void cEntityStage::Step(cEntity& entity, float seconds, bool frozen)
{
    clock.Step(seconds);
    entity.Update(frozen);
}

void cEntityStage::Run(cEntity& entity, float seconds, float total, bool frozen)
{
    // The frame count is rounded to the nearest whole: a total of 1 at 0.3 a frame runs 3 frames,
    // 0.9 seconds in all.
    for (long frame = std::lround(total / seconds); frame > 0; --frame)
        Step(entity, seconds, frozen);
}
