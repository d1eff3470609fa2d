// SPDX-License-Identifier: MIT
// Forced into the project's own sources of a build whose libc++ lacks
// std::bit_cast (Emscripten 3.1.6's libc++ 13; see cmake/web_build.cmake).
// The compiler has the builtin; only <bit> leaves the function out.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
