#pragma once
// Everything that moves on the field and can hit or be captured: dragons, troopers, towers,
// catapults and the boss. An entity drives the sprite of its level object (position = centre,
// rotation = heading, hidden = out of play, kind = what it is) without owning it.

#include "platform/math.h"

#include <cstdint>

class cSprite;

// A shot in flight.
struct sProjectile
{
    float heading = 0; // degrees, drawn rotation
    sVector2 position;
    sVector2 direction; // unit vector
};

// A projectile that can be in flight or not.
struct sProjectileSlot
{
    sProjectile projectile;
    uint8_t active = 0;
};

// Factor of every entity and projectile speed, by difficulty.
extern const float g_SpeedFactor[4];
// g_SpeedFactor for the current profile's difficulty.
float SpeedFactor();

// Degrees to radians as the game's headings convert them.
constexpr float kDegreesToRadians = 0.017453292f;

class cEntity
{
  public:
    cEntity() = default;
    virtual ~cEntity() = default;
    cEntity(const cEntity&) = delete;
    cEntity& operator=(const cEntity&) = delete;

    virtual void SetSprite(cSprite* sprite);
    // The marker's centre within the radius (strictly).
    virtual bool HitsPoint(const sVector2& point);
    // The segment within the radius (inclusive).
    virtual bool HitsSegment(const sVector2& a, const sVector2& b);
    // The capture test against a closed polygon (last point repeating the first).
    virtual bool HitsPolyline(const sVector2* points, uint32_t count);
    virtual bool IsFinished();
    virtual void Update(bool frozen) = 0;
    virtual void DrawExtras();

    cSprite* sprite = nullptr; // the level's
    float radius = 0;
};
