// SPDX-License-Identifier: MIT
#pragma once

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
inline Number SumUpToCubeOfY(const CubicTerms<Number>& c, Number x, Number y) {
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
// Inline, because the tracer calls it once a step.
template <typename Number>
inline FieldValueOf<Number> EvaluateField(const FieldTerms<Number>& c, Number x, Number y) {
    const Number p = detail::SumUpToCubeOfY(c.p, x, y) + ((c.p.xyy * x) * y) * y;
    const Number q = detail::SumUpToCubeOfY(c.q, x, y) + ((c.q.xyy * y) * y) * x;
    return {p, q};
}

}  // namespace cordalia
