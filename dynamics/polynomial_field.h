// SPDX-License-Identifier: MIT
#pragma once

#include "dynamics/lanes/lane_build.h"

namespace cordalia {

// The ten coefficients of one cubic component, named by monomial. Number
// is double for one trace; the traces stepped side by side as lanes hold
// each coefficient once per lane, so that the same source below does the
// arithmetic of both, operation for operation.
template <typename Number>
struct CubicTerms {
    Number c1, x, y, xx, xy, yy, xxx, xxy, yyy, xyy;
};
using CubicCoefficients = CubicTerms<double>;

// ẋ = P(x, y), ẏ = Q(x, y).
template <typename Number>
struct FieldTerms {
    CubicTerms<Number> p, q;
};
using FieldCoefficients = FieldTerms<double>;

template <typename Number>
struct FieldValueOf {
    Number p, q;
};
using FieldValue = FieldValueOf<double>;

namespace detail {

// The terms up to y³, shared by both components; only the xy² product
// differs between P and Q. The constant joins after the two linear terms
// have been added to each other, never left to right.
template <typename Number>
CORDALIA_LANE_INLINE Number SumUpToCubeOfY(const CubicTerms<Number>& c, const Number& x, const Number& y) {
    Number s = c.x * x + c.y * y;
    s = c.c1 + s;
    s = s + (c.xx * x) * x;
    s = s + (c.xy * x) * y;
    s = s + (c.yy * y) * y;
    s = s + ((c.xxx * x) * x) * x;
    s = s + ((c.xxy * y) * x) * x;
    s = s + ((c.yyy * y) * y) * y;
    return s;
}

}  // namespace detail

// P and Q at (x, y), in the fixed order of IEEE operations that the
// pictures depend on. Not checked for overflow: the caller tests the result.
// Always inlined: the tracer calls it once a step, and each lanes' entry
// must hold all its arithmetic (dynamics/lanes/lane_build.h); a pack of the
// compiler's vectors handed between an AVX2 entry and code built for the
// baseline would not arrive intact.
template <typename Number>
CORDALIA_LANE_INLINE FieldValueOf<Number> EvaluateField(const FieldTerms<Number>& c, const Number& x, const Number& y) {
    const Number p = detail::SumUpToCubeOfY(c.p, x, y) + ((c.p.xyy * x) * y) * y;
    const Number q = detail::SumUpToCubeOfY(c.q, x, y) + ((c.q.xyy * y) * y) * x;
    return {p, q};
}

}  // namespace cordalia
