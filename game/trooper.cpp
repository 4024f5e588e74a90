#include "game/trooper.h"

#include "framework/geometry.h"
#include "framework/sprite.h"
#include "framework/timer.h"
#include "game/game.h"

namespace
{

constexpr float kTrooperRadius = 8;
constexpr float kTrooperSpeed = 190;

} // namespace

cEnemyTrooper::cEnemyTrooper()
{
    radius = kTrooperRadius;
}

bool cEnemyTrooper::HitsPolyline(const sVector2*, uint32_t)
{
    return false;
}

bool cEnemyTrooper::FindWallSegment(const std::vector<sVector2>& field, uint32_t& segment) const
{
    for (size_t s = 0; s + 1 < field.size(); ++s)
        if (PointOnSegment(field[s], field[s + 1], sprite->position))
        {
            segment = uint32_t(s);
            return true;
        }
    return false;
}

// The walk goes along the field's points in order and stops on every corner for one frame; the
// rest of a step that would carry the trooper past a corner is dropped.
void cEnemyTrooper::Update(bool frozen)
{
    if (frozen)
        return;
    const std::vector<sVector2>& field = g_Game->fieldPoints;
    if (field.size() < 2)
        return;
    const uint32_t segmentCount = uint32_t(field.size() - 1);
    // Captures renumber the segment themselves; a field replaced in another way (the tutorial's)
    // may have fewer points than the segment number, so the trooper finds its place again. Off the
    // new wall it goes on from the first segment.
    if (wallSegment >= segmentCount && !FindWallSegment(field, wallSegment))
        wallSegment = 0;

    const float step = SpeedFactor() * kTrooperSpeed * g_Timer->GetDelta();
    const sVector2& a = field[wallSegment];
    const sVector2& b = field[wallSegment + 1];
    sVector2 along;
    NormalizeClamped(&along, b - a);
    const sVector2 reached = sprite->position + along * step;
    if (Vec2Length(along) > 0.1f && PointOnSegment(a, b, reached))
    {
        sprite->position = reached;
        return;
    }
    wallSegment = (wallSegment + 1) % segmentCount;
    sprite->position = field[wallSegment];
}
