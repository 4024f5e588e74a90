// The 2-D geometry of the field, the marker's line and the world map.
//
// Captures and movement rest on these exact comparisons (which tests are strict, which truncate to an
// integer, which allow an angle of tolerance), so each function is written for single-precision float
// arithmetic in a fixed order; the build keeps the compiler from fusing or reordering it. The game and
// the menu use these, never platform/math's plain vector helpers (Vec2Normalize and Vec2Length), which
// look alike but keep none of these rules.
#pragma once

#include "platform/math.h"

#include <cstdint>

// A point list: a heap array grown by reallocation (std::realloc) by its owner, who frees it with
// Clear. There is no destructor; owners call Clear before refilling a list and when they go.
struct sPointList
{
    sVector2* points = nullptr;
    uint32_t count = 0;

    void Clear();
};

// Even-odd test over the closed polygon (last point back to the first included). Of an axis-aligned
// rectangle the left and top edges are inside, the right and bottom edges outside.
bool PointInPolygon(const sVector2& p, const sVector2* points, uint32_t count);

// Shoelace area over points 0..count-1 with no closing term: callers pass the polygon with its first
// point repeated at the end.
float PolygonArea(const sVector2* points, uint32_t count);

// Segment ab against segment cd. Near-parallel pairs (|denominator| < 1) are decided on the truncated
// coordinates of a and c alone. `out`, when given, is written only on a hit.
bool SegmentsIntersect(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d, sVector2* out);

// Whether the segment comes within radius of centre (inclusive). A segment of zero length never hits.
bool SegmentHitsCircle(const sVector2& a, const sVector2& b, const sVector2& centre, float radius);

// Whether p lies strictly inside the circle.
bool PointInCircle(const sVector2& p, const sVector2& centre, float radius);

// p equal to an end, or inside the closed box of ab and in the direction of ab from a.
bool PointOnSegment(const sVector2& a, const sVector2& b, const sVector2& p);

// Whether ab and cd point the same way, within about 0.08 degrees.
bool SameDirection(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d);

// v of unit length with each component clamped to -1..1; a (near-)zero vector gives (0, 0).
sVector2* NormalizeClamped(sVector2* out, const sVector2& v);

// The low bound is applied first, so with low > high the result is high.
float Clamp(float value, float low, float high);
