// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <optional>

namespace cordalia {

// A screen shows a length of n device-independent pixels (the unit the
// window's layout is drawn in, 96 to the inch) as n × ratio device pixels,
// where ratio is the screen's device pixel ratio: 1 at 96 dpi, 2 at 192.

// How many device pixels the screen gives a side of `logicalPixels`: the
// product rounded to the nearest whole pixel, halves upwards, which is how
// the toolkit sizes a widget's picture. The plot's 533 pixels are 533 at 1,
// 800 at 1.5 (799.5 rounded up) and 1066 at 2; the compact plot's 437 are
// 656 at 1.5. Both sides round alike, so a square stays square. The ratio
// is positive and finite, as a screen reports it; the result is at least 1.
inline int DevicePixelCount(int logicalPixels, double devicePixelRatio) {
    const double count = std::floor(static_cast<double>(logicalPixels) * devicePixelRatio + 0.5);
    return count < 1.0 ? 1 : static_cast<int>(count);
}

// The device pixel under a position along one axis, measured in
// device-independent pixels from the plot's edge, fraction included: pixel
// i covers the device positions [i, i + 1), as the canvas numbers them, so
// this is floor(position × ratio). Positions before the edge give negative
// pixels and positions beyond the far edge pixels past the last; nothing is
// clamped. Empty when the position is not finite or its pixel has no int.
inline std::optional<int> DevicePixelAt(double logicalPosition, double devicePixelRatio) {
    const double pixel = std::floor(logicalPosition * devicePixelRatio);
    // The int range, tested on the double; a NaN fails both tests.
    if (!(pixel >= -2147483648.0 && pixel <= 2147483647.0)) return std::nullopt;
    return static_cast<int>(pixel);
}

}  // namespace cordalia
