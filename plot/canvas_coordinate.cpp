// SPDX-License-Identifier: MIT
#include "plot/canvas_coordinate.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace cordalia {
namespace {

// Finds the ends of the interval of doubles that round to a given single, from the midpoints to
// its neighbours.
bool IsEven(float f) { return (std::bit_cast<std::uint32_t>(f) & 1u) == 0; }

// Two neighbouring singles have their midpoint exactly as a double.
double Midpoint(float a, float b) { return (static_cast<double>(a) + static_cast<double>(b)) / 2.0; }

}  // namespace

double LeastRoundingTo(float s) {
    // The lowest single has no finite neighbour below, so the overflow threshold bounds it
    // instead.
    if (s == -std::numeric_limits<float>::max()) return NextAbove(-kSingleOverflowThreshold);
    const double m = Midpoint(NextBelow(s), s);
    // A tie goes to the even single: 16777217 rounds to 16777216, so the interval of 16777218
    // starts one double above it.
    return IsEven(s) ? m : NextAbove(m);
}

double GreatestRoundingTo(float s) {
    if (s == std::numeric_limits<float>::max()) return NextBelow(kSingleOverflowThreshold);
    const double m = Midpoint(s, NextAbove(s));
    return IsEven(s) ? m : NextBelow(m);
}

}  // namespace cordalia
