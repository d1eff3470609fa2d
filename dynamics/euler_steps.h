// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "dynamics/failure.h"
#include "dynamics/polynomial_field.h"

namespace cordalia {

// An infinite or NaN value ends the action: it is never stepped from or drawn.
inline void ThrowOverflowUnlessFinite(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) [[unlikely]]
        ThrowOverflow();
}

// How many steps a trace takes when it does not escape: the k of the step
// after which k + 1 > limit first holds, compared as doubles, as the step
// loop compares them; max(1, ⌊limit⌋) wherever doubles count whole numbers
// exactly. A limit no counter reaches gives the largest count.
inline std::int64_t StepsUpToLimit(double limit) {
    constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    // 2^63: beyond it the counter would wrap before it passed the limit.
    if (!(limit < 0x1p63)) return kNever;
    std::int64_t k = limit < 2.0 ? 1 : static_cast<std::int64_t>(limit);
    // Above 2^53, k + 1 may round down onto the limit itself.
    while (!(static_cast<double>(k + 1) > limit)) {
        if (k == kNever - 1) return kNever;
        ++k;
    }
    return k;
}

// The explicit Euler steps of one half-curve, once its seed is drawn: the
// field, the update, the escape test and the end test, in the fixed order
// of operations the pictures depend on. What is done with each point is
// the caller's: the tracer draws it, the benchmark only counts it.
struct EulerSteps {
    // A trace ends when |x + cx| exceeds this many times |S + cx| (and so for y).
    static constexpr double kEscapeFactor = 100.0;

    EulerSteps(const FieldCoefficients& field, double step, double direction, float scale, double centreX,
               double centreY, double limit)
        : coefficients(field),
          h(step),
          d(direction),
          cx(centreX),
          cy(centreY),
          boundX(kEscapeFactor * std::fabs(static_cast<double>(scale) + centreX)),
          boundY(kEscapeFactor * std::fabs(static_cast<double>(scale) + centreY)),
          stepLimit(limit) {}

    // Steps from (x, y) until the step limit or the escape test ends the
    // trace, handing every point that passes the escape test to
    // reached(x, y). Returns how many steps were taken.
    template <typename Reached>
    std::int64_t Run(double x, double y, Reached&& reached) const {
        for (std::int64_t k = 1;; ++k) {
            const FieldValue f = EvaluateField(coefficients, x, y);
            ThrowOverflowUnlessFinite(f.p, f.q);
            x = x + (f.p * h) * d;
            y = y + (f.q * h) * d;
            ThrowOverflowUnlessFinite(x, y);
            if (std::fabs(x + cx) > boundX) return k;
            if (std::fabs(y + cy) > boundY) return k;
            reached(x, y);
            // The counter moves on to k + 1; the trace ends once it passes
            // the limit, so it takes max(1, ⌊N⌋) steps.
            if (static_cast<double>(k + 1) > stepLimit) return k;
        }
    }

    const FieldCoefficients& coefficients;
    double h, d, cx, cy, boundX, boundY, stepLimit;
};

}  // namespace cordalia
