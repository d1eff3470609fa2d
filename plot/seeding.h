// SPDX-License-Identifier: MIT
#pragma once

#include "dynamics/trajectory_tracer.h"

namespace cordalia {

// "Listo!": a fresh plot and nine seeds around the centre, spaced a sixth
// of the scale, bottom row first, each row left to right.
void DrawSeedGrid(const Portrait& portrait);

// A press on the plot at user point (x, y), read in the mapping the canvas
// held at the press: the axes of the sheet's viewport are drawn over the
// present picture, then the plane point (x, -y) is traced both ways.
void TracePressedPoint(const Portrait& portrait, float x, float y);

}  // namespace cordalia
