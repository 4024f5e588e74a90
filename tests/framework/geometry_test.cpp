// The geometry's edge cases: the strict and inclusive boundaries, the missing closing term of the
// area and the truncated parallel rule of the segment test, which captures and movement rely on.
#include "framework/geometry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

const std::vector<sVector2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

} // namespace

TEST(Geometry, PointInPolygonOwnsLeftAndTopEdges)
{
    const struct
    {
        sVector2 p;
        bool inside;
    } cases[] = {
        {{0, 0}, true},      {{5, 0}, true},      {{0, 5}, true},        {{5, 5}, true},
        {{9.999f, 9.999f}, true},                 {{10, 5}, false},      {{5, 10}, false},
        {{-0.001f, 5}, false},                    {{10, 10}, false},     {{20, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInPolygon(c.p, kSquare.data(), 4), c.inside) << c.p.x << ", " << c.p.y;

    // A slanted edge, x = 10 - y: a point on it does not invert, one just left of it does.
    const std::vector<sVector2> triangle = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(PointInPolygon({6, 3}, triangle.data(), 3));
    EXPECT_FALSE(PointInPolygon({7, 3}, triangle.data(), 3));
    EXPECT_TRUE(PointInPolygon({6.99f, 3}, triangle.data(), 3));
    EXPECT_FALSE(PointInPolygon({3, 8}, triangle.data(), 3));

    // A repeated closing point adds an empty edge and changes nothing.
    std::vector<sVector2> closed = kSquare;
    closed.push_back(kSquare[0]);
    EXPECT_TRUE(PointInPolygon({5, 0}, closed.data(), 5));
    EXPECT_FALSE(PointInPolygon({10, 5}, closed.data(), 5));
    EXPECT_FALSE(PointInPolygon({0, 0}, nullptr, 0));
}

TEST(Geometry, PolygonAreaHasNoClosingTerm)
{
    const std::vector<sVector2> triangle = {{0, 0}, {4, 0}, {4, 3}, {0, 0}};
    const std::vector<sVector2> open = {{1, 1}, {11, 1}, {11, 11}, {1, 11}};
    std::vector<sVector2> closed = open;
    closed.push_back(open[0]);
    std::vector<sVector2> backwards(closed.rbegin(), closed.rend());
    EXPECT_FLOAT_EQ(PolygonArea(triangle.data(), 4), 6);
    EXPECT_FLOAT_EQ(PolygonArea(open.data(), 4), 105);
    EXPECT_FLOAT_EQ(PolygonArea(closed.data(), 5), 100);
    EXPECT_FLOAT_EQ(PolygonArea(backwards.data(), 5), 100);
    EXPECT_EQ(PolygonArea(open.data(), 1), 0);
    EXPECT_EQ(PolygonArea(nullptr, 0), 0);
}

TEST(Geometry, SegmentsIntersect)
{
    const struct
    {
        const char* what;
        sVector2 a, b, c, d;
        bool hit;
        sVector2 out;
    } cases[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        // The four bounds are inclusive: u = 1 with v = 0, u = 0 with v = 1/2, u = 1/2 with v = 1.
        {"touching at an end", {0, 0}, {10, 0}, {10, 0}, {10, 5}, true, {10, 0}},
        {"crossing at a", {0, 0}, {10, 0}, {0, -5}, {0, 5}, true, {0, 0}},
        {"cd ending on ab", {0, -5}, {0, 5}, {-5, 0}, {0, 0}, true, {0, 0}},
        // |denom| = 1 truncates to 1: crossing lines. 0.6 truncates to 0: the parallel rule, which
        // finds cd's y range [-0.5, 0.5] outside ab's [0, 0].
        {"denominator of exactly 1", {0, 0}, {1, 0}, {0.5f, -0.5f}, {0.5f, 0.5f}, true, {0.5f, 0}},
        {"denominator of -0.6", {0, 0}, {0.6f, 0}, {0.3f, -0.5f}, {0.3f, 0.5f}, false, {}},
        {"apart", {0, 0}, {10, 0}, {0, 5}, {10, 6}, false, {}},
        {"crossing lines beyond the segment", {0, 0}, {10, 0}, {20, -5}, {20, 5}, false, {}},
        {"collinear vertical, out is d", {5, 0}, {5, 10}, {5, 3}, {5, 20}, true, {5, 20}},
        {"collinear vertical, c at an end of ab", {5, 0}, {5, 10}, {5, 10}, {5, 20}, true, {5, 10}},
        {"collinear vertical, c at a, only cd's top in ab", {5, 0}, {5, 10}, {5, 0}, {5, -5}, true, {5, 0}},
        {"collinear vertical, only cd's top in ab", {5, 0}, {5, 10}, {5, -5}, {5, 3}, true, {5, 3}},
        {"collinear vertical, ab upwards", {5, 10}, {5, 0}, {5, 3}, {5, 20}, true, {5, 20}},
        {"cd covers ab on both sides", {5, 3}, {5, 4}, {5, 0}, {5, 10}, false, {}},
        {"collinear horizontal", {0, 2}, {10, 2}, {8, 2}, {30, 2}, true, {30, 2}},
        {"collinear horizontal, only cd's left in ab", {0, 2}, {10, 2}, {-5, 2}, {3, 2}, true, {3, 2}},
        {"collinear horizontal, ab leftwards", {10, 2}, {0, 2}, {8, 2}, {30, 2}, true, {30, 2}},
        {"collinear horizontal, cd leftwards", {0, 2}, {10, 2}, {30, 2}, {8, 2}, true, {8, 2}},
        {"parallel, apart", {0, 0}, {10, 0}, {3, 5}, {8, 5}, false, {}},
        // |denom| < 1: decided on the truncated coordinates of a and c, not on the real directions
        // nor on b and d.
        {"short segments, parallel rule", {0, 0}, {0.5f, 0.5f}, {0, 0.4f}, {0.4f, 0}, true, {0.4f, 0}},
        {"same truncated x, apart in y", {5.9f, 0}, {5.9f, 10}, {5.1f, 20}, {5.1f, 30}, false, {}},
        {"same truncated x, b and d past it", {5.5f, 0}, {5.55f, 10}, {5.98f, 5}, {6.02f, 15}, true,
         {6.02f, 15}},
        {"same truncated x, b on the next", {5.9f, 0}, {6.1f, 10}, {5.5f, 5}, {5.7f, 15}, true, {5.7f, 15}},
        {"same truncated y, b and d past it", {0, 5.5f}, {10, 5.55f}, {5, 5.98f}, {15, 6.02f}, true,
         {15, 6.02f}},
        {"same truncated y, b on the next", {0, 5.9f}, {10, 6.1f}, {5, 5.5f}, {15, 5.7f}, true, {15, 5.7f}},
        // Truncation, not rounding (5.9 and 5.1) nor a floor (-0.5 and 0.3).
        {"truncation, not rounding", {5.9f, 0}, {5.9f, 10}, {5.1f, 5}, {5.1f, 15}, true, {5.1f, 15}},
        {"truncation toward zero", {-0.5f, 0}, {-0.5f, 10}, {0.3f, 5}, {0.3f, 15}, true, {0.3f, 15}},
        // The vertical rule decides alone: its y ranges miss, though the horizontal rule would hit.
        {"vertical rule decides alone", {0, 2}, {10, 2.04f}, {0.5f, 2.5f}, {10.5f, 2.54f}, false, {}},
    };
    for (const auto& c : cases)
    {
        sVector2 out = {-1, -1};
        EXPECT_EQ(SegmentsIntersect(c.a, c.b, c.c, c.d, &out), c.hit) << c.what;
        const sVector2 expected = c.hit ? c.out : sVector2{-1, -1}; // untouched without a hit
        EXPECT_FLOAT_EQ(out.x, expected.x) << c.what;
        EXPECT_FLOAT_EQ(out.y, expected.y) << c.what;
        EXPECT_EQ(SegmentsIntersect(c.a, c.b, c.c, c.d, nullptr), c.hit) << c.what;
    }
}

TEST(Geometry, CircleBoundaries)
{
    // At exactly the radius: inside for the segment test, outside for the point test.
    EXPECT_TRUE(SegmentHitsCircle({0, 0}, {10, 0}, {5, 3}, 3));
    EXPECT_FALSE(SegmentHitsCircle({0, 0}, {10, 0}, {5, 3.01f}, 3));
    EXPECT_TRUE(SegmentHitsCircle({0, 0}, {10, 0}, {13, 0}, 3)); // nearest point clamped to b
    EXPECT_FALSE(SegmentHitsCircle({0, 0}, {10, 0}, {13.5f, 0}, 3));
    EXPECT_FALSE(SegmentHitsCircle({0, 0}, {10, 0}, {-3.5f, 0}, 3)); // and to a
    EXPECT_FALSE(SegmentHitsCircle({4, 4}, {4, 4}, {4, 4}, 10)); // zero length: 0/0 is no hit
    EXPECT_FALSE(PointInCircle({3, 4}, {0, 0}, 5));
    EXPECT_TRUE(PointInCircle({3, 3.99f}, {0, 0}, 5));
}

TEST(Geometry, DirectionsAndPointsOnSegments)
{
    EXPECT_TRUE(PointOnSegment({0, 0}, {10, 10}, {5, 5}));
    EXPECT_TRUE(PointOnSegment({0, 0}, {10, 0}, {10, 0}));
    EXPECT_TRUE(PointOnSegment({0, 0}, {10, 10}, {0, 0})); // p = a: no direction, still on it
    // p = b on a segment too short to have a direction.
    EXPECT_TRUE(PointOnSegment({0, 0}, {1e-20f, 0}, {1e-20f, 0}));
    // The box is closed: a flat segment's box has no height, an upright one's no width.
    EXPECT_TRUE(PointOnSegment({0, 0}, {10, 0}, {5, 0}));
    EXPECT_TRUE(PointOnSegment({0, 10}, {0, 0}, {0, 5}));
    EXPECT_FALSE(PointOnSegment({0, 0}, {10, 0}, {5, 0.0001f})); // outside the zero-height box
    EXPECT_FALSE(PointOnSegment({0, 0}, {10, 10}, {11, 11}));
    // The tolerance is an angle: 1 px off the line passes 1000 px away, not 10 px away.
    EXPECT_TRUE(PointOnSegment({0, 0}, {1000, 1000}, {900, 901}));
    EXPECT_FALSE(PointOnSegment({0, 0}, {1000, 1000}, {9, 10}));

    EXPECT_TRUE(SameDirection({0, 0}, {1, 0}, {5, 5}, {100, 5}));
    EXPECT_FALSE(SameDirection({0, 0}, {1, 0}, {100, 5}, {5, 5}));
    // About 0.069 degrees apart passes, 0.115 does not; (7, 0.01) gives a dot of exactly
    // 0.999999f, which the strict test refuses.
    EXPECT_TRUE(SameDirection({0, 0}, {1, 0}, {0, 0}, {1000, 1.2f}));
    EXPECT_FALSE(SameDirection({0, 0}, {1, 0}, {0, 0}, {1000, 2}));
    EXPECT_FALSE(SameDirection({0, 0}, {1, 0}, {0, 0}, {7, 0.01f}));
    EXPECT_FALSE(SameDirection({0, 0}, {0, 0}, {0, 0}, {0, 0}));

    sVector2 out;
    EXPECT_EQ(NormalizeClamped(&out, {3, -4}), &out);
    EXPECT_FLOAT_EQ(out.x, 0.6f);
    EXPECT_FLOAT_EQ(out.y, -0.8f);
    NormalizeClamped(&out, {0, 0});
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    NormalizeClamped(&out, {1e-20f, 0}); // squared length below the smallest normal float
    EXPECT_EQ(out.x, 0);
    NormalizeClamped(&out, {std::ldexp(1.0f, -63), 0}); // squared length exactly that float: not above it
    EXPECT_EQ(out.x, 0);
    NormalizeClamped(&out, {1e-18f, 0});
    EXPECT_EQ(out.x, 1);

    EXPECT_EQ(Clamp(5, 3, 1), 1);
    EXPECT_EQ(Clamp(-2, 0, 4), 0);
    EXPECT_EQ(Clamp(2, 0, 4), 2);
}

TEST(Geometry, PointListClearFreesAndEmpties)
{
    sPointList list;
    EXPECT_EQ(list.points, nullptr);
    EXPECT_EQ(list.count, 0u);
    list.points = static_cast<sVector2*>(std::realloc(nullptr, 3 * sizeof(sVector2)));
    list.count = 3;
    list.Clear();
    EXPECT_EQ(list.points, nullptr);
    EXPECT_EQ(list.count, 0u);
}
