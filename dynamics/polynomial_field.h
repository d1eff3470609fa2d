// SPDX-License-Identifier: MIT
#pragma once

#include "dynamics/parameter_sheet.h"

namespace cordalia {

// The ten coefficients of one cubic component, named by monomial.
struct CubicCoefficients {
    double c1, x, y, xx, xy, yy, xxx, xxy, yyy, xyy;
};

// ẋ = P(x, y), ẏ = Q(x, y).
struct FieldCoefficients {
    CubicCoefficients p, q;
};

struct FieldValue {
    double p, q;
};

// The twenty coefficient fields, P's ten first, each in canonical order;
// throws Failure naming the first field that does not convert.
FieldCoefficients ReadCoefficients(const ParameterSheet& sheet);

namespace detail {

// The terms up to y³, shared by both components; only the xy² product
// differs between P and Q. The constant joins after the two linear terms
// have been added to each other, never left to right.
inline double SumUpToCubeOfY(const CubicCoefficients& c, double x, double y) {
    double s = c.x * x + c.y * y;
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
inline FieldValue EvaluateField(const FieldCoefficients& c, double x, double y) {
    const double p = detail::SumUpToCubeOfY(c.p, x, y) + ((c.p.xyy * x) * y) * y;
    const double q = detail::SumUpToCubeOfY(c.q, x, y) + ((c.q.xyy * y) * y) * x;
    return {p, q};
}

}  // namespace cordalia
