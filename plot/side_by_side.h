// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>

#include "dynamics/trajectory_tracer.h"

namespace cordalia {

class RasterCanvas;

// TraceBothWays for each seed in turn, on the program's own canvas, with
// the traces stepped side by side as lanes, in the code that
// ChosenLaneCode names. The picture and any Failure are exactly those of
// one trace after another: when a trace fails, restorePicture puts the
// picture back as it was before the first trace, and the traces are
// replayed one after another on the canvas. The run button shows
// kBusyCaption from the first trace to the end of the last, and
// kRunCaption afterwards, also after a failure. portrait.canvas is canvas.
void TraceBothWaysSideBySide(const Portrait& portrait, RasterCanvas& canvas, std::span<const SeedOffsets> seeds,
                             const std::function<void()>& restorePicture);

}  // namespace cordalia
