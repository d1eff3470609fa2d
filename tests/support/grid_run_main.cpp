// SPDX-License-Identifier: MIT
// One "Listo!" run with the default sheet on the large plot, for running
// under a memory checker.

#include <cstdio>

#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "plot/viewport.h"

int main() {
    const cordalia::ParameterSheet sheet;
    cordalia::RasterCanvas canvas(533, 533);
    cordalia::SilentCaption caption;
    cordalia::ResetPlot(sheet, canvas);
    cordalia::DrawSeedGrid(cordalia::Portrait{sheet, canvas, caption});
    int black = 0;
    for (int row = 0; row < canvas.Height(); ++row) {
        for (int column = 0; column < canvas.Width(); ++column) black += canvas.IsBlack(column, row);
    }
    std::printf("%d black pixels\n", black);
    return black > 0 ? 0 : 1;
}
