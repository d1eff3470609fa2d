// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dynamics/field_id.h"
#include "dynamics/polynomial_field.h"

namespace cordalia {

// The texts of the 25 fields, exactly as typed. It stores no numbers: a
// routine converts a text at the moment it needs it, so nothing read by one
// action is remembered by the next.
class ParameterSheet {
public:
    // Starts with the default texts. decimalSeparator is the user's
    // locale's; "." and "," are accepted in any case.
    explicit ParameterSheet(std::string decimalSeparator = ",");

    const std::string& Text(FieldId id) const { return texts_[FieldIndex(id)]; }
    void SetText(FieldId id, std::string text) { texts_[FieldIndex(id)] = std::move(text); }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

private:
    std::array<std::string, kFieldCount> texts_;
    std::string decimalSeparator_;
};

// The field's current text as a double, or as a single. Throws Failure
// naming the field when the text is not a number or is out of range.
double ReadDouble(const ParameterSheet& sheet, FieldId id);
float ReadSingle(const ParameterSheet& sheet, FieldId id);

// The scale, as a single; a scale of zero leaves no visible square and is
// refused with a Failure as well.
float ReadScale(const ParameterSheet& sheet);

// The twenty coefficient fields, P's ten first, each in canonical order;
// throws Failure naming the first field that does not convert.
FieldCoefficients ReadCoefficients(const ParameterSheet& sheet);

}  // namespace cordalia
