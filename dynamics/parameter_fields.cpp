// SPDX-License-Identifier: MIT
#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

// Holds the fixed description of each input field and builds the Spanish phrases that name a field
// to the user. Lookups go by position in one constant table, and both phrase builders start from
// such a lookup. The sentence form is made from the plain name, so a change of wording in the name
// carries over to it.
constexpr std::string_view kP = "X Punto";
constexpr std::string_view kQ = "Y Punto";

// Indexed by FieldIndex. The constant terms carry an empty monomial.
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {FieldId::Text1, "Text1", "X", "1", true, kP},
    {FieldId::Text2, "Text2", "X", "2", true, kQ},
    {FieldId::Text3, "Text3", "Y", "1", true, kP},
    {FieldId::Text4, "Text4", "Y", "-1", true, kQ},
    {FieldId::Text5, "Text5", "Paso de Integracion", "0,0005", false, {}},
    {FieldId::Text6, "Text6", "X del Centro", "0", false, {}},
    {FieldId::Text7, "Text7", "Y del Centro", "0", false, {}},
    {FieldId::Text8, "Text8", "Limite de Integracion", "6000", false, {}},
    {FieldId::Text9, "Text9", "Escala", "10", false, {}},
    {FieldId::Text10, "Text10", "X^2", "0", true, kP},
    {FieldId::Text11, "Text11", "X^2", "0", true, kQ},
    {FieldId::Text12, "Text12", "X Y", "0", true, kP},
    {FieldId::Text13, "Text13", "X Y", "0", true, kQ},
    {FieldId::Text14, "Text14", "Y^2", "0", true, kP},
    {FieldId::Text15, "Text15", "Y^2", "0", true, kQ},
    {FieldId::Text16, "Text16", "", "0", true, kQ},
    {FieldId::Text17, "Text17", "", "0", true, kP},
    {FieldId::Text18, "Text18", "X^3", "0", true, kQ},
    {FieldId::Text19, "Text19", "Y X^2", "4", true, kQ},
    {FieldId::Text20, "Text20", "X^3", "1", true, kP},
    {FieldId::Text21, "Text21", "Y^3", "-2", true, kQ},
    {FieldId::Text22, "Text22", "X Y^2", "0", true, kQ},
    {FieldId::Text23, "Text23", "Y^3", "0", true, kP},
    {FieldId::Text24, "Text24", "Y X^2", "0", true, kP},
    {FieldId::Text25, "Text25", "X Y^2", "-2", true, kP},
}};

}  // namespace

// The row is found by position alone and its id is not compared, so a row moved out of FieldIndex
// order would silently describe another field.
const FieldInfo& InfoOf(FieldId id) { return kFields[FieldIndex(id)]; }

std::string AccessibleName(FieldId id) {
    const FieldInfo& info = InfoOf(id);
    if (!info.isCoefficient) return std::string(info.caption);
    // Settings have returned by now, so an empty caption can only mean a constant term: Text17
    // gives "Término constante de X Punto".
    if (info.caption.empty()) return "Término constante de " + std::string(info.equation);
    return "Coeficiente de " + std::string(info.caption) + " en " + std::string(info.equation);
}

// Only the first byte changes case, from 'C' or 'T', so the accented letter later in "Término" is
// untouched. A coefficient name starting with anything but an ASCII capital would be garbled here.
std::string FieldAsSubject(FieldId id) {
    const std::string name = AccessibleName(id);
    if (!InfoOf(id).isCoefficient) return "El campo «" + name + "»";
    // A coefficient's name starts with an ASCII capital, a noun the article
    // now stands before.
    return "El " + std::string(1, static_cast<char>(name[0] - 'A' + 'a')) + name.substr(1);
}

}  // namespace cordalia
