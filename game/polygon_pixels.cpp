/*
 * Finds the pixels inside a polygon and either makes them opaque, tallying which already were, or
 * paints them white on a cleared mask. The run versions get spans of a row from ForEachInsideRun,
 * while the point-by-point versions test each pixel of the box with PointInPolygon. RowCrossings
 * computes the sorted columns where edges cut a row. The buffer's first texel is the box's top
 * left pixel, and the loops here leave out the right column and bottom row.
 */
#include "game/polygon_pixels.h"

#include "framework/geometry.h"

#include <climits>
#include <cmath>

namespace
{

constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Far enough beyond any box that a run clipped to it is the same.
constexpr float kFarPixel = float(INT_MAX / 2);

int32_t FirstPixelNotLeftOf(float crossing)
{
    // Rounding up gives the first whole column at or right of the crossing: 3.2 gives 4, and 3.0
    // stays 3. The clamp comes before the cast because converting a float outside the range of
    // int32_t is undefined.
    return int32_t(std::ceil(std::fmax(-kFarPixel, std::fmin(crossing, kFarPixel))));
}

// Row y of the box, indexed by x - box.left.
uint32_t* Row(uint32_t* bits, uint32_t pitch, const sPixelBox& box, int32_t y)
{
    // The pitch counts texels, not bytes: with top 10 and pitch 64, row 12 starts at 2 * 64 = 128.
    // y must not lie above the box, or the cast makes a negative difference huge.
    return bits + size_t(y - box.top) * pitch;
}

// Makes a run of pixels opaque; how many were already.
uint32_t MarkRun(uint32_t* run, uint32_t length)
{
    // Blocks of a fixed size, which the compiler turns into vector operations, then the rest.
    constexpr uint32_t kBlock = 16;
    uint32_t opaque = 0, x = 0;
    for (; x + kBlock <= length; x += kBlock)
    {
        uint32_t* block = run + x;
        for (uint32_t k = 0; k < kBlock; ++k)
        {
            // The count needs the alpha from before the write; a pixel marked twice counts as
            // opaque the second time.
            const uint32_t texel = block[k];
            opaque += (texel >> 24) == 0xFF;
            block[k] = texel | kOpaque;
        }
    }
    for (; x < length; ++x)
    {
        const uint32_t texel = run[x];
        opaque += (texel >> 24) == 0xFF;
        run[x] = texel | kOpaque;
    }
    return opaque;
}

void Mark(uint32_t& texel, sPixelTally& tally)
{
    if ((texel >> 24) == 0xFF)
        ++tally.target;
    else
        ++tally.free;
    texel |= kOpaque;
}

} // namespace

sPixelBox PolygonPixelBox(const sVector2* points, uint32_t count)
{
    if (count == 0)
        return {};
    // Inverted limits, so the first point replaces all four.
    sPixelBox box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t x = int32_t(points[i].x), y = int32_t(points[i].y);
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

void RowCrossings(const sVector2* points, uint32_t count, float y, std::vector<int32_t>& crossings)
{
    crossings.clear();
    // PointInPolygon's loop and formula, term for term, so every crossing lands where its test does.
    for (uint32_t i = 0, j = count - 1; i < count; j = i++)
    {
        const sVector2& pi = points[i];
        const sVector2& pj = points[j];
        // A corner at y = 5 between edges 0 to 5 and 5 to 10 is counted once, by the second edge.
        // Horizontal edges never pass, which keeps the divisor below from being zero.
        if ((y < pi.y) != (y < pj.y))
        {
            const float x = pi.x + (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y);
            crossings.push_back(FirstPixelNotLeftOf(x));
        }
    }
    std::sort(crossings.begin(), crossings.end());
}

void MarkPolygonPixels(uint32_t* bits, uint32_t pitch, const sPixelBox& box, const sVector2* points,
                       uint32_t count, sPixelTally& tally)
{
    ForEachInsideRun(box, points, count,
                     [&](int32_t y, int32_t from, int32_t to)
                     {
                         uint32_t* run = Row(bits, pitch, box, y) + (from - box.left);
                         const uint32_t length = uint32_t(to - from);
                         // The count splits the run: 35 pixels with 5 already opaque add 5 to
                         // target and 30 to free.
                         const uint32_t opaque = MarkRun(run, length);
                         tally.target += opaque;
                         tally.free += length - opaque;
                     });
}

void PaintPolygonMask(uint32_t* bits, uint32_t pitch, const sPixelBox& box, const sVector2* points,
                      uint32_t count)
{
    // The whole box is cleared first, since the runs write only the inside pixels.
    for (int32_t y = box.top; y < box.bottom; ++y)
    {
        uint32_t* row = Row(bits, pitch, box, y);
        std::fill(row, row + (box.right - box.left), 0u);
    }
    ForEachInsideRun(box, points, count,
                     [&](int32_t y, int32_t from, int32_t to)
                     {
                         uint32_t* row = Row(bits, pitch, box, y);
                         std::fill(row + (from - box.left), row + (to - box.left), kWhite);
                     });
}

void MarkPolygonPixelsPointByPoint(uint32_t* bits, uint32_t pitch, const sPixelBox& box,
                                   const sVector2* points, uint32_t count, sPixelTally& tally)
{
    for (int32_t y = box.top; y < box.bottom; ++y)
    {
        uint32_t* row = Row(bits, pitch, box, y);
        for (int32_t x = box.left; x < box.right; ++x)
            if (PointInPolygon({float(x), float(y)}, points, count))
                Mark(row[x - box.left], tally);
    }
}

void PaintPolygonMaskPointByPoint(uint32_t* bits, uint32_t pitch, const sPixelBox& box,
                                  const sVector2* points, uint32_t count)
{
    for (int32_t y = box.top; y < box.bottom; ++y)
    {
        uint32_t* row = Row(bits, pitch, box, y);
        for (int32_t x = box.left; x < box.right; ++x)
            row[x - box.left] = PointInPolygon({float(x), float(y)}, points, count) ? kWhite : 0;
    }
}
