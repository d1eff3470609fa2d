// SPDX-License-Identifier: MIT
#include "dynamics/polynomial_field.h"

#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

CubicCoefficients ReadComponent(const ParameterSheet& sheet,
                                const std::array<FieldId, kMonomialCount>& fields) {
    CubicCoefficients c{};
    double* const slots[kMonomialCount] = {&c.c1, &c.x,   &c.y,   &c.xx,  &c.xy,
                                           &c.yy, &c.xxx, &c.xxy, &c.yyy, &c.xyy};
    for (std::size_t i = 0; i < kMonomialCount; ++i) *slots[i] = ReadDouble(sheet, fields[i]);
    return c;
}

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

}  // namespace

FieldCoefficients ReadCoefficients(const ParameterSheet& sheet) {
    FieldCoefficients c{};
    c.p = ReadComponent(sheet, kPFields);
    c.q = ReadComponent(sheet, kQFields);
    return c;
}

FieldValue EvaluateField(const FieldCoefficients& c, double x, double y) {
    const double p = SumUpToCubeOfY(c.p, x, y) + ((c.p.xyy * x) * y) * y;
    const double q = SumUpToCubeOfY(c.q, x, y) + ((c.q.xyy * y) * y) * x;
    return {p, q};
}

}  // namespace cordalia
