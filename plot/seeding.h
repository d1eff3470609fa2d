// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "dynamics/trajectory_tracer.h"

namespace cordalia {

// The nine seeds of a grid run for the scale S as the canvas reports it
// back: offsets of -g, 0 and g with g = S/6 in single precision, bottom
// row first, each row left to right.
std::array<SeedOffsets, 9> GridSeeds(float scale);

// What a grid run does before its first trace: a fresh plot, the viewport
// applied and the axes drawn. Returns the run's seeds.
std::array<SeedOffsets, 9> StartSeedGrid(const Portrait& portrait);

// "Listo!": a fresh plot and the nine seeds of GridSeeds, each traced both
// ways.
void DrawSeedGrid(const Portrait& portrait);

// A press on the plot at user point (x, y), read in the mapping the canvas
// held at the press: the axes of the sheet's viewport are drawn over the
// present picture, then the plane point (x, -y) is traced both ways.
void TracePressedPoint(const Portrait& portrait, float x, float y);

}  // namespace cordalia
