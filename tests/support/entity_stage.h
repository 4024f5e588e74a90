// A stage to test entities on: the game world with the stage's starting field rectangle, an empty
// level description whose object list owns the sprites made here, a hand-driven frame clock and
// the game's random generator seeded. Entities are put straight into the game's list.
#pragma once

#include "framework/sprite.h"
#include "support/frame_clock.h"
#include "support/game_world.h"

#include <initializer_list>
#include <memory>

class cEntityStage
{
  public:
    explicit cEntityStage(uint8_t difficulty = 0, uint32_t seed = 1);

    bool IsReady() const { return world.IsReady(); }
    cGame& Game() const { return world.Game(); }

    // A sprite of `kind` at `position` in the level's object list (which owns it), its device
    // objects made when a texture is named.
    cSprite* AddObject(int32_t kind, const sVector2& position, const char* texture = nullptr);
    // An entity of class T in the game's list, driving a new object sprite of `kind`.
    template <typename T> T& AddEntity(int32_t kind, const sVector2& position, const char* texture = nullptr)
    {
        T* entity = new T();
        Game().entities.emplace_back(entity);
        entity->SetSprite(AddObject(kind, position, texture));
        return *entity;
    }

    // The marker's sprite (the marker's position for the entities) at `at`.
    void PlaceMarker(const sVector2& at);
    // The marker drawing a line through `points` (the first on the wall, the last the live point).
    void DrawLine(std::initializer_list<sVector2> points);
    void EndLine();
    // An impassable zone (zone list 0).
    void AddImpassableZone(std::initializer_list<sVector2> points);

    // The next frame's delta, then one update of `entity`.
    void Step(cEntity& entity, float seconds, bool frozen = false);
    // Frames of `seconds` each until `total` seconds have passed.
    void Run(cEntity& entity, float seconds, float total, bool frozen = false);
    cFrameClock& Clock() { return clock; }

  private:
    cGameWorld world;
    cFrameClock clock;
};

// The field rectangle every stage starts with, closed.
inline const sVector2 kStartField[] = {{41, 35}, {980, 35}, {980, 624}, {41, 624}, {41, 35}};
