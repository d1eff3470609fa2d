// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"

namespace cordalia::testing {

// Sheets whose portraits the program's canvas must draw exactly as the plain
// path does: the shortcut for sub-pixel segments, and the traces stepped
// side by side.
struct PortraitCase {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
    std::optional<FailureKind> failure;
};

inline std::ostream& operator<<(std::ostream& out, const PortraitCase& c) { return out << c.name; }

// ẋ = y, ẏ = -x + y - x²y: the Van der Pol oscillator, whose curves wind
// onto one limit cycle; many steps, most of them inside a pixel.
inline const std::vector<std::pair<FieldId, const char*>> kVanDerPolTexts = {
    {FieldId::Text1, "0"},  {FieldId::Text3, "1"},     {FieldId::Text20, "0"},  {FieldId::Text25, "0"},
    {FieldId::Text2, "-1"}, {FieldId::Text4, "1"},     {FieldId::Text19, "-1"}, {FieldId::Text21, "0"},
    {kStepField, "0,001"},  {kStepLimitField, "20000"}};

// ẋ = x², ẏ = 1/2 from centre x 0,3: the seeds' forward and backward traces
// escape after very different numbers of steps, or never.
inline const std::vector<std::pair<FieldId, const char*>> kStaggeredEscapeTexts = {
    {FieldId::Text1, "0"},    {FieldId::Text3, "0"},    {FieldId::Text10, "1"}, {FieldId::Text20, "0"},
    {FieldId::Text25, "0"},   {FieldId::Text16, "0,5"}, {FieldId::Text2, "0"},  {FieldId::Text4, "0"},
    {FieldId::Text19, "0"},   {FieldId::Text21, "0"},   {kCentreXField, "0,3"}, {kStepField, "0,01"},
    {kStepLimitField, "3000"}};

inline const std::vector<PortraitCase>& FastPathPortraits() {
    static const std::vector<PortraitCase> cases = {
        {"default_sheet", {{kStepLimitField, "3000"}}, std::nullopt},
        // Ten times the default step: segments of a pixel or more.
        {"long_segments", {{kStepField, "0,02"}, {kStepLimitField, "400"}}, std::nullopt},
        {"equilibria_zero_steps", {{kStepField, "0"}, {kStepLimitField, "50"}}, std::nullopt},
        // Curves run out of the square and back in before they escape.
        {"leaving_and_returning", {{kScaleField, "2"}, {kStepLimitField, "6000"}, {kStepField, "0,002"}}, std::nullopt},
        {"negative_scale", {{kScaleField, "-7"}, {kCentreXField, "0,5"}, {kStepLimitField, "2000"}}, std::nullopt},
        // A rotation whose circles pass along the square's edges.
        {"along_the_edges",
         {{FieldId::Text17, "0"},
          {FieldId::Text1, "0"},
          {FieldId::Text3, "-1"},
          {FieldId::Text20, "0"},
          {FieldId::Text25, "0"},
          {FieldId::Text2, "1"},
          {FieldId::Text4, "0"},
          {FieldId::Text19, "0"},
          {FieldId::Text21, "0"},
          {kScaleField, "3,3333333"},
          {kStepField, "0,001"}},
         std::nullopt},
        {"bad_coefficient", {{FieldId::Text13, "1,,0"}}, FailureKind::NotANumber},
        {"overflow_mid_trace",
         {{FieldId::Text1, "0"},
          {FieldId::Text3, "0"},
          {FieldId::Text20, "1e306"},
          {FieldId::Text25, "0"},
          {FieldId::Text2, "0"},
          {FieldId::Text4, "0"},
          {FieldId::Text19, "0"},
          {FieldId::Text21, "0"},
          {kStepField, "1e-306"},
          {kScaleField, "3e38"}},
         FailureKind::Overflow},
    };
    return cases;
}

}  // namespace cordalia::testing
