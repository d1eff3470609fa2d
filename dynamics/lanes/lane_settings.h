// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "dynamics/parameter_sheet.h"
#include "dynamics/polynomial_field.h"

namespace cordalia {

class PlotCanvas;

// What every trace of one action reads from the sheet and the canvas. The
// sheet cannot change while a handler runs, so each trace would read the
// same.
struct LaneSettings {
    FieldCoefficients coefficients;
    double h, cx, cy;
    float scale;         // as the canvas reports it back
    std::int64_t steps;  // StepsUpToLimit of the step limit
};

// What each trace reads, in the order a trace reads it (ReadTraceSetup, on
// canvas, then the coefficients), read once for all.
LaneSettings ReadLaneSettings(const ParameterSheet& sheet, PlotCanvas& canvas);

}  // namespace cordalia
