// SPDX-License-Identifier: MIT
#include "dynamics/lanes/lane_settings.h"

#include "dynamics/euler_steps.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"

namespace cordalia {

// Gathers the traces' inputs, setting the canvas's scale on the way; a bad setting throws before
// any coefficient is read, as in Trace.
LaneSettings ReadLaneSettings(const ParameterSheet& sheet, PlotCanvas& canvas) {
    const TraceSetup s = ReadTraceSetup(sheet, canvas);
    return {ReadCoefficients(sheet), s.h, s.cx, s.cy, s.scale, StepsUpToLimit(s.stepLimit)};
}

}  // namespace cordalia
