// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "dynamics/lane_code.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Everything the lanes run is inlined into the one entry function of each
// instruction set, so that it is compiled for that entry's processor.
#if defined(__GNUC__)
#define CORDALIA_LANE_INLINE [[gnu::always_inline]] inline
#else
#define CORDALIA_LANE_INLINE inline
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
    using Single = float __attribute__((vector_size(8)));
    using Index = std::int32_t __attribute__((vector_size(8)));
    using Count = std::uint32_t __attribute__((vector_size(8)));
};
template <>
struct VectorTypes<4> {
    using Value = double __attribute__((vector_size(32)));
    using Mask = std::int64_t __attribute__((vector_size(32)));
    using Single = float __attribute__((vector_size(16)));
    using Index = std::int32_t __attribute__((vector_size(16)));
    using Count = std::uint32_t __attribute__((vector_size(16)));
};

template <int kLanes>
struct VectorPack {
    static constexpr int kWidth = kLanes;
    using Value = typename VectorTypes<kLanes>::Value;
    // A comparison's result: all ones in a lane where it holds, zero elsewhere.
    using Mask = typename VectorTypes<kLanes>::Mask;

    // Spelt out lane by lane: adding v to zeros would turn -0 into +0.
    CORDALIA_LANE_INLINE static Value Broadcast(double v) { return Spread<Value>(v); }
    CORDALIA_LANE_INLINE static Value Load(const double* from) {
        Value v;
        std::memcpy(&v, from, sizeof v);
        return v;
    }
    CORDALIA_LANE_INLINE static void Store(double* to, Value v) { std::memcpy(to, &v, sizeof v); }
    // Each lane rounded to the nearest single, as a conversion to float
    // rounds, and back.
    CORDALIA_LANE_INLINE static Value ThroughSingle(Value v) {
        using Single = typename VectorTypes<kLanes>::Single;
        // Widened lane by lane: GCC splits a widening conversion of the whole
        // vector in two, and that is what it makes one instruction of.
        const Single s = __builtin_convertvector(v, Single);
        if constexpr (kLanes == 2) {
            return Value{s[0], s[1]};
        } else {
            return Value{s[0], s[1], s[2], s[3]};
        }
    }
    // Pixel positions and offsets, one 32-bit integer a lane, and masks of
    // them (all ones in a lane where a test holds). Only these vectors have
    // them: the plain arrays follow no pixels.
    using Index = typename VectorTypes<kLanes>::Index;
    // Each lane toward zero, clamped first to [-1, 2^30] (a NaN to -1), so
    // that every lane's conversion is defined.
    CORDALIA_LANE_INLINE static Index Truncated(Value v) {
        const Value low = Broadcast(-1.0), high = Broadcast(0x1p30);
        v = v > low ? v : low;
        v = v < high ? v : high;
        return __builtin_convertvector(v, Index);
    }
    CORDALIA_LANE_INLINE static Index BroadcastIndex(std::int32_t i) { return Spread<Index>(i); }
    // Where first <= a <= first + span, as unsigned numbers do it.
    CORDALIA_LANE_INLINE static Index Within(Index a, Index first, Index span) {
        using Count = typename VectorTypes<kLanes>::Count;
        return reinterpret_cast<Index>(reinterpret_cast<Count>(a) - reinterpret_cast<Count>(first) <=
                                       reinterpret_cast<Count>(span));
    }
    // Where a is b or next to it: -1 <= a - b <= 1, as unsigned numbers do it.
    CORDALIA_LANE_INLINE static Index Near(Index a, Index b) {
        using Count = typename VectorTypes<kLanes>::Count;
        const Count one = reinterpret_cast<Count>(BroadcastIndex(1)), two = reinterpret_cast<Count>(BroadcastIndex(2));
        return reinterpret_cast<Index>(reinterpret_cast<Count>(a) - reinterpret_cast<Count>(b) + one <= two);
    }
    // row * stride + column, as unsigned numbers do it: lanes that are no
    // pixel may overflow, and are not used.
    CORDALIA_LANE_INLINE static Index OffsetOf(Index row, Index column, Index stride) {
        using Count = typename VectorTypes<kLanes>::Count;
        return reinterpret_cast<Index>(reinterpret_cast<Count>(row) * reinterpret_cast<Count>(stride) +
                                       reinterpret_cast<Count>(column));
    }
    // The lanes of v whose bits are set, moved to the front in their order.
    CORDALIA_LANE_INLINE static Index Compacted(Index v, unsigned bits) {
        if constexpr (kLanes == 2) {
            // Only the second lane alone moves; SSE2 has no variable shuffle.
            return bits == 2u ? __builtin_shufflevector(v, v, 1, 0) : v;
        } else {
            static constexpr auto kOrders = [] {
                std::array<std::array<std::int32_t, kLanes>, 1u << kLanes> orders{};
                for (unsigned b = 0; b < orders.size(); ++b) {
                    int next = 0;
                    for (int i = 0; i < kLanes; ++i) {
                        if ((b >> i) & 1u) orders[b][static_cast<std::size_t>(next++)] = i;
                    }
                }
                return orders;
            }();
#if defined(__clang__)
            // Clang has no shuffle by a vector of positions.
            Index out{};
            for (int i = 0; i < kLanes; ++i) out[i] = v[kOrders[bits][static_cast<std::size_t>(i)]];
            return out;
#else
            Index order;
            std::memcpy(&order, kOrders[bits].data(), sizeof order);
            return __builtin_shuffle(v, order);
#endif
        }
    }
    // A comparison's mask of doubles as one of integers.
    CORDALIA_LANE_INLINE static Index IndexOf(Mask m) { return __builtin_convertvector(m, Index); }
    // Bit i set where lane i of the mask is.
    CORDALIA_LANE_INLINE static unsigned IndexLanes(Index m) {
#if defined(__SSE2__)
        if constexpr (kLanes == 4) return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#endif
        unsigned bits = 0;
        for (int i = 0; i < kLanes; ++i) bits |= m[i] != 0 ? 1u << i : 0u;
        return bits;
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
    template <typename Vector, typename Lane>
    CORDALIA_LANE_INLINE static Vector Spread(Lane v) {
        if constexpr (kLanes == 2) {
            return Vector{v, v};
        } else {
            return Vector{v, v, v, v};
        }
    }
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
