// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "dynamics/failure.h"
#include "dynamics/ordered_search.h"

namespace cordalia {

// Half an ulp above the largest single: every double below it rounds to a
// finite single; this one ties to even, which is infinity.
inline constexpr double kSingleOverflowThreshold = 0x1.ffffffp127;

// A coordinate computed in double precision, rounded to the single that the
// canvas takes. Throws Failure (CoordinateOutOfRange) when the rounded
// value would not be finite: converting such a double is undefined in C++,
// and an infinite point cannot be drawn anyway. Inline: it runs twice a step.
inline float ToCanvasCoordinate(double value) {
    if (!(std::fabs(value) < kSingleOverflowThreshold)) ThrowCoordinateOutOfRange();
    return static_cast<float>(value);
}

// The least and the greatest double that ToCanvasCoordinate rounds to the
// finite single s, a tie going to the even single as the conversion rounds.
double LeastRoundingTo(float s);
double GreatestRoundingTo(float s);

}  // namespace cordalia
