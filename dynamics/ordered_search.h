// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace cordalia {

namespace detail {

// The finite floats or doubles in increasing order, as integers: the next
// number up has the next key, and -0 and +0 share key 0.
template <typename Real>
using BitsOf = std::conditional_t<sizeof(Real) == 4, std::uint32_t, std::uint64_t>;

template <typename Real>
std::int64_t KeyOf(Real value) {
    const auto bits = std::bit_cast<BitsOf<Real>>(value);
    constexpr BitsOf<Real> kSign = BitsOf<Real>{1} << (8 * sizeof(Real) - 1);
    const auto magnitude = static_cast<std::int64_t>(bits & ~kSign);
    return (bits & kSign) ? -magnitude : magnitude;
}

template <typename Real>
Real ValueOf(std::int64_t key) {
    constexpr BitsOf<Real> kSign = BitsOf<Real>{1} << (8 * sizeof(Real) - 1);
    const BitsOf<Real> bits = key < 0 ? kSign | static_cast<BitsOf<Real>>(-key) : static_cast<BitsOf<Real>>(key);
    return std::bit_cast<Real>(bits);
}

// key + step, never beyond limit; unsigned, so no step overflows.
inline std::int64_t StepTowards(std::int64_t key, std::uint64_t step, std::int64_t limit) {
    const std::uint64_t room = key < limit ? static_cast<std::uint64_t>(limit) - static_cast<std::uint64_t>(key)
                                           : static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(limit);
    if (step >= room) return limit;
    return key < limit ? static_cast<std::int64_t>(static_cast<std::uint64_t>(key) + step)
                       : static_cast<std::int64_t>(static_cast<std::uint64_t>(key) - step);
}

inline std::uint64_t Doubled(std::uint64_t step) {
    return step > std::numeric_limits<std::uint64_t>::max() / 2 ? std::numeric_limits<std::uint64_t>::max() : 2 * step;
}

}  // namespace detail

// A closed range of doubles, empty when low > high.
struct DoubleRange {
    double low, high;
    bool Empty() const { return !(low <= high); }
    bool Holds(double v) const { return low <= v && v <= high; }
};

// The smallest finite float or double at which holds(value) is true, for a
// test that is false up to some number and true from there on; none when it
// is false at the largest finite number. Starts at the estimate and gallops
// outwards, so a close estimate costs a few tests, a wild one at most some
// hundred.
template <typename Real, typename Holds>
std::optional<Real> FirstWhere(Holds&& holds, Real estimate) {
    using detail::KeyOf;
    using detail::StepTowards;
    using detail::ValueOf;
    const std::int64_t top = KeyOf(std::numeric_limits<Real>::max());
    const std::int64_t bottom = -top;
    const std::int64_t start = std::isnan(estimate) ? 0 : std::clamp(KeyOf(estimate), bottom, top);
    std::int64_t no, yes;  // the test fails at no and holds at yes
    if (holds(ValueOf<Real>(start))) {
        yes = start;
        for (std::uint64_t step = 1;; step = detail::Doubled(step)) {
            if (yes == bottom) return ValueOf<Real>(bottom);
            const std::int64_t next = StepTowards(yes, step, bottom);
            if (!holds(ValueOf<Real>(next))) {
                no = next;
                break;
            }
            yes = next;
        }
    } else {
        no = start;
        for (std::uint64_t step = 1;; step = detail::Doubled(step)) {
            if (no == top) return std::nullopt;
            const std::int64_t next = StepTowards(no, step, top);
            if (holds(ValueOf<Real>(next))) {
                yes = next;
                break;
            }
            no = next;
        }
    }
    while (static_cast<std::uint64_t>(yes) - static_cast<std::uint64_t>(no) > 1) {
        const std::int64_t middle = static_cast<std::int64_t>(
            static_cast<std::uint64_t>(no) + (static_cast<std::uint64_t>(yes) - static_cast<std::uint64_t>(no)) / 2);
        (holds(ValueOf<Real>(middle)) ? yes : no) = middle;
    }
    return ValueOf<Real>(yes);
}

// The finite number just below value (value itself at the bottom), and
// just above (value itself at the top); for finite values, without the
// library call of std::nextafter.
template <typename Real>
Real NextBelow(Real value) {
    const std::int64_t key = detail::KeyOf(value);
    return key == -detail::KeyOf(std::numeric_limits<Real>::max()) ? value : detail::ValueOf<Real>(key - 1);
}
template <typename Real>
Real NextAbove(Real value) {
    const std::int64_t key = detail::KeyOf(value);
    return key == detail::KeyOf(std::numeric_limits<Real>::max()) ? value : detail::ValueOf<Real>(key + 1);
}

}  // namespace cordalia
