// SPDX-License-Identifier: MIT
#include "dynamics/parameter_sheet.h"

#include "dynamics/failure.h"
#include "dynamics/number_text.h"
#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

// Starts the sheet with its default texts and converts fields to numbers on demand. Each read
// passes the current text and the sheet's separator to the parser, then turns a parse error into a
// Failure carrying the field and its text. The scale and coefficient readers build on those single
// reads, so the first bad field ends them.
template <typename T>
T Checked(const ParsedNumber<T>& parsed, const ParameterSheet& sheet, FieldId id) {
    switch (parsed.error) {
    case NumberError::None: return parsed.value;
    case NumberError::NotANumber: throw Failure(FailureKind::NotANumber, id, sheet.Text(id));
    case NumberError::OutOfRange: throw Failure(FailureKind::OutOfRange, id, sheet.Text(id));
    }
    throw Failure(FailureKind::NotANumber, id, sheet.Text(id));
}

CubicCoefficients ReadComponent(const ParameterSheet& sheet, const std::array<FieldId, kMonomialCount>& fields) {
    CubicCoefficients c{};
    // The order must match kPFields and kQFields, which put y³ before xy²: index 8 fills yyy and
    // index 9 fills xyy.
    double* const slots[kMonomialCount] = {&c.c1, &c.x, &c.y, &c.xx, &c.xy, &c.yy, &c.xxx, &c.xxy, &c.yyy, &c.xyy};
    for (std::size_t i = 0; i < kMonomialCount; ++i) *slots[i] = ReadDouble(sheet, fields[i]);
    return c;
}

}  // namespace

ParameterSheet::ParameterSheet(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        texts_[i] = std::string(InfoOf(FieldAt(i)).defaultText);
    }
}

double ReadDouble(const ParameterSheet& sheet, FieldId id) {
    return Checked(ParseDouble(sheet.Text(id), sheet.DecimalSeparator()), sheet, id);
}

float ReadSingle(const ParameterSheet& sheet, FieldId id) {
    return Checked(ParseSingle(sheet.Text(id), sheet.DecimalSeparator()), sheet, id);
}

float ReadScale(const ParameterSheet& sheet) {
    const float scale = ReadSingle(sheet, kScaleField);
    // The test follows rounding to single, so "1e-50", which underflows to zero, is refused as
    // well as "0".
    if (scale == 0.0f) throw Failure(FailureKind::ZeroScale, kScaleField, sheet.Text(kScaleField));
    return scale;
}

FieldCoefficients ReadCoefficients(const ParameterSheet& sheet) {
    FieldCoefficients c{};
    c.p = ReadComponent(sheet, kPFields);
    c.q = ReadComponent(sheet, kQFields);
    return c;
}

}  // namespace cordalia
