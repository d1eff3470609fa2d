// SPDX-License-Identifier: MIT
#pragma once

namespace cordalia {

// A coordinate computed in double precision, rounded to the single that the
// canvas takes. Throws Failure (CoordinateOutOfRange) when the rounded
// value would not be finite: converting such a double is undefined in C++,
// and an infinite point cannot be drawn anyway.
float ToCanvasCoordinate(double value);

}  // namespace cordalia
