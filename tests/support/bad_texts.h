// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace cordalia::testing {

// Texts that are no number in any field, as a user may type or paste them,
// in UTF-8: the Qt build's window and the Win32 build's fields both take
// each of them as it is.
struct BadText {
    const char* name;
    std::string text;
};

inline std::vector<BadText> BadTexts() {
    return {
        {"empty", ""},
        {"blank", " "},
        {"word", "abc"},
        {"two marks", "1,2,3"},
        {"two points", "1.2.3"},
        {"double sign", "--1"},
        {"sign after", "1-"},
        {"bare exponent", "1e"},
        {"too large", "1e999"},
        {"too large negative", "-1e999"},
        {"inf", "inf"},
        {"nan", "nan"},
        {"hexadecimal", "0x10"},
        {"inner blank", "1 2"},
        {"arabic digits", "\u0661\u0662"},
        {"ten thousand digits", std::string(10000, '7')},
        {"no-break space", "\u00a0"},
        {"markup", "<b>5</b>"},
        // Pasted from several lines: the field keeps them all.
        {"line break", "3\n4"},
        {"line break after", "5\n"},
        {"line break before", "\n5"},
    };
}

}  // namespace cordalia::testing
