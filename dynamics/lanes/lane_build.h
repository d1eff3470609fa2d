// SPDX-License-Identifier: MIT
#pragma once

// The lanes' build switches, all of them: which codes this build has, and
// how their code is compiled. The one compiler option they need, that GCC
// and Clang say nothing of the vectors' passing, is set by
// cordalia_compiles_lanes in the top-level CMakeLists.txt for each source
// that instantiates the lanes.

// The codes this build has: the compiler's vectors need GCC or Clang, and
// AVX2 also an x86-64 target.
#if defined(__GNUC__)
#define CORDALIA_LANES_VECTOR 1
#if defined(__x86_64__)
#define CORDALIA_LANES_AVX2 1
#endif
#endif

namespace cordalia {
#if defined(CORDALIA_LANES_VECTOR)
inline constexpr bool kBuildsVectorLanes = true;
#else
inline constexpr bool kBuildsVectorLanes = false;
#endif
#if defined(CORDALIA_LANES_AVX2)
inline constexpr bool kBuildsAvx2Lanes = true;
#else
inline constexpr bool kBuildsAvx2Lanes = false;
#endif
}  // namespace cordalia

// Everything the lanes run is inlined (CORDALIA_LANE_INLINE, and flatten
// for the rest) into one entry function per code, so that it is compiled
// for that entry's processor: the AVX2 entry for AVX2, which has no fused
// multiply-add (that is another instruction set, never enabled here).
#if defined(__GNUC__)
#define CORDALIA_LANE_INLINE [[gnu::always_inline]] inline
#define CORDALIA_LANE_ENTRY [[gnu::flatten]]
#define CORDALIA_LANE_ENTRY_AVX2 [[gnu::flatten, gnu::target("avx2")]]
#else
#define CORDALIA_LANE_INLINE inline
#define CORDALIA_LANE_ENTRY
#endif
