// SPDX-License-Identifier: MIT
#pragma once

#include "dynamics/parameter_sheet.h"

namespace cordalia {

class PlotCanvas;

// The visible square: side S (single, as the canvas reports it back) and
// centre (cx, cy). A plane point (x, y) is drawn at canvas point (x, -y).
struct Viewport {
    float scale;
    double cx, cy;
};

// Maps the square of the sheet's scale and centre onto the canvas, plane y
// upwards, and returns the values the rest of the handler uses.
Viewport ApplyViewport(const ParameterSheet& sheet, PlotCanvas& canvas);

// Both coordinate axes, edge to edge.
void DrawAxes(PlotCanvas& canvas, const Viewport& viewport);

// Clear, ApplyViewport, DrawAxes: start-up and "Borrar Todo".
void ResetPlot(const ParameterSheet& sheet, PlotCanvas& canvas);

}  // namespace cordalia
