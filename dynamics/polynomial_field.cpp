// SPDX-License-Identifier: MIT
#include "dynamics/polynomial_field.h"

#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

// Converts the sheet's coefficient texts into the two cubic components, pairing each field id with
// a destination pointer at the same index.
CubicCoefficients ReadComponent(const ParameterSheet& sheet,
                                const std::array<FieldId, kMonomialCount>& fields) {
    CubicCoefficients c{};
    double* const slots[kMonomialCount] = {&c.c1, &c.x,   &c.y,   &c.xx,  &c.xy,
                                           &c.yy, &c.xxx, &c.xxy, &c.yyy, &c.xyy};
    for (std::size_t i = 0; i < kMonomialCount; ++i) *slots[i] = ReadDouble(sheet, fields[i]);
    return c;
}

}  // namespace

FieldCoefficients ReadCoefficients(const ParameterSheet& sheet) {
    FieldCoefficients c{};
    // P is read before Q, so when both hold bad texts the Failure names P's field.
    c.p = ReadComponent(sheet, kPFields);
    c.q = ReadComponent(sheet, kQFields);
    return c;
}

}  // namespace cordalia
