#pragma once
// The pixels a captured polygon covers, by the same even-odd rule as PointInPolygon: pixel (x, y)
// belongs to the polygon when its integer point (x, y) is inside, with the same float arithmetic and
// the same strictness at edges. A capture marks them in the level picture and paints them into the
// flash picture.
//
// Row by row: the crossings of the row with the polygon's edges are computed with PointInPolygon's
// own formula, sorted, and the runs between them filled, so a capture costs a few operations per
// pixel instead of a test against every polygon point per pixel. The point-by-point versions are the
// plain rule, kept as the reference the row-by-row ones are checked and measured against.

#include "platform/math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A rectangle of pixels; right and bottom excluded.
struct sPixelBox
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Pixels a marking found opaque already (target) and not (free).
struct sPixelTally
{
    uint32_t target = 0;
    uint32_t free = 0;
};

// From the truncated coordinates of the points: the smallest to the largest, which is excluded.
sPixelBox PolygonPixelBox(const sVector2* points, uint32_t count);

// Where row y crosses the polygon's edges, sorted: for each crossing the first whole x that is not
// left of it (a pixel x is left of a crossing at c exactly when x < ceil(c)).
void RowCrossings(const sVector2* points, uint32_t count, float y, std::vector<int32_t>& crossings);

// Calls fill(y, x0, x1) for each run x0 <= x < x1 of row y in `box` whose pixels lie inside.
template <typename F>
void ForEachInsideRun(const sPixelBox& box, const sVector2* points, uint32_t count, F&& fill)
{
    std::vector<int32_t> crossings;
    for (int32_t y = box.top; y < box.bottom; ++y)
    {
        RowCrossings(points, count, float(y), crossings);
        // Left of every crossing a pixel is crossed m times, between the k-th and the next m - k
        // times; it is inside when that is odd.
        const size_t m = crossings.size();
        for (size_t k = 0; k < m; ++k)
        {
            if ((m - k) % 2 == 0)
                continue;
            const int32_t from = k == 0 ? box.left : std::max(crossings[k - 1], box.left);
            const int32_t to = std::min(crossings[k], box.right);
            if (from < to)
                fill(y, from, to);
        }
    }
}

// `bits` is the box's top-left texel (0xAARRGGBB), rows `pitch` words apart.
// Makes the inside pixels opaque (their colour kept) and counts them as they were.
void MarkPolygonPixels(uint32_t* bits, uint32_t pitch, const sPixelBox& box, const sVector2* points,
                       uint32_t count, sPixelTally& tally);
// Opaque white inside, clear black outside, over the whole box.
void PaintPolygonMask(uint32_t* bits, uint32_t pitch, const sPixelBox& box, const sVector2* points,
                      uint32_t count);

void MarkPolygonPixelsPointByPoint(uint32_t* bits, uint32_t pitch, const sPixelBox& box,
                                   const sVector2* points, uint32_t count, sPixelTally& tally);
void PaintPolygonMaskPointByPoint(uint32_t* bits, uint32_t pitch, const sPixelBox& box,
                                  const sVector2* points, uint32_t count);
