// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "dynamics/parameter_sheet.h"

namespace cordalia {

class PlotCanvas;

inline constexpr std::string_view kRunCaption = "Listo!";
inline constexpr std::string_view kBusyCaption = "Haciendo Cuentas";

// The run button as the tracer sees it: something whose caption it sets to
// kBusyCaption while a trace runs. The window shows the new caption at once.
class RunButtonCaption {
public:
    virtual ~RunButtonCaption() = default;
    virtual void SetCaption(std::string_view caption) = 0;
};

// A run button nobody sees: for portraits drawn without a window (the
// benchmark, the reference pictures tests compare with).
class SilentCaption final : public RunButtonCaption {
public:
    void SetCaption(std::string_view) override {}
};

// What every drawing routine works on: the sheet it reads, the canvas it
// draws on and the run button that shows it is busy.
struct Portrait {
    const ParameterSheet& sheet;
    PlotCanvas& canvas;
    RunButtonCaption& runButton;
};

// One half-curve from the seed (centre + (dx, dy)) by explicit Euler steps,
// forwards for direction +1 and backwards for -1, drawn as segments; it
// ends after the step limit or when the curve leaves the escape region.
// The caller has applied the viewport. On a Failure the caption still goes
// back to kRunCaption and what was drawn stays.
void TraceTrajectory(const Portrait& portrait, double dx, double dy, double direction);

// Forwards, then backwards, from the same seed.
void TraceBothWays(const Portrait& portrait, double dx, double dy);

// What a trace reads when it starts, before its seed, in its order: the step
// limit, the step, the scale (set on the canvas as height and width and read
// back), the centre's y, then its x. Traces stepped side by side read it
// once for all, as each would read the same.
struct TraceSetup {
    double stepLimit, h;
    float scale;
    double cx, cy;
};
TraceSetup ReadTraceSetup(const ParameterSheet& sheet, PlotCanvas& canvas);

// A seed as TraceBothWays takes it: offsets from the centre.
struct SeedOffsets {
    double dx, dy;
};

}  // namespace cordalia
