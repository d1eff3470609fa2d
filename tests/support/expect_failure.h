// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "dynamics/failure.h"

namespace cordalia::testing {

// Runs act and hands back the Failure it throws, for the test's own checks of
// kind, field and message. When act throws none, the test fails at the line
// that called this; any other exception passes through to the test framework.
// The caller's line comes from the compilers' builtins: clang 14 has no
// std::source_location with this standard library.
template <typename Act>
std::optional<Failure> ExpectFailure(Act&& act, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    try {
        std::forward<Act>(act)();
    } catch (const Failure& failure) {
        return failure;
    }
    ADD_FAILURE_AT(file, line) << "no failure";
    return std::nullopt;
}

}  // namespace cordalia::testing
