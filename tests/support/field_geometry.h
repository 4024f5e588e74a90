// The geometry of the field as a player reads it off the screen: the four ways the marker runs, where
// a straight run from a point meets the wall, the edge a wall point lies on, distances along the wall
// and to a line. The field is closed (its last point repeats the first); edge e joins points e - 1
// and e, as in the game.
#pragma once

#include "framework/geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using tField = std::vector<sVector2>;

// The marker's four ways: 0 up, 1 right, 2 down, 3 left.
constexpr int kWayCount = 4;
sVector2 WayStep(int way);
int OppositeWay(int way);
// The way from a to b, which lie on one line across or up (up when they are the same point).
int WayBetween(const sVector2& a, const sVector2& b);

// The first edge the point lies on; 0 for none.
uint32_t WallEdgeAt(const tField& field, const sVector2& point);
// Where a run from `from` (inside the field or on its wall) the given way first meets the wall, not
// counting the wall `from` stands on; false when it meets none.
bool RunToWall(const tField& field, const sVector2& from, int way, sVector2& hit, uint32_t& edge);
// Whether the segment crosses or touches the wall anywhere but at its ends (the ends may lie on it).
bool CrossesWall(const tField& field, const sVector2& a, const sVector2& b);
// Whether the point lies within `distance` of the wall.
bool NearWall(const tField& field, const sVector2& point, float distance);

// How far each point of the screen lies from the wall, on a grid of 4 px squares: for the many
// questions a forecast asks of one field.
class cWallDistances
{
  public:
    void Build(const tField& field);
    // The distance from the square's centre; a point off the screen counts as on the wall.
    float At(const sVector2& point) const
    {
        const int column = int(point.x) / kSquare, row = int(point.y) / kSquare;
        if (point.x < 0 || point.y < 0 || column >= kColumns || row >= kRows || distances.empty())
            return 0;
        return distances[size_t(row) * kColumns + size_t(column)];
    }

  private:
    static constexpr int kSquare = 4, kColumns = 1024 / kSquare, kRows = 768 / kSquare;
    std::vector<float> distances;
};

// Lengths along the wall: from the field's first point to a point of the wall, going forwards; the
// whole way round; and the shorter way between two wall points.
float WallPosition(const tField& field, const sVector2& point);
float WallLength(const tField& field);
float WallDistance(const tField& field, const sVector2& a, const sVector2& b);
// The wall point `along` from the field's first point, going forwards.
sVector2 WallPointAt(const tField& field, float along);
// A walk along the wall in the field's order, as a trooper walks: `distance` on from `position` on the
// edge from field point `segment` to the next, round the corners; both are moved on.
void WalkAlongWall(const tField& field, sVector2& position, uint32_t& segment, float distance);

float Distance(const sVector2& a, const sVector2& b);
float DistanceToSegment(const sVector2& point, const sVector2& a, const sVector2& b);
float DistanceToPolyline(const sVector2& point, const sVector2* points, size_t count);

// Whether the point lies inside any polygon of a zone list.
bool InsideAny(const std::vector<sPointList>* zones, const sVector2& point);
