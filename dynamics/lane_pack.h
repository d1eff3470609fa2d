// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>

#include "dynamics/lane_build.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cordalia::lanes {

// Doubles handled as one value: every operation works on each lane on its
// own, and is the very IEEE operation the scalar code makes, so a lane holds
// bit for bit what one trace alone would. Two kinds with one set of
// operations: a vector of the compiler (GCC and Clang), as wide as the
// processor's registers (two doubles for SSE2, four for AVX, whose
// operations a function compiled for AVX2 then uses), and plain arrays of
// four for every other compiler.
#if defined(CORDALIA_LANES_VECTOR)

// The compiler's vector types, spelt out per width: GCC ignores a vector
// size that depends on a template parameter.
template <int kLanes>
struct VectorTypes;
template <>
struct VectorTypes<2> {
    using Value = double __attribute__((vector_size(16)));
    using Mask = std::int64_t __attribute__((vector_size(16)));
};
template <>
struct VectorTypes<4> {
    using Value = double __attribute__((vector_size(32)));
    using Mask = std::int64_t __attribute__((vector_size(32)));
};

template <int kLanes>
struct VectorPack {
    static constexpr int kWidth = kLanes;
    using Value = typename VectorTypes<kLanes>::Value;
    // A comparison's result: all ones in a lane where it holds, zero elsewhere.
    using Mask = typename VectorTypes<kLanes>::Mask;

    // Spelt out lane by lane: adding v to zeros would turn -0 into +0.
    CORDALIA_LANE_INLINE static Value Broadcast(double v) {
        if constexpr (kLanes == 2) {
            return Value{v, v};
        } else {
            return Value{v, v, v, v};
        }
    }
    CORDALIA_LANE_INLINE static Value Load(const double* from) {
        Value v;
        std::memcpy(&v, from, sizeof v);
        return v;
    }
    CORDALIA_LANE_INLINE static void Store(double* to, Value v) { std::memcpy(to, &v, sizeof v); }
    // Bit i set where lane i of the mask is.
    CORDALIA_LANE_INLINE static unsigned Lanes(Mask m) {
#if defined(__SSE2__)
        if constexpr (kLanes == 2) {
            return static_cast<unsigned>(_mm_movemask_pd(reinterpret_cast<__m128d>(m)));
        } else {
            return static_cast<unsigned>(_mm_movemask_pd(reinterpret_cast<__m128d>(Low(m))) |
                                         (_mm_movemask_pd(reinterpret_cast<__m128d>(High(m))) << 2));
        }
#else
        unsigned bits = 0;
        for (int i = 0; i < kLanes; ++i) bits |= m[i] != 0 ? 1u << i : 0u;
        return bits;
#endif
    }
    // Whether every lane of the mask is set.
    CORDALIA_LANE_INLINE static bool All(Mask m) {
#if defined(__SSE2__)
        if constexpr (kLanes == 2) {
            return _mm_movemask_pd(reinterpret_cast<__m128d>(m)) == 3;
        } else {
            return _mm_movemask_pd(reinterpret_cast<__m128d>(Low(m) & High(m))) == 3;
        }
#else
        return Lanes(m) == (1u << kLanes) - 1;
#endif
    }

private:
    using Half = typename VectorTypes<2>::Mask;
    CORDALIA_LANE_INLINE static Half Low(Mask m) { return __builtin_shufflevector(m, m, 0, 1); }
    CORDALIA_LANE_INLINE static Half High(Mask m) { return __builtin_shufflevector(m, m, 2, 3); }
};
#endif

struct ArrayPack {
    static constexpr int kWidth = 4;
    struct Value {
        double lane[kWidth];
    };
    struct Mask {
        unsigned bits;  // bit i for lane i
        friend Mask operator&(Mask a, Mask b) { return {a.bits & b.bits}; }
        friend Mask operator~(Mask a) { return {~a.bits & ((1u << kWidth) - 1)}; }
    };

    template <typename Operation>
    static Value Each(Value a, Value b, Operation operation) {
        Value out;
        for (int i = 0; i < kWidth; ++i) out.lane[i] = operation(a.lane[i], b.lane[i]);
        return out;
    }
    template <typename Comparison>
    static Mask Where(Value a, Value b, Comparison comparison) {
        unsigned bits = 0;
        for (int i = 0; i < kWidth; ++i) bits |= comparison(a.lane[i], b.lane[i]) ? 1u << i : 0u;
        return {bits};
    }
    friend Value operator+(Value a, Value b) {
        return Each(a, b, [](double l, double r) { return l + r; });
    }
    friend Value operator*(Value a, Value b) {
        return Each(a, b, [](double l, double r) { return l * r; });
    }
    friend Mask operator<=(Value a, Value b) {
        return Where(a, b, [](double l, double r) { return l <= r; });
    }
    friend Mask operator>=(Value a, Value b) {
        return Where(a, b, [](double l, double r) { return l >= r; });
    }

    static Value Broadcast(double v) { return {{v, v, v, v}}; }
    static Value Load(const double* from) {
        Value v;
        std::memcpy(v.lane, from, sizeof v.lane);
        return v;
    }
    static void Store(double* to, Value v) { std::memcpy(to, v.lane, sizeof v.lane); }
    static unsigned Lanes(Mask m) { return m.bits; }
    static bool All(Mask m) { return m.bits == (1u << kWidth) - 1; }
};

}  // namespace cordalia::lanes
