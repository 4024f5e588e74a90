/*
 * Answers questions about a closed polygon by walking its edges from 1 to size - 1, so fields of
 * no or one point simply have no wall. Runs and crossings rest on segment intersection with the
 * ends nudged by half a pixel. Positions along the wall are lengths summed from the first point,
 * and the wall distance and wall point functions wrap them round the total length.
 */
#include "support/field_geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

constexpr int kWayX[kWayCount] = {0, 1, 0, -1};
constexpr int kWayY[kWayCount] = {-1, 0, 1, 0};
// Farther than any two points of the screen.
constexpr float kFar = 2000;

} // namespace

sVector2 WayStep(int way)
{
    return {float(kWayX[way]), float(kWayY[way])};
}

int OppositeWay(int way)
{
    // Half of the four ways on: from 3 (left), 5 % 4 gives 1 (right).
    return (way + 2) % kWayCount;
}

int WayBetween(const sVector2& a, const sVector2& b)
{
    if (a.x == b.x)
        return b.y <= a.y ? 0 : 2;
    return b.x > a.x ? 1 : 3;
}

uint32_t WallEdgeAt(const tField& field, const sVector2& point)
{
    // Edges count from 1, which leaves 0 free for none. A corner belongs to the lower of its two
    // edges.
    for (uint32_t e = 1; e < field.size(); ++e)
        if (PointOnSegment(field[e - 1], field[e], point))
            return e;
    return 0;
}

bool RunToWall(const tField& field, const sVector2& from, int way, sVector2& hit, uint32_t& edge)
{
    const sVector2 step = WayStep(way);
    // Half a pixel on, so the wall `from` stands on is not the one met.
    const sVector2 start = from + step * 0.5f, end = from + step * kFar;
    float nearest = FLT_MAX;
    edge = 0;
    for (uint32_t e = 1; e < field.size(); ++e)
    {
        sVector2 crossing;
        // The wall goes first, as in the game.
        if (!SegmentsIntersect(field[e - 1], field[e], start, end, &crossing))
            continue;
        const float distance = Distance(crossing, from);
        if (distance < nearest)
        {
            // The nearest crossing is chosen by its exact place, and only the reported hit is
            // rounded to whole pixels. On a tie the earlier edge stays.
            nearest = distance;
            edge = e;
            hit = {std::round(crossing.x), std::round(crossing.y)};
        }
    }
    return edge != 0;
}

bool CrossesWall(const tField& field, const sVector2& a, const sVector2& b)
{
    const float length = Distance(a, b);
    // Half a pixel comes off each end below, so a segment shorter than 1 would be turned round.
    if (length < 1)
        return false;
    const sVector2 along = (b - a) * (1.0f / length);
    const sVector2 from = a + along * 0.5f, to = b - along * 0.5f;
    for (size_t e = 1; e < field.size(); ++e)
        if (SegmentsIntersect(field[e - 1], field[e], from, to, nullptr))
            return true;
    return false;
}

bool NearWall(const tField& field, const sVector2& point, float distance)
{
    for (size_t e = 1; e < field.size(); ++e)
        if (DistanceToSegment(point, field[e - 1], field[e]) <= distance)
            return true;
    return false;
}

void cWallDistances::Build(const tField& field)
{
    // With no edges to measure, the squares keep this largest value.
    distances.assign(size_t(kColumns) * kRows, FLT_MAX);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            // At() must use the same squares: the point (10, 5) falls in column 2, row 1, and
            // reads the distance measured from (10, 6).
            const sVector2 centre{(float(column) + 0.5f) * kSquare, (float(row) + 0.5f) * kSquare};
            float& nearest = distances[size_t(row) * kColumns + size_t(column)];
            for (size_t e = 1; e < field.size(); ++e)
                nearest = std::min(nearest, DistanceToSegment(centre, field[e - 1], field[e]));
        }
}

float WallPosition(const tField& field, const sVector2& point)
{
    float along = 0;
    for (size_t e = 1; e < field.size(); ++e)
    {
        // The first edge that holds the point wins, so the point where the field closes is at 0,
        // not at the full length.
        if (PointOnSegment(field[e - 1], field[e], point))
            return along + Distance(field[e - 1], point);
        along += Distance(field[e - 1], field[e]);
    }
    // Off the wall: the nearest edge's point stands for it.
    float best = FLT_MAX, bestAlong = 0;
    along = 0;
    for (size_t e = 1; e < field.size(); ++e)
    {
        const float distance = DistanceToSegment(point, field[e - 1], field[e]);
        if (distance < best)
        {
            best = distance;
            // Capped at the edge's length, so the position never runs on past this edge.
            bestAlong = along + std::min(Distance(field[e - 1], point), Distance(field[e - 1], field[e]));
        }
        along += Distance(field[e - 1], field[e]);
    }
    return bestAlong;
}

float WallLength(const tField& field)
{
    float length = 0;
    for (size_t e = 1; e < field.size(); ++e)
        length += Distance(field[e - 1], field[e]);
    return length;
}

float WallDistance(const tField& field, const sVector2& a, const sVector2& b)
{
    const float length = WallLength(field);
    // The difference may be negative and fmod keeps the sign, hence the added lengths. On a wall
    // of 100, from 90 to 10: -80 + 200 = 120, which leaves 20 forward and 80 back.
    const float forward = std::fmod(WallPosition(field, b) - WallPosition(field, a) + 2 * length, length);
    return std::min(forward, length - forward);
}

sVector2 WallPointAt(const tField& field, float along)
{
    const float length = WallLength(field);
    if (field.size() < 2 || length <= 0)
        return field.empty() ? sVector2{} : field[0];
    // Brings any length, negative too, into one round: on a wall of 100, -30 becomes 70.
    along = std::fmod(std::fmod(along, length) + length, length);
    for (size_t e = 1; e < field.size(); ++e)
    {
        const float edge = Distance(field[e - 1], field[e]);
        if (along <= edge && edge > 0)
            return field[e - 1] + (field[e] - field[e - 1]) * (along / edge);
        along -= edge;
    }
    // Reached only when rounding leaves a little over after the last edge; this is the first point
    // again.
    return field.back();
}

// Here segment counts from 0 and names the edge's first point, so edge e of the other functions is
// segment e - 1.
void WalkAlongWall(const tField& field, sVector2& position, uint32_t& segment, float distance)
{
    while (distance > 0)
    {
        const sVector2 to = field[segment + 1];
        const float left = Distance(position, to);
        // A walk that ends exactly on a corner goes on below, so that segment already names the
        // next edge.
        if (left > distance)
        {
            position += (to - position) * (distance / left);
            return;
        }
        position = to;
        distance -= left;
        // The last point repeats the first, so five points make four edges and segment 3 is
        // followed by 0.
        segment = (segment + 1) % uint32_t(field.size() - 1);
    }
}

float Distance(const sVector2& a, const sVector2& b)
{
    const sVector2 d = a - b;
    return std::sqrt(Vec2Dot(d, d));
}

float DistanceToSegment(const sVector2& point, const sVector2& a, const sVector2& b)
{
    const sVector2 ab = b - a;
    const float length2 = Vec2Dot(ab, ab);
    // Both ends in one place: there is no direction to project on, and the division below would be
    // by zero.
    if (length2 <= 0)
        return Distance(point, a);
    // The share of the way from a to b, held to the segment so that a point beyond an end is
    // measured to that end.
    const float t = std::clamp(Vec2Dot(point - a, ab) / length2, 0.0f, 1.0f);
    return Distance(point, a + ab * t);
}

float DistanceToPolyline(const sVector2& point, const sVector2* points, size_t count)
{
    if (count == 1)
        return Distance(point, points[0]);
    float best = FLT_MAX;
    for (size_t i = 1; i < count; ++i)
        best = std::min(best, DistanceToSegment(point, points[i - 1], points[i]));
    return best;
}

bool InsideAny(const std::vector<sPointList>* zones, const sVector2& point)
{
    // A missing list counts as having no zones.
    if (!zones)
        return false;
    for (const sPointList& zone : *zones)
        if (zone.count >= 3 && PointInPolygon(point, zone.points, zone.count))
            return true;
    return false;
}
