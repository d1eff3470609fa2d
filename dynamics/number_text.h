// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace cordalia {

enum class NumberError { None, NotANumber, OutOfRange };

template <typename T>
struct ParsedNumber {
    T value;  // meaningful only when error is None
    NumberError error;
};

// A signed decimal number, correctly rounded to the nearest double (or
// single). Accepted: blanks (spaces, tabs) around it, one optional sign,
// digits with at most one decimal mark, an optional exponent ("e" or "E",
// optional sign, digits). The decimal mark is decimalSeparator, the user's
// locale's, and also "." and "," everywhere, so the comma-written defaults
// read the same under every locale. Nothing else: no digit grouping, no
// "inf", "nan" or hexadecimal. A value too small for the precision rounds
// to zero as any other value rounds; one too large is OutOfRange.
ParsedNumber<double> ParseDouble(std::string_view text, std::string_view decimalSeparator);
ParsedNumber<float> ParseSingle(std::string_view text, std::string_view decimalSeparator);

}  // namespace cordalia
