// SPDX-License-Identifier: MIT
#include "dynamics/ordered_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dynamics/lanes/euler_lanes.h"

namespace cordalia {
namespace {

// Checks the searches over floating-point numbers by exact equality, with no tolerance. The helper
// builds a test that turns true at a known threshold and expects FirstWhere to return that very
// number from the given estimate. Further cases cover signed zeros, tests that never or always
// hold, and the ends UnescapedRange gives, which are probed with NextBelow and NextAbove one
// double further out.
template <typename Real>
void ExpectFirstAt(Real threshold, Real estimate) {
    const auto holds = [=](Real v) { return v >= threshold; };
    const std::optional<Real> first = FirstWhere<Real>(holds, estimate);
    // A failed ASSERT returns from this helper only, so the empty optional is not dereferenced and
    // the caller's loop goes on to its next pair.
    ASSERT_TRUE(first) << threshold << " from " << estimate;
    EXPECT_EQ(*first, threshold) << threshold << " from " << estimate;
}

// A threshold test holds from one number on: the search finds that number
// from any estimate, near or far, on either side, for singles and doubles.
TEST(FirstWhere, FindsWhereAThresholdTestStartsToHold) {
    constexpr float kFloats[] = {1.0f,
                                 -1.0f,
                                 1e-45f,
                                 -1e-45f,
                                 0.1f,
                                 3e38f,
                                 -3e38f,
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max()};
    for (const float t : kFloats) {
        // The neighbour toward zero fails the test for a positive t and passes it for a negative
        // one, so the answer lies just above the estimate in one case and just below in the other.
        // NAN gives no position at all.
        for (const float e : {t, std::nextafter(t, 0.0f), 0.0f, 1e30f, -1e30f, NAN}) ExpectFirstAt(t, e);
    }
    constexpr double kDoubles[] = {
        1.0, -1.0, 5e-324, 0.3, 1e300, -1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (const double t : kDoubles) {
        for (const double e : {t, std::nextafter(t, 0.0), 0.0, 1e200, -1e200, double(NAN)}) ExpectFirstAt(t, e);
    }
}

TEST(FirstWhere, ZeroOfEitherSignIsOneNumber) {
    const auto nonNegative = [](double v) { return v >= 0.0; };
    const std::optional<double> first = FirstWhere<double>(nonNegative, 7.0);
    ASSERT_TRUE(first);
    // Zeros of both signs compare equal, so either one passes here.
    EXPECT_EQ(*first, 0.0);
    EXPECT_EQ(NextBelow(0.0), -5e-324);
    EXPECT_EQ(NextBelow(-0.0), -5e-324);
    EXPECT_EQ(NextAbove(-0.0), 5e-324);
}

TEST(FirstWhere, NoneWhereTheTestNeverHolds) {
    EXPECT_FALSE(FirstWhere<float>([](float) { return false; }, 1.0f));
    const std::optional<float> always = FirstWhere<float>([](float) { return true; }, 1.0f);
    ASSERT_TRUE(always);
    // The search covers finite numbers only: the first is the lowest finite float, not minus
    // infinity.
    EXPECT_EQ(*always, -std::numeric_limits<float>::max());
}

// The escape test |v + centre| > bound is false exactly within the range:
// its ends pass, the doubles beyond them escape.
TEST(UnescapedRange, IsWhereTheEscapeTestPasses) {
    struct Row {
        double centre, bound;
    };
    // Bound 0 with centre -10 leaves the single point 10. Near 1e20 doubles lie 16384 apart, so
    // bound 1 also leaves one point, -1e20.
    for (const Row r : {Row{0, 1000}, Row{5, 1500}, Row{-10, 0}, Row{1e20, 1}, Row{0.1, 0.3}, Row{-3e307, 1e308}}) {
        const DoubleRange range = UnescapedRange(r.centre, r.bound);
        const auto escapes = [&](double v) { return std::fabs(v + r.centre) > r.bound; };
        ASSERT_FALSE(range.Empty()) << r.centre << " " << r.bound;
        EXPECT_FALSE(escapes(range.low)) << r.centre << " " << r.bound;
        EXPECT_FALSE(escapes(range.high)) << r.centre << " " << r.bound;
        EXPECT_TRUE(escapes(NextBelow(range.low))) << r.centre << " " << r.bound;
        EXPECT_TRUE(escapes(NextAbove(range.high))) << r.centre << " " << r.bound;
    }
    // An infinite bound lets every finite point pass.
    EXPECT_EQ(UnescapedRange(1.0, INFINITY).high, std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace cordalia
