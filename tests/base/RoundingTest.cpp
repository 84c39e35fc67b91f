/*
 * Checks the four float-to-int conversions on ties, negative values and the edges of the int
 * range. Whatever does not fit, NaN included, must give INT_MIN.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "base/math/Rounding.hpp"

namespace brv {
namespace {

TEST(Rounding, FloatToIntTable) {
    struct Case {
        float v;
        int halfEven, trunc, ceil, floor;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 0.49999997 is the largest float below one half: rounding by adding 0.5 in float would reach
    // 1, but the right answer is 0.
    const Case cases[] = {
        {2.5f, 2, 2, 3, 2},
        {3.5f, 4, 3, 4, 3},
        {-2.5f, -2, -2, -2, -3},
        {-1.7f, -2, -1, -1, -2},
        {0.49999997f, 0, 0, 1, 0},
        {11.25f, 11, 11, 12, 11},
        {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520},  // largest below 2^31
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},  // out of range: the indefinite integer
        {-inf, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {nan, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.v), c.halfEven) << c.v;
        EXPECT_EQ(truncToInt(c.v), c.trunc) << c.v;
        EXPECT_EQ(ceilToInt(c.v), c.ceil) << c.v;
        EXPECT_EQ(floorToInt(c.v), c.floor) << c.v;
    }
}

TEST(Rounding, DoublesRoundTheirOwnValue) {
    // 0.8f is a little above 0.8, so 2.5 times it in double precision rounds up.
    EXPECT_EQ(roundHalfEven(2.5 * static_cast<double>(0.8f)), 2);
    // Both are exact ties and go to the even neighbour, one up and one down.
    EXPECT_EQ(roundHalfEven(37.5), 38);
    EXPECT_EQ(roundHalfEven(52.5), 52);
    // Cutting the fraction stays within int, while ceil reaches 2147483648, one too many.
    EXPECT_EQ(truncToInt(2147483647.9), 2147483647);
    EXPECT_EQ(ceilToInt(2147483647.5), INT_MIN);
}

}  // namespace
}  // namespace brv
