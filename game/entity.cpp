/*
 * Holds the movement and hit rules that the field's entities share. A heading in degrees becomes a
 * direction, the direction times speed, difficulty factor and time becomes a candidate position,
 * and that candidate is tested against the field's edges before it is taken. Roam does this in
 * sub-steps for roaming entities, FlySlot once per frame for projectiles. The cEntity defaults
 * treat an entity as a circle around its sprite's centre, so the hit tests need a sprite to be
 * set.
 */
#include "game/entity.h"

#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/rounding.h"
#include "framework/sprite.h"
#include "game/difficulty.h"
#include "game/game.h"

#include <algorithm>
#include <cmath>

const float g_SpeedFactor[4] = {0.5f, 0.7f, 0.9f, 1.0f};

float SpeedFactor()
{
    return g_SpeedFactor[CurrentDifficulty()];
}

namespace
{

// The longest stretch of time a roaming entity moves in one go.
constexpr float kRoamStep = 0.2f;
constexpr float kWanderRate = 20;
// How near a projectile may come to the wall or the marker's line.
constexpr float kProjectileRadius = 4;

float Sign(float value)
{
    return value > 0 ? 1.0f : -1.0f;
}

// A heading is kept within one turn of zero, wrapped at most once per step.
float WrapOnce(float heading)
{
    if (heading > 360)
        return heading - 360;
    if (heading < -360)
        return heading + 360;
    return heading;
}

} // namespace

sVector2 HeadingDirection(float heading)
{
    // Heading 0 becomes -90 degrees, whose cosine 0 and sine -1 point up the screen, as y grows
    // downwards.
    const float radians = (heading - 90) * kDegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

sVector2 HeadingRight(float heading)
{
    const float radians = heading * kDegreesToRadians;
    return {std::cos(radians), std::sin(radians)};
}

float SteerHeading(float heading, const sVector2& target, const sVector2& from, float rate, float step)
{
    sVector2 toTarget;
    NormalizeClamped(&toTarget, target - from);
    const float side = Vec2Dot(HeadingRight(heading), toTarget);
    // side is the sine of the angle to the target, so 0.02 is about 1.1 degrees. It is positive
    // when the target lies to the right, which is where a growing heading turns.
    if (std::fabs(side) > 0.02f)
        heading += step * rate * Sign(side);
    return heading;
}

bool TouchesFieldEdge(const sVector2& centre, float radius)
{
    const std::vector<sVector2>& field = g_Game->fieldPoints;
    // Only neighbouring points are joined, so the closing edge counts just when the last point
    // repeats the first. With fewer than two points nothing is touched.
    for (size_t i = 1; i < field.size(); ++i)
        if (SegmentHitsCircle(field[i - 1], field[i], centre, radius))
            return true;
    return false;
}

bool OutsideScreen(const sVector2& point)
{
    // Written as a negated inside test so that a NaN coordinate counts as outside.
    return !(point.x >= 0 && point.x <= 1024 && point.y >= 0 && point.y <= 768);
}

bool FlySlot(sProjectileSlot& slot, float baseSpeed, float dt)
{
    sProjectile& shot = slot.projectile;
    const float distance = SpeedFactor() * baseSpeed * dt;
    const sVector2 next = shot.position + shot.direction * distance;
    // The wall is tested at the next position but the screen at the current one, so a shot that
    // crosses the border is ended one frame later.
    if (TouchesFieldEdge(next, kProjectileRadius) || OutsideScreen(shot.position))
    {
        slot.active = 0;
        return false;
    }
    shot.position = next;
    return true;
}

bool ProjectileTouches(const sProjectile& projectile, const sVector2& a, const sVector2& b)
{
    return SegmentHitsCircle(a, b, projectile.position, kProjectileRadius);
}

bool Roam(cSprite& sprite, sVector2& exactPosition, uint8_t& turnPositive, float speed, float radius,
          const sRoamTurn& turn, float dt)
{
    // A frame of 0.5 s runs as 0.2, 0.2 and 0.1 s, so the heading and the wall are checked along
    // the way.
    for (float remaining = dt; remaining > 0;)
    {
        const float step = std::min(remaining, kRoamStep);
        float heading = sprite.rotation;
        if (turn.target)
            heading = SteerHeading(heading, *turn.target, sprite.position, turn.rate, step);
        else
            heading += step * kWanderRate * (turnPositive ? 1.0f : -1.0f);
        heading = WrapOnce(heading);
        sprite.rotation = heading;

        sVector2 direction;
        NormalizeClamped(&direction, HeadingDirection(heading));
        const float distance = SpeedFactor() * speed * step;
        const sVector2 candidate = exactPosition + direction * distance;
        if (TouchesFieldEdge(candidate, radius))
        {
            turnPositive = Rand() & 1;
            // Sub-steps already taken this frame stand. The sum may pass 360, but one wrap in the
            // next step is enough: 360 + 269 = 629, plus at most 4 degrees of wander, wraps to
            // 273.
            sprite.rotation += float(90 + Rand() % 180);
            return false;
        }
        exactPosition = candidate;
        sprite.position = {float(RoundHalfAway(candidate.x)), float(RoundHalfAway(candidate.y))};
        remaining -= step;
    }
    return true;
}

void cEntity::SetSprite(cSprite* sprite)
{
    this->sprite = sprite;
}

bool cEntity::HitsPoint(const sVector2& point)
{
    return PointInCircle(point, sprite->position, radius);
}

bool cEntity::HitsSegment(const sVector2& a, const sVector2& b)
{
    return SegmentHitsCircle(a, b, sprite->position, radius);
}

bool cEntity::HitsPolyline(const sVector2* points, uint32_t count)
{
    // HitsPoint and HitsSegment measure against the sprite whether it is hidden or not;
    // cEnemyBlackDragon checks IsHidden itself before calling the latter.
    if (IsHidden())
        return false;
    if (PointInPolygon(sprite->position, points, count))
        return true;
    for (uint32_t i = 1; i < count; ++i)
        if (SegmentHitsCircle(points[i - 1], points[i], sprite->position, radius))
            return true;
    return false;
}

bool cEntity::IsFinished()
{
    return false;
}

void cEntity::DrawExtras() {}

bool cEntity::IsHidden() const
{
    return (sprite->flags & SPRITE_HIDDEN) != 0;
}

void cEntity::Hide()
{
    sprite->flags |= SPRITE_HIDDEN;
}
