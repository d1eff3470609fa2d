// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstring>

#include "dynamics/lanes/lane_build.h"
#include "dynamics/polynomial_field.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cordalia::lanes {

// A pack: kWidth doubles handled as one Value, for kWidth traces stepped
// side by side. Every operation works on each lane on its own and is the
// very IEEE operation the scalar code makes, so that a lane holds bit for
// bit what one trace alone would. These are all the operations the lanes
// ask of a pack; ArrayPack below is their plain reference, a loop over the
// lanes doing what the scalar code does, and each faster pack must do just
// what it does. (Kept from clang-format 14, which would split the first
// requirement over two lines and space v * v as a pointer declaration.)
// clang-format off
template <class Pack>
concept LanePack = requires(typename Pack::Value v, typename Pack::Mask m, double d, const double* from, double* to) {
    requires Pack::kWidth > 0;
    // d in every lane, its sign of zero kept; kWidth doubles from memory and
    // back, lane i at element i.
    { Pack::Broadcast(d) } -> std::same_as<typename Pack::Value>;
    { Pack::Load(from) } -> std::same_as<typename Pack::Value>;
    Pack::Store(to, v);
    // The field's and the update's arithmetic, rounded to nearest.
    { v + v } -> std::same_as<typename Pack::Value>;
    { v * v } -> std::same_as<typename Pack::Value>;
    // Ordered comparisons, false where either side is a NaN, into a mask of
    // the lanes where they hold; masks meet with & and turn over with ~.
    { v <= v } -> std::same_as<typename Pack::Mask>;
    { v >= v } -> std::same_as<typename Pack::Mask>;
    // Lane by lane a < b ? a : b and a < b ? b : a: the lower and the upper
    // of two numbers, where Lower is a NaN if b is and Upper if a is, so
    // that comparing both with a range holds only where both numbers are in
    // it and neither is a NaN.
    { Pack::Lower(v, v) } -> std::same_as<typename Pack::Value>;
    { Pack::Upper(v, v) } -> std::same_as<typename Pack::Value>;
    { m & m } -> std::same_as<typename Pack::Mask>;
    { ~m } -> std::same_as<typename Pack::Mask>;
    // The mask as bits, bit i for lane i; and whether it holds in every lane.
    { Pack::Lanes(m) } -> std::same_as<unsigned>;
    { Pack::All(m) } -> std::same_as<bool>;
};
// clang-format on

// The plain reference of a pack's operations: arrays of four doubles, each
// operation a loop over the lanes making the scalar operation, for any
// compiler.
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

    static Value Broadcast(double v) { return {{v, v, v, v}}; }
    static Value Load(const double* from) {
        Value v;
        std::memcpy(v.lane, from, sizeof v.lane);
        return v;
    }
    static void Store(double* to, Value v) { std::memcpy(to, v.lane, sizeof v.lane); }
    static unsigned Lanes(Mask m) { return m.bits; }
    static Value Lower(Value a, Value b) {
        return Each(a, b, [](double l, double r) { return l < r ? l : r; });
    }
    static Value Upper(Value a, Value b) {
        return Each(a, b, [](double l, double r) { return l < r ? r : l; });
    }
    static bool All(Mask m) { return m.bits == (1u << kWidth) - 1; }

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

private:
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
};

#if defined(CORDALIA_LANES_VECTOR)

// The same operations on the compiler's vectors (GCC and Clang), as wide as
// the processor's registers: two doubles for SSE2, four for AVX, whose
// operations a function compiled for AVX2 then uses. The arithmetic and
// the comparisons are the compiler's own operators on them, lane by lane.
//
// The vector types, spelt out per width: GCC ignores a vector size that
// depends on a template parameter. A comparison's result, Mask, has all
// ones in a lane where it holds and zero elsewhere; its lanes are 64-bit
// integers, long for GCC and long long for Clang.
template <int kLanes>
struct VectorTypes;
template <>
struct VectorTypes<2> {
    using Value = double __attribute__((vector_size(16)));
    using Mask = decltype(Value{} <= Value{});
};
template <>
struct VectorTypes<4> {
    using Value = double __attribute__((vector_size(32)));
    using Mask = decltype(Value{} <= Value{});
};

template <int kLanes>
struct VectorPack {
    static constexpr int kWidth = kLanes;
    using Value = typename VectorTypes<kLanes>::Value;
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
    // SSE2's minpd and maxpd are these, with the NaN taken from the second
    // operand; GCC spells the comparison out as four operations instead.
    CORDALIA_LANE_INLINE static Value Lower(Value a, Value b) {
#if defined(__SSE2__)
        if constexpr (kLanes == 2) return _mm_min_pd(a, b);
#endif
        return a < b ? a : b;
    }
    CORDALIA_LANE_INLINE static Value Upper(Value a, Value b) {
#if defined(__SSE2__)
        if constexpr (kLanes == 2) return _mm_max_pd(b, a);
#endif
        return a < b ? b : a;
    }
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

static_assert(LanePack<ArrayPack>);
#if defined(CORDALIA_LANES_VECTOR)
static_assert(LanePack<VectorPack<2>> && LanePack<VectorPack<4>>);
#endif

}  // namespace cordalia::lanes
