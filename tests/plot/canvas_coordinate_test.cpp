// SPDX-License-Identifier: MIT
#include "plot/canvas_coordinate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dynamics/failure.h"

namespace cordalia {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// Rounded as the canvas rounds, without converting what has no single.
std::optional<float> Rounded(double v) {
    if (!(std::fabs(v) < kSingleOverflowThreshold)) return std::nullopt;
    return static_cast<float>(v);
}

// The least and greatest doubles that round to a single round to it; the
// doubles just beyond them round elsewhere. Ties go to the even single, so
// an odd one (last bit set) keeps neither midpoint.
TEST(RoundingTo, TheLeastAndGreatestDoubleOfEachSingle) {
    const float odd = std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0f) + 1);
    for (const float s : {1.0f, odd, -odd, 0.0f, -0.0f, 1e-45f, -1e-45f, 0.1f, 1e30f, kLargest, -kLargest}) {
        const double least = LeastRoundingTo(s), greatest = GreatestRoundingTo(s);
        EXPECT_EQ(Rounded(least), s) << s;
        EXPECT_EQ(Rounded(greatest), s) << s;
        EXPECT_NE(Rounded(NextBelow(least)), s) << s;
        EXPECT_NE(Rounded(NextAbove(greatest)), s) << s;
    }
    // The midpoint between 1 (even) and the next single rounds down to 1.
    EXPECT_EQ(GreatestRoundingTo(1.0f), (1.0 + static_cast<double>(odd)) / 2.0);
    EXPECT_EQ(LeastRoundingTo(odd), std::nextafter((1.0 + static_cast<double>(odd)) / 2.0, 2.0));
}

TEST(ToCanvasCoordinate, RefusesWhatHasNoSingle) {
    EXPECT_EQ(ToCanvasCoordinate(GreatestRoundingTo(kLargest)), kLargest);
    EXPECT_THROW(ToCanvasCoordinate(NextAbove(GreatestRoundingTo(kLargest))), Failure);
    EXPECT_THROW(ToCanvasCoordinate(NextBelow(LeastRoundingTo(-kLargest))), Failure);
}

}  // namespace
}  // namespace cordalia
