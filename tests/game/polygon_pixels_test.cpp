// The row-by-row pixel marking gives exactly the pixels and counts of the point-by-point rule.

#include "framework/geometry.h"
#include "game/polygon_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using tPolygon = std::vector<sVector2>;

constexpr uint32_t kSide = 160;

// A picture whose alpha is 255 on a diagonal pattern, 0 or half elsewhere, colours all different.
std::vector<uint32_t> Picture()
{
    std::vector<uint32_t> texels(kSide * kSide);
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
        {
            const uint32_t alpha = (x + 2 * y) % 7 < 3 ? 0xFF : (x % 3 ? 0x00 : 0x80);
            texels[y * kSide + x] = alpha << 24 | (y * kSide + x) % 0xFFFFFF;
        }
    return texels;
}

struct sPolygonCase
{
    const char* name;
    tPolygon points;
};

// Closed as the capture passes them: the first point repeated at the end.
const std::vector<sPolygonCase>& Cases()
{
    static const std::vector<sPolygonCase> cases = {
        {"rectangle on pixel centres", {{10, 10}, {60, 10}, {60, 40}, {10, 40}, {10, 10}}},
        {"concave comb",
         {{5, 5},
          {150, 5},
          {150, 150},
          {120, 150},
          {120, 30},
          {90, 30},
          {90, 150},
          {60, 150},
          {60, 30},
          {30, 30},
          {30, 150},
          {5, 150},
          {5, 5}}},
        {"fractional corners",
         {{12.5f, 7.25f}, {140.75f, 20.5f}, {101.1f, 133.9f}, {33.3f, 99.99f}, {12.5f, 7.25f}}},
        {"steep and shallow edges", {{80, 2}, {81, 155}, {3, 79}, {157, 80}, {80, 2}}},
        {"a star crossing itself", {{80, 5}, {110, 150}, {5, 60}, {155, 60}, {50, 150}, {80, 5}}},
        {"edges through pixel centres at half slopes", {{20, 20}, {100, 60}, {20, 100}, {60, 60}, {20, 20}}},
        {"a line of zero area", {{10, 10}, {100, 100}, {10, 10}}},
        {"a step of the wall", {{0, 0}, {70, 0}, {70, 50}, {159, 50}, {159, 159}, {0, 159}, {0, 0}}},
    };
    return cases;
}

struct sMarked
{
    std::vector<uint32_t> texels;
    sPixelTally tally;
};

// Marks each polygon of the list in turn on one picture, with both methods.
template <typename Mark> sMarked MarkAll(const std::vector<tPolygon>& polygons, Mark mark)
{
    sMarked result{Picture(), {}};
    for (const tPolygon& polygon : polygons)
    {
        const sPixelBox box = PolygonPixelBox(polygon.data(), uint32_t(polygon.size()));
        uint32_t* bits = result.texels.data() + box.top * kSide + box.left;
        mark(bits, kSide, box, polygon.data(), uint32_t(polygon.size()), result.tally);
    }
    return result;
}

void ExpectSameMarking(const std::vector<tPolygon>& polygons, const std::string& name)
{
    const sMarked rows = MarkAll(polygons, MarkPolygonPixels);
    const sMarked points = MarkAll(polygons, MarkPolygonPixelsPointByPoint);
    EXPECT_EQ(rows.tally.target, points.tally.target) << name;
    EXPECT_EQ(rows.tally.free, points.tally.free) << name;
    EXPECT_TRUE(rows.texels == points.texels) << name;
}

TEST(PolygonPixels, RowByRowMarksExactlyWhatThePointTestMarks)
{
    for (const sPolygonCase& c : Cases())
        ExpectSameMarking({c.points}, c.name);
}

TEST(PolygonPixels, APolygonSharingItsBorderWithAnEarlierCaptureAgrees)
{
    // The field cut in two along a bent line; the right part is captured after the left one, and
    // the pixels of their common border are met twice.
    const tPolygon left = {{5, 5}, {70, 5}, {90.5f, 60}, {70, 154}, {5, 154}, {5, 5}};
    const tPolygon right = {{70, 5}, {154, 5}, {154, 154}, {70, 154}, {90.5f, 60}, {70, 5}};
    ExpectSameMarking({left, right}, "left then right");
    const sMarked both = MarkAll({left, right}, MarkPolygonPixels);
    const sMarked leftOnly = MarkAll({left}, MarkPolygonPixels);
    // The second capture finds its share of the border already opaque and counts it as target.
    EXPECT_GT(both.tally.target, leftOnly.tally.target);
}

TEST(PolygonPixels, TheFlashMaskAgreesToo)
{
    for (const sPolygonCase& c : Cases())
    {
        const sPixelBox box = PolygonPixelBox(c.points.data(), uint32_t(c.points.size()));
        std::vector<uint32_t> rows(kSide * kSide, 0x12345678), points(kSide * kSide, 0x12345678);
        const size_t corner = size_t(box.top) * kSide + box.left;
        PaintPolygonMask(rows.data() + corner, kSide, box, c.points.data(), uint32_t(c.points.size()));
        PaintPolygonMaskPointByPoint(points.data() + corner, kSide, box, c.points.data(),
                                     uint32_t(c.points.size()));
        EXPECT_TRUE(rows == points) << c.name;
    }
}

TEST(PolygonPixels, LeftAndTopEdgesBelongToTheRectangleRightAndBottomDoNot)
{
    const tPolygon rectangle = {{2, 2}, {6, 2}, {6, 5}, {2, 5}, {2, 2}};
    const sPixelBox box = PolygonPixelBox(rectangle.data(), 5);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 6);
    std::vector<uint32_t> texels(8 * 8, 0x00102030);
    texels[3 * 8 + 4] = 0xFF405060; // already opaque
    sPixelTally tally;
    MarkPolygonPixels(texels.data() + 2 * 8 + 2, 8, box, rectangle.data(), 5, tally);
    EXPECT_EQ(tally.target, 1u);
    EXPECT_EQ(tally.free, 11u); // x 2-5, y 2-4
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 5;
            EXPECT_EQ(texels[y * 8 + x] >> 24, inside ? 0xFFu : 0u) << x << "," << y;
        }
    EXPECT_EQ(texels[3 * 8 + 3] & 0xFFFFFF, 0x102030u) << "the colour stays";
}

} // namespace
