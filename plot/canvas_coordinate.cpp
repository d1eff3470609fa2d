// SPDX-License-Identifier: MIT
#include "plot/canvas_coordinate.h"

#include <cmath>

#include "dynamics/failure.h"

namespace cordalia {
namespace {

// Half an ulp above the largest single: every double below it rounds to a
// finite single, this one itself ties to even, which is infinity.
constexpr double kSingleOverflowThreshold = 0x1.ffffffp127;

}  // namespace

float ToCanvasCoordinate(double value) {
    if (!(std::fabs(value) < kSingleOverflowThreshold)) {
        throw Failure(FailureKind::CoordinateOutOfRange, std::nullopt, {});
    }
    return static_cast<float>(value);
}

}  // namespace cordalia
