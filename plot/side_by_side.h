// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>

#include "dynamics/trajectory_tracer.h"

namespace cordalia {

class RasterCanvas;

// TraceBothWays for each seed in turn, on the program's own canvas, with
// the traces stepped side by side as lanes, in the code that
// ChosenLaneCode names: the fast path of a grid run and of a press, which
// keeps to the invariants in plot/fast_path.h. restorePicture puts the
// picture back as it was before the first trace, for the replay after a
// failure. The run button shows kBusyCaption from the first trace to the
// end of the last, and kRunCaption afterwards, also after a failure.
// portrait.canvas is canvas.
void TraceBothWaysSideBySide(const Portrait& portrait, RasterCanvas& canvas, std::span<const SeedOffsets> seeds,
                             const std::function<void()>& restorePicture);

}  // namespace cordalia
