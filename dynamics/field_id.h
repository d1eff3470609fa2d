// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace cordalia {

// The 25 single-line fields of the window, numbered as the window numbers
// them. The number says nothing about the meaning; parameter_fields.h does.
// Kept in a few lines, as a list of names rather than 25 lines.
// clang-format off
enum class FieldId : int {
    Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19,
    Text20, Text21, Text22, Text23, Text24, Text25,
};
// clang-format on

inline constexpr std::size_t kFieldCount = 25;

constexpr std::size_t FieldIndex(FieldId id) { return static_cast<std::size_t>(id) - 1; }
constexpr FieldId FieldAt(std::size_t index) { return static_cast<FieldId>(index + 1); }

}  // namespace cordalia
