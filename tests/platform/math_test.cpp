/*
 * Checks the arithmetic, length, dot product and normalising of a two-component vector against
 * small values worked out by hand, such as the 3-4-5 triangle.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

TEST(Vector2, ArithmeticLengthAndDot)
{
    const sVector2 a{3, 4}, b{1, -2};
    EXPECT_EQ(a + b, (sVector2{4, 2}));
    EXPECT_EQ(a - b, (sVector2{2, 6}));
    EXPECT_EQ(-b, (sVector2{-1, 2}));
    EXPECT_EQ(a * 2.0f, (sVector2{6, 8}));
    EXPECT_EQ(0.5f * a, (sVector2{1.5f, 2}));
    EXPECT_FLOAT_EQ(Vec2Length(a), 5);
    EXPECT_FLOAT_EQ(Vec2Dot(a, b), -5);
}

TEST(Vector2, NormalizeGivesUnitLengthAndZeroForNoLength)
{
    const sVector2 unit = Vec2Normalize({3, 4});
    EXPECT_FLOAT_EQ(unit.x, 0.6f);
    EXPECT_FLOAT_EQ(unit.y, 0.8f);
    // Dividing zero by a zero length would give NaN, which compares unequal even to itself, so
    // this input needs its own result.
    EXPECT_EQ(Vec2Normalize({0, 0}), (sVector2{0, 0}));
}
