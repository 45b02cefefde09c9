/*
 * Checks the vector arithmetic the effects rely on against small hand-worked cases, such as the
 * 3-4-5 triangle.
 */
#include "effects/Vec2.h"

#include <gtest/gtest.h>

TEST(Vec2, LengthNormaliseAndLimitKeepTheirCache) {
    Vec2 v(3, 4);
    EXPECT_FLOAT_EQ(v.Length(), 5);
    EXPECT_FLOAT_EQ(v.GetCachedLengthSquared(), 25);
    v.Limit(10); // shorter than the limit: unchanged
    EXPECT_FLOAT_EQ(v.x, 3);
    // Keeps the direction: cutting length 5 to 2.5 halves both parts.
    v.Limit(2.5f);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, 2);
    v.Normalise();
    EXPECT_FLOAT_EQ(v.Length(), 1);
    Vec2 zero;
    zero.Normalise(); // no division by zero
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
}

TEST(Vec2, RotatesCounterClockwiseInItsAxesAndTurnsPerpendicular) {
    Vec2 v(1, 0);
    v.Rotate(90);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    // Maps (x, y) to (y, -x), a quarter turn opposite to Rotate(90).
    const Vec2 p = Vec2(2, 3).Perpendicular();
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -2);
    EXPECT_FLOAT_EQ(Vec2(1, 2).Dot(Vec2(3, 4)), 11);
    const Vec2 s = Vec2(1, 2).Scaled(Vec2(3, 4));
    EXPECT_EQ(s.x, 3);
    EXPECT_EQ(s.y, 8);
}
