#pragma once
// Everything that moves on the field and can hit or be captured: dragons, troopers, towers,
// catapults and the boss. An entity drives the sprite of its level object (position = centre,
// rotation = heading, hidden = out of play, kind = what it is) without owning it.
//
// Besides the base class this holds the movement rules several kinds share: headings, the steering
// turn, the roaming step with its bounce off the wall, and the flight of a projectile slot.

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

// Headings are degrees, 0 up the screen, growing clockwise (y points down): the way a heading
// points, and the vector to its right.
sVector2 HeadingDirection(float heading);
sVector2 HeadingRight(float heading);

// The steering turn: the heading turned by step x rate degrees towards `target` as seen from
// `from`, unless the target lies (nearly) straight ahead or straight behind.
float SteerHeading(float heading, const sVector2& target, const sVector2& from, float rate, float step);

// Whether a circle at `centre` comes within `radius` of any edge of the game's field.
bool TouchesFieldEdge(const sVector2& centre, float radius);
// Outside the screen rectangle 0..1024 x 0..768 (its borders count as inside).
bool OutsideScreen(const sVector2& point);

// One frame of a projectile slot's flight at baseSpeed px/s: the slot ends, without moving, when
// its next position would come within 4 px of the field's wall or it has already left the screen.
// A fast shot may pass a wall in one long frame; the flight takes no sub-steps. False when the slot
// ended in this frame.
bool FlySlot(sProjectileSlot& slot, float baseSpeed, float dt);

// Whether a projectile lies within 4 px of the segment ab (a shot touching the marker's line).
bool ProjectileTouches(const sProjectile& projectile, const sVector2& a, const sVector2& b);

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
    // The capture test against a closed polygon (last point repeating the first): the centre inside,
    // or the circle touching the outline. A hidden entity is never captured.
    virtual bool HitsPolyline(const sVector2* points, uint32_t count);
    virtual bool IsFinished();
    virtual void Update(bool frozen) = 0;
    virtual void DrawExtras();

    bool IsHidden() const;
    void Hide();

    cSprite* sprite = nullptr; // the level's
    float radius = 0;
};

// How a roaming entity turns in each step: the wander turn of 20 degrees per second, or, with a
// target, the steering turn towards it at `rate`.
struct sRoamTurn
{
    const sVector2* target = nullptr;
    float rate = 0;
};

// The roaming step of the dragons and the boss over one frame of dt seconds, in steps of at most
// 0.2 s. The sprite's rotation is the heading; its position shows exactPosition rounded. A step
// that would bring the circle onto the field's wall is not taken: the entity bounces (a new wander
// sign and a turn of 90 to 269 degrees) and the rest of its frame is skipped. False after a bounce.
bool Roam(cSprite& sprite, sVector2& exactPosition, uint8_t& turnPositive, float speed, float radius,
          const sRoamTurn& turn, float dt);
