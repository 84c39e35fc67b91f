/*
 * Checks the curve, easing and segment helpers against values worked out independently of them.
 * The Bezier tests compare with a Bernstein form written here, the easing tests with end points,
 * midpoints and closed-form values, and the segment test with a table of hand-placed cases. Tables
 * are run in a loop, and each failure prints the name or index of its case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec3.hpp>

#include "base/math/Bezier.hpp"
#include "base/math/EaseUtil.hpp"
#include "base/math/Easings.hpp"
#include "base/math/SegmentIntersetctUtil.hpp"

namespace brv {
namespace {

// The cubic with control points a, b, c, d in Bernstein form, as an independent reference.
glm::vec3 bernstein(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
    float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

void expectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Bezier, FollowsItsControlPointsAndNoticesMovedOnes) {
    // The two handles are offsets from their end points, so the cubic's inner control points are
    // start + startHandle = (1, 3, 2) and end + endHandle = (4, 1, 2).
    glm::vec3 start(1, 0, 2), startHandle(0, 3, 0), endHandle(-2, 1, 0), end(6, 0, 2);
    Bezier curve(start, startHandle, endHandle, end);
    expectNear(curve.GetPointAtTime(0.0f), start);
    expectNear(curve.GetPointAtTime(1.0f), end);
    for (float t : {0.25f, 0.5f, 0.8f})
        expectNear(curve.GetPointAtTime(t),
                   bernstein(start, start + startHandle, end + endHandle, end, t));

    // The field is written directly, with no call to tell the curve. The next GetPointAtTime must
    // notice the change, and b2 must then hold the new p2.
    curve.p2 = glm::vec3(0, -4, 5);
    expectNear(curve.GetPointAtTime(0.5f),
               bernstein(start, start + startHandle, end + curve.p2, end, 0.5f));
    EXPECT_EQ(curve.b2, curve.p2);
}

TEST(Bezier, AllZeroPointsNeedNoCoefficients) {
    Bezier curve(glm::vec3(0), glm::vec3(0), glm::vec3(0), glm::vec3(0));
    // The time 2 lies past the end of the curve and must still give zero.
    for (float t : {0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(curve.GetPointAtTime(t), glm::vec3(0));
    EXPECT_EQ(curve.Ax, 0.0f);
    EXPECT_EQ(curve.Cz, 0.0f);
}

TEST(EaseUtil, CurvesRunFromBeginToBeginPlusChange) {
    using Fn = float (*)(float, float, float, float);
    struct Case {
        const char* name;
        Fn fn;
        float atHalf;  // fraction of the change reached at t = d / 2
    };
    const Case cases[] = {
        {"CubicEaseout", EaseUtil::CubicEaseout, 0.875f},
        {"EaseOutCube", EaseUtil::EaseOutCube, 0.875f},
        {"EaseOutQuad", EaseUtil::EaseOutQuad, 0.75f},
        {"SinEaseInout", EaseUtil::SinEaseInout, 0.5f},
    };
    // The change is negative, so the curves run downwards from 10 to 6; CubicEaseout at half time
    // gives 10 + 0.875 * -4 = 6.5.
    const float b = 10.0f, c = -4.0f, d = 2.0f;
    for (const Case& k : cases) {
        EXPECT_NEAR(k.fn(0.0f, b, c, d), b, 1e-5f) << k.name;
        EXPECT_NEAR(k.fn(d / 2, b, c, d), b + k.atHalf * c, 1e-5f) << k.name;
        EXPECT_NEAR(k.fn(d, b, c, d), b + c, 1e-5f) << k.name;
    }
}

TEST(Easings, EveryCurveRunsFromZeroToOneAndInOutCurvesPassTheMiddle) {
    using F = Easings::Functions;
    // The loop takes BounceEaseInOut as the last enumerator; a curve placed after it would not be
    // tested.
    for (int i = 0; i <= static_cast<int>(F::BounceEaseInOut); ++i) {
        auto f = static_cast<F>(i);
        EXPECT_NEAR(Easings::Interpolate(0.0f, f), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(Easings::Interpolate(1.0f, f), 1.0f, 1e-3f) << i;
        // Linear is 0 and the rest come in groups of three with the in-out curve last, so 3, 6, 9
        // and so on match: (6 - 1) % 3 = 2.
        bool inOut = i > 0 && (i - 1) % 3 == 2;
        if (inOut) {
            EXPECT_NEAR(Easings::Interpolate(0.5f, f), 0.5f, 1e-5f) << i;
        }
    }
}

TEST(Easings, KnownValues) {
    struct Case {
        Easings::Functions f;
        float p, value;
    };
    using F = Easings::Functions;
    // The values follow from the closed forms: CubicEaseOut gives 1 - 0.5^3 = 0.875,
    // ExponentialEaseIn 2^-5 = 0.03125 and BackEaseIn 0.125 - 0.5 = -0.375.
    const Case cases[] = {
        {F::Linear, 0.3f, 0.3f},
        {F::SineEaseOut, 0.5f, std::sqrt(0.5f)},
        {F::QuadraticEaseIn, 0.5f, 0.25f},
        {F::CubicEaseOut, 0.5f, 0.875f},
        {F::QuarticEaseIn, 0.5f, 0.0625f},
        {F::QuinticEaseOut, 0.5f, 0.96875f},
        {F::CircularEaseOut, 0.5f, std::sqrt(0.75f)},
        {F::ExponentialEaseIn, 0.5f, 0.03125f},
        {F::BackEaseIn, 0.5f, -0.375f},  // dips below 0
        {F::BounceEaseOut, 0.5f, 0.71875f},
        {F::BounceEaseOut, 0.95f, 0.973f},  // the lowest point of the last bounce
        {F::ElasticEaseOut, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easings::Interpolate(c.p, c.f), c.value, 1e-5f) << static_cast<int>(c.f);
}

TEST(SegmentIntersetctUtil, MeetingInTheGroundPlane) {
    struct Case {
        const char* what;
        glm::vec3 a, b, c, d;
        bool meet;
    };
    // Only x and z count, so different heights do not keep segments apart, while touching at one
    // point counts as meeting. In the last case the bounding boxes overlap, yet at x = 2 the first
    // segment is at z = 2 and the second at z = 0.
    const Case cases[] = {
        {"crossing", {0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, true},
        {"crossing at other heights", {0, 5, 0}, {2, 5, 2}, {0, -3, 2}, {2, 9, 0}, true},
        {"end on the other's middle", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 3}, true},
        {"shared end point", {0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {3, 0, 0}, true},
        {"collinear sharing one end", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, true},
        {"collinear overlapping", {0, 0, 0}, {2, 0, 2}, {1, 0, 1}, {3, 0, 3}, true},
        {"collinear apart", {0, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}, false},
        {"parallel a little apart", {0, 0, 0}, {4, 0, 0}, {0, 0, 0.01f}, {4, 0, 0.01f}, false},
        {"short of the other line", {0, 0, 0}, {1, 0, 1}, {0, 0, 4}, {4, 0, 0}, false},
        {"boxes overlap, no meeting", {0, 0, 0}, {3, 0, 3}, {2, 0, 0}, {3, 0, 1}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(SegmentIntersetctUtil::intersect(k.a, k.b, k.c, k.d), k.meet) << k.what;
        // Swapping the segments and the ends of each must not change the answer.
        EXPECT_EQ(SegmentIntersetctUtil::intersect(k.d, k.c, k.b, k.a), k.meet) << k.what;
    }
    // With the last point at zero the product is 1 * 1 - 0 * 0 = 1 in x and z; the heights 7 and
    // -2 drop out.
    EXPECT_EQ(SegmentIntersetctUtil::mult({1, 7, 0}, {0, -2, 1}, {0, 0, 0}), 1.0f);
}

}  // namespace
}  // namespace brv
