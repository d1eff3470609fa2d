// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "dynamics/field_id.h"

namespace cordalia {

// What one field of the sheet means: its control name, the caption of the
// label beside it and the text it holds when the program starts.
struct FieldInfo {
    FieldId id;
    std::string_view name;         // "Text9"
    std::string_view caption;      // "Escala"; for a coefficient the monomial, "X^3"
    std::string_view defaultText;  // "10"
    bool isCoefficient;
    std::string_view equation;  // "X Punto" or "Y Punto" for a coefficient, else empty
};

const FieldInfo& InfoOf(FieldId id);

// What the field holds, as a screen reader should say it: "Escala",
// "Coeficiente de X^3 en X Punto", "Término constante de Y Punto".
std::string AccessibleName(FieldId id);

// The same phrase as the subject of a sentence about the field: "El campo
// «Escala»", "El coeficiente de X^3 en X Punto".
std::string FieldAsSubject(FieldId id);

// The five settings.
inline constexpr FieldId kCentreXField = FieldId::Text6;
inline constexpr FieldId kCentreYField = FieldId::Text7;
inline constexpr FieldId kScaleField = FieldId::Text9;
inline constexpr FieldId kStepLimitField = FieldId::Text8;
inline constexpr FieldId kStepField = FieldId::Text5;

// Ten coefficients per component, in the canonical monomial order
// 1, x, y, x², xy, y², x³, x²y, y³, xy².
inline constexpr std::size_t kMonomialCount = 10;
inline constexpr std::array<FieldId, kMonomialCount> kPFields = {
    FieldId::Text17, FieldId::Text1,  FieldId::Text3,  FieldId::Text10, FieldId::Text12,
    FieldId::Text14, FieldId::Text20, FieldId::Text24, FieldId::Text23, FieldId::Text25,
};
inline constexpr std::array<FieldId, kMonomialCount> kQFields = {
    FieldId::Text16, FieldId::Text2,  FieldId::Text4,  FieldId::Text11, FieldId::Text13,
    FieldId::Text15, FieldId::Text18, FieldId::Text19, FieldId::Text21, FieldId::Text22,
};

}  // namespace cordalia
