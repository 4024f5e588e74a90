/*
 * Answers hit and containment questions about points, segments, circles and polygons.
 * SegmentsIntersect solves for the crossing point and hands near-parallel pairs to a separate
 * overlap test, while PointOnSegment checks the bounding box and leaves the angle to
 * SameDirection, which compares two vectors from NormalizeClamped. Apart from Clear, the functions
 * keep no state and write only through an output pointer.
 */
#include "framework/geometry.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{

// Closed at both ends; a not-a-number value fails the comparisons and is never within.
bool Within(float value, float low, float high) { return low <= value && value <= high; }

// Whether two coordinates fall on the same whole number when truncated toward zero.
bool SameInteger(float a, float b) { return std::trunc(a) == std::trunc(b); }

// The parallel case: both segments taken as lying on one vertical or one horizontal line.
bool ParallelSegmentsOverlap(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d)
{
    const float minAbX = std::fmin(a.x, b.x), maxAbX = std::fmax(a.x, b.x);
    const float minAbY = std::fmin(a.y, b.y), maxAbY = std::fmax(a.y, b.y);
    // When a.x and c.x truncate alike, y alone decides and the horizontal test is not reached.
    // Truncation makes 5.1 and 5.9 equal, but 5.9 and 6.0 different.
    if (SameInteger(a.x, c.x))
        return Within(std::fmin(c.y, d.y), minAbY, maxAbY) || Within(std::fmax(c.y, d.y), minAbY, maxAbY);
    if (SameInteger(a.y, c.y))
        return Within(std::fmin(c.x, d.x), minAbX, maxAbX) || Within(std::fmax(c.x, d.x), minAbX, maxAbX);
    return false;
}

} // namespace

void sPointList::Clear()
{
    std::free(points);
    points = nullptr;
    count = 0;
}

bool PointInPolygon(const sVector2& p, const sVector2* points, uint32_t count)
{
    bool inside = false;
    // j trails i and starts at the last point, which supplies the closing edge. With count 0 it
    // wraps, but the body never runs and the answer is false.
    for (uint32_t i = 0, j = count - 1; i < count; j = i++)
    {
        const sVector2& pi = points[i];
        const sVector2& pj = points[j];
        // Only edges whose ends lie on different sides of p.y count, so horizontal ones are
        // skipped and the division below never has a zero divisor. In a square from 0 to 10, point
        // (5, 5) has one crossing to its right, at x = 10, and is inside.
        if ((p.y < pi.y) != (p.y < pj.y))
        {
            const float x = pi.x + (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

float PolygonArea(const sVector2* points, uint32_t count)
{
    float sum = 0;
    // Written as i + 1 < count because count - 1 would wrap for an empty list.
    for (uint32_t i = 0; i + 1 < count; ++i)
        sum += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
    return std::fabs(sum * 0.5f);
}

bool SegmentsIntersect(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d, sVector2* out)
{
    const sVector2 r = b - a, s = d - c, q = c - a;
    const float denom = r.y * s.x - r.x * s.y;
    // A denominator that truncates to a non-zero integer; a not-a-number one takes this branch too
    // and fails the range tests.
    if (!(std::fabs(denom) < 1.0f))
    {
        // u and v are the positions along ab and cd, 0 at the first end and 1 at the second. For
        // (0,0)-(4,4) against (0,4)-(4,0) the denominator is 32 and both are 16 / 32 = 0.5, so the
        // hit is at (2, 2).
        const float u = (s.x * q.y - s.y * q.x) / denom;
        const float v = (r.x * q.y - r.y * q.x) / denom;
        const bool hit = Within(u, 0, 1) && Within(v, 0, 1);
        if (hit && out)
            *out = {a.x + u * r.x, a.y + u * r.y};
        return hit;
    }
    const bool hit = ParallelSegmentsOverlap(a, b, c, d);
    if (hit && out)
        *out = c == a || c == b ? c : d;
    return hit;
}

bool SegmentHitsCircle(const sVector2& a, const sVector2& b, const sVector2& centre, float radius)
{
    const sVector2 r = b - a;
    // For a segment of zero length this is 0 / 0; the not-a-number passes both clamps and fails
    // the final comparison.
    float t = Vec2Dot(centre - a, r) / Vec2Dot(r, r);
    if (t < 0)
        t = 0;
    if (t > 1)
        t = 1;
    const sVector2 nearest = {a.x + r.x * t, a.y + r.y * t};
    const sVector2 offset = centre - nearest;
    return Vec2Dot(offset, offset) <= radius * radius;
}

bool PointInCircle(const sVector2& p, const sVector2& centre, float radius)
{
    const sVector2 offset = p - centre;
    return std::sqrt(Vec2Dot(offset, offset)) < radius;
}

bool PointOnSegment(const sVector2& a, const sVector2& b, const sVector2& p)
{
    if (p == a || p == b)
        return true;
    const bool inBox = Within(p.x, std::fmin(a.x, b.x), std::fmax(a.x, b.x)) &&
                       Within(p.y, std::fmin(a.y, b.y), std::fmax(a.y, b.y));
    return inBox && SameDirection(a, b, a, p);
}

bool SameDirection(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d)
{
    sVector2 u, w;
    NormalizeClamped(&u, b - a);
    NormalizeClamped(&w, d - c);
    // A segment without length normalizes to (0, 0), so the product is 0 and the answer false.
    return Vec2Dot(u, w) > 0.999999f;
}

sVector2* NormalizeClamped(sVector2* out, const sVector2& v)
{
    const float squared = Vec2Dot(v, v);
    // The negated comparison also sends a not-a-number length here.
    if (!(squared > FLT_MIN))
    {
        *out = {0, 0};
        return out;
    }
    const float length = std::sqrt(squared);
    *out = {Clamp(v.x / length, -1, 1), Clamp(v.y / length, -1, 1)};
    return out;
}

float Clamp(float value, float low, float high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}
