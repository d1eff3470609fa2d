// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace cordalia {

// The units the window was designed in, for every front end: positions and
// sizes in twips, 1/1440 inch, at the 96 dots per inch of the screens it
// was drawn on; font sizes in points, 1/72 inch. A device-independent pixel
// is one of those 96; a screen's density is how many device pixels it
// shows for one, its dots per inch over 96.
inline constexpr int kDesignDpi = 96;
inline constexpr double kDesignDotsPerInch = kDesignDpi;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr int kTwipsPerInch = 1440;

// 15 twips per device-independent pixel (96 dpi), rounded to the nearest
// pixel. Only the 8000-twip plot of cordalia-1024 is not a whole number of
// pixels: 533 1/3 rounds to 533, and as both sides round alike it stays
// square.
inline constexpr int kTwipsPerPixel = kTwipsPerInch / kDesignDpi;
constexpr int ToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// The density of a screen of so many dots per inch.
constexpr double DensityOfDpi(unsigned dotsPerInch) { return dotsPerInch / kDesignDotsPerInch; }

// The height of a font's characters in device-independent pixels, for a
// size in points at 96 dpi, rounded to the nearest.
inline int PixelsOfPoints(double points) {
    return static_cast<int>(std::lround(points * kDesignDotsPerInch / kPointsPerInch));
}

// A position or length of the layout's device-independent pixels at a
// density, in device pixels, rounded to the nearest, halves upwards, as
// Qt rounds a widget's geometry. A rectangle is scaled by its edges, so
// that neighbours stay neighbours.
inline int ScaledPixels(int pixels, double density) { return static_cast<int>(std::floor(pixels * density + 0.5)); }

}  // namespace cordalia
