// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "dynamics/field_id.h"

namespace cordalia {

enum class FailureKind {
    NotANumber,            // the text is not a decimal number
    OutOfRange,            // a number, but beyond the range of its precision
    ZeroScale,             // a visible square of side zero has no coordinates
    Overflow,              // the arithmetic of a step left the double range
    CoordinateOutOfRange,  // a point to be drawn lies beyond the single range
};

// Why an action (start-up, a run, a clear, a press on the plot) stopped.
// Thrown where the problem arises; whatever was drawn before stays drawn.
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, std::optional<FieldId> field, std::string typedText);

    FailureKind Kind() const { return kind_; }
    // The field whose text caused it; none for an overflow or a coordinate.
    std::optional<FieldId> Field() const { return field_; }
    const std::string& TypedText() const { return typedText_; }

private:
    FailureKind kind_;
    std::optional<FieldId> field_;
    std::string typedText_;
};

// The failures the hot loops raise, kept out of line and cold so that the
// tests that guard them cost the loops nothing: an overflow of a step's
// arithmetic, and a point beyond the canvas's singles.
[[noreturn, gnu::cold]] void ThrowOverflow();
[[noreturn, gnu::cold]] void ThrowCoordinateOutOfRange();

// The sentence shown to the user, in Spanish, as plain text. It quotes the
// typed text as it was typed, with what cannot be seen written visibly and
// the quote isolated from the sentence's direction (failure.cpp says how);
// a text of blanks only is called empty.
std::string FailureMessage(const Failure& failure);

}  // namespace cordalia
