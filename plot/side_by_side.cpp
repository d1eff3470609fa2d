// SPDX-License-Identifier: MIT
#include "plot/side_by_side.h"

#include "dynamics/failure.h"
#include "dynamics/lanes/euler_lanes.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/lanes/lane_settings.h"
#include "plot/raster_canvas.h"
#include "plot/raster_lanes.h"

namespace cordalia {

void TraceBothWaysSideBySide(const Portrait& portrait, RasterCanvas& canvas, std::span<const SeedOffsets> seeds,
                             const std::function<void()>& restorePicture) {
    portrait.runButton.SetCaption(kBusyCaption);
    try {
        try {
            const LaneSettings settings = ReadLaneSettings(portrait.sheet, canvas);
            // With the mapping that reading the settings left on the canvas.
            RasterLanes painter(canvas);
            StepSideBySide(ChosenLaneCode(), settings, seeds, painter);
        } catch (const Failure&) {
            // Which trace fails first, where, and what stays of the others,
            // is what one trace after another gives; failures are rare.
            // The button stays busy while the run is replayed.
            restorePicture();
            SilentCaption held;
            const Portrait replay{portrait.sheet, canvas, held};
            for (const SeedOffsets& seed : seeds) TraceBothWays(replay, seed.dx, seed.dy);
        }
    } catch (...) {
        portrait.runButton.SetCaption(kRunCaption);
        throw;
    }
    portrait.runButton.SetCaption(kRunCaption);
}

}  // namespace cordalia
