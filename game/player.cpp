#include "game/player.h"

#include "framework/rounding.h"
#include "framework/sprite.h"
#include "framework/timer.h"

#include <cfloat>
#include <cmath>

namespace
{

constexpr float kRadiansToDegrees = 57.2957763671875f;
// How far off an axis a route point may lie, in degrees, for the marker to head for it.
constexpr float kAxisTolerance = 2;
// How long a direction into the field is held back after a switch from another key.
constexpr float kWallHold = 0.15f;
constexpr float kSlowFactor = 0.7f;
constexpr float kSlowerFactor = 0.5f;
enum eZoneList
{
    kImpassable = 0,
    kSlow = 1,
    kSlower = 2,
};

sVector2 Rounded(const sVector2& v)
{
    return {float(RoundHalfAway(v.x)), float(RoundHalfAway(v.y))};
}

bool SameTruncated(const sVector2& a, const sVector2& b)
{
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

sVector2 DirectionVector(eDirection direction)
{
    switch (direction)
    {
    case eDirection_Up:
        return {0, -1};
    case eDirection_Down:
        return {0, 1};
    case eDirection_Left:
        return {-1, 0};
    case eDirection_Right:
        return {1, 0};
    default:
        return {0, 0};
    }
}

float Facing(eDirection direction)
{
    switch (direction)
    {
    case eDirection_Down:
        return 180;
    case eDirection_Left:
        return 270;
    case eDirection_Right:
        return 90;
    default:
        return 0;
    }
}

bool IsReversal(eDirection a, eDirection b)
{
    return (a == eDirection_Up && b == eDirection_Down) || (a == eDirection_Down && b == eDirection_Up) ||
           (a == eDirection_Left && b == eDirection_Right) || (a == eDirection_Right && b == eDirection_Left);
}

// The axis a unit vector points along, within the tolerance; none when it points between them.
eDirection AxisOf(const sVector2& d)
{
    float a = std::acos(d.x) * kRadiansToDegrees;
    if (d.y < 0)
        a = 360 - a;
    if (a < kAxisTolerance || a > 360 - kAxisTolerance)
        return eDirection_Right;
    if (std::fabs(a - 90) < kAxisTolerance)
        return eDirection_Down;
    if (std::fabs(a - 180) < kAxisTolerance)
        return eDirection_Left;
    if (std::fabs(a - 270) < kAxisTolerance)
        return eDirection_Up;
    return eDirection_None;
}

bool InAnyZone(const std::vector<sPointList>* zones, const sVector2& point)
{
    if (zones)
        for (const sPointList& zone : *zones)
            if (PointInPolygon(point, zone.points, zone.count))
                return true;
    return false;
}

bool InField(const std::vector<sVector2>& wall, const sVector2& point)
{
    return PointInPolygon(point, wall.data(), uint32_t(wall.size()));
}

} // namespace

cPlayer::cPlayer(IMarkerField& field) : field(field) {}

void cPlayer::AttachSprite(cSprite* sprite)
{
    this->sprite = sprite;
    position = sprite->position;
}

void cPlayer::SetPosition(const sVector2& point)
{
    position = point;
    sprite->position = Rounded(point);
    line[drawing ? lineCount : 0] = sprite->position;
    previousDirection = eDirection_None;
}

void cPlayer::CancelLine()
{
    drawing = 0;
    lineCount = 0;
    // Back on the wall the line's start follows the marker again: a marker that dies before it
    // moves comes back where it stands, not where an old line began.
    line[0] = sprite->position;
    pathCount = 0;
    pathLength = 0;
    field.SetMouseCaptured(0);
    direction = eDirection_None;
}

bool cPlayer::CloseLine()
{
    if (lineCount == 1 && SameTruncated(line[0], line[1]))
    {
        SetPosition(line[0]);
        CancelLine();
        return true;
    }

    // The wall the last segment meets nearest to its start, its own start on the wall aside. The wall
    // goes first: the test is not symmetric, and only this order finds a segment lying along an edge.
    const std::vector<sVector2>& wall = field.FieldPoints();
    const sVector2& from = line[lineCount - 1];
    const sVector2 start = {std::trunc(line[0].x), std::trunc(line[0].y)};
    uint32_t endEdge = 0;
    sVector2 hit;
    float nearest = FLT_MAX;
    for (uint32_t e = 1; e < wall.size(); ++e)
    {
        sVector2 h;
        if (!SegmentsIntersect(wall[e - 1], wall[e], from, line[lineCount], &h) || Rounded(h) == start)
            continue;
        const sVector2 offset = h - from;
        const float distance = Vec2Dot(offset, offset);
        if (distance < nearest)
        {
            nearest = distance;
            endEdge = e;
            hit = h;
        }
    }
    if (endEdge == 0)
        return false;

    SetPosition(hit);
    for (uint32_t e = 1; e < wall.size(); ++e)
        if (PointOnSegment(wall[e - 1], wall[e], line[0]))
        {
            field.CaptureArea(e, endEdge);
            break;
        }
    CancelLine();
    return true;
}

void cPlayer::Update()
{
    Update(g_Timer->GetDelta());
}

void cPlayer::Update(float dt)
{
    const sVector2 s = sprite->position;
    const bool following = pathIndex < pathCount;
    sVector2 d;
    sVector2 target;
    if (following)
    {
        target = path[pathIndex];
        NormalizeClamped(&d, Rounded(target - s));
        if (Vec2Length(d) < 0.0001f)
        {
            position = target;
            sprite->position = target;
            ++pathIndex;
            if (drawing)
            {
                line[lineCount] = target;
                CloseLine();
            }
            return;
        }
        direction = AxisOf(d);
        if (direction == eDirection_None)
            return;
    }
    else
    {
        if (direction == eDirection_None)
            return;
        d = DirectionVector(direction);
        if (heldDirection == direction && field.HeldDirectionKey() != 0)
        {
            wallHoldTimer -= dt;
            if (wallHoldTimer > 0)
            {
                direction = eDirection_None;
                return;
            }
            field.ClearHeldDirectionKey();
        }
        wallHoldTimer = 0;
        heldDirection = 255;
    }

    sprite->rotation = Facing(direction);
    sprite->Animate(dt);

    float factor = 1;
    if (InAnyZone(field.Zones(kSlow), position))
        factor = kSlowFactor;
    else if (InAnyZone(field.Zones(kSlower), position))
        factor = kSlowerFactor;
    float step = speed * factor * dt;
    sVector2 next = Rounded(position + d * step);

    if (following)
    {
        const float distance = Vec2Length(target - position);
        if (step > distance)
        {
            step = distance;
            next = target;
        }
    }
    else if (drawing && lineCount > 1 && CrossesOwnLine(next + d))
    {
        position = s;
        return;
    }

    if (!LeavesImpassableZones(d, following, step, next))
    {
        position = s;
        return;
    }

    if (!drawing)
    {
        line[0] = s;
        switch (MeetWall(s + d, next))
        {
        case eWallMove::Enter:
            if (field.HeldDirectionKey() != 0)
            {
                heldDirection = uint8_t(direction);
                wallHoldTimer = kWallHold;
                return;
            }
            if (!InField(field.FieldPoints(), next))
                return;
            lineCount = 1;
            drawing = 1;
            if (!ExtendLine(next))
                return;
            break;
        case eWallMove::Glide:
            break;
        case eWallMove::Overshoot:
            // The last pixels before a corner, one a frame.
            sprite->position = Rounded(s + d);
            position = sprite->position;
            return;
        }
    }
    else if (!ContinueLine(s, d, next))
        return;

    position += d * step;
    sprite->position = Rounded(position);
    previousDirection = direction;
    direction = eDirection_None;
}

bool cPlayer::CrossesOwnLine(const sVector2& ahead) const
{
    // The earlier segment goes first, as with the wall: the test is not symmetric.
    const sVector2& corner = line[lineCount - 1];
    for (uint32_t k = 1; k + 1 < lineCount; ++k)
        if (SegmentsIntersect(line[k - 1], line[k], corner, ahead, nullptr))
            return true;
    return false;
}

bool cPlayer::LeavesImpassableZones(const sVector2& d, bool following, float& step, sVector2& next)
{
    const std::vector<sPointList>* zones = field.Zones(kImpassable);
    if (!zones)
        return true;
    for (const sPointList& zone : *zones)
    {
        if (!PointInPolygon(next, zone.points, zone.count))
            continue;
        // Up to the zone's edge one pixel at a time.
        step = 1;
        next = Rounded(position + d * step);
        if (PointInPolygon(next, zone.points, zone.count))
        {
            if (following && !field.IsMouseCaptured())
            {
                pathCount = 0;
                pathLength = 0;
            }
            return false;
        }
    }
    return true;
}

cPlayer::eWallMove cPlayer::MeetWall(const sVector2& ahead, const sVector2& next) const
{
    // The wall goes first: the test is not symmetric, and with the other order a move along an
    // edge never meets it.
    const std::vector<sVector2>& wall = field.FieldPoints();
    for (uint32_t e = 1; e < wall.size(); ++e)
        if (SegmentsIntersect(wall[e - 1], wall[e], ahead, next, nullptr))
            return PointOnSegment(wall[e - 1], wall[e], next) ? eWallMove::Glide : eWallMove::Overshoot;
    return eWallMove::Enter;
}

bool cPlayer::ContinueLine(const sVector2& s, const sVector2& d, const sVector2& next)
{
    if (direction != previousDirection)
    {
        line[lineCount] = s;
        if (!IsReversal(direction, previousDirection))
        {
            ++lineCount;
            // Back on the last corner after running the last segment back, the marker now runs on
            // along the segment before it, or back along it: both corners go and the line stays straight.
            if (lineCount > 2)
            {
                const sVector2& before = line[lineCount - 3];
                const sVector2& corner = line[lineCount - 2];
                sVector2 u;
                NormalizeClamped(&u, corner - before);
                const sVector2 ahead = s + d;
                if (PointOnSegment(before, corner - u, ahead) ||
                    PointOnSegment(corner + u, corner + u * 10, ahead))
                    lineCount -= 2;
            }
            // A line holds at most kLinePoints points: a turn that needs one more is refused.
            if (lineCount >= kLinePoints)
            {
                lineCount = kLinePoints - 1;
                return false;
            }
        }
    }
    return ExtendLine(next);
}

bool cPlayer::ExtendLine(const sVector2& next)
{
    line[lineCount] = next;
    if (CloseLine())
        return false;
    if (lineCount == 1 && !InField(field.FieldPoints(), next))
    {
        SetPosition(line[0]);
        CancelLine();
        return false;
    }
    return true;
}
