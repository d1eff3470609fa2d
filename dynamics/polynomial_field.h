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

// P and Q at (x, y), in the fixed order of IEEE operations that the
// pictures depend on. Not checked for overflow: the caller tests the result.
FieldValue EvaluateField(const FieldCoefficients& c, double x, double y);

}  // namespace cordalia
