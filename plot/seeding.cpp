// SPDX-License-Identifier: MIT
#include "plot/seeding.h"

#include <array>

#include "plot/fast_path.h"
#include "plot/plot_canvas.h"
#include "plot/raster_canvas.h"
#include "plot/side_by_side.h"
#include "plot/viewport.h"

namespace cordalia {
namespace {

// Turns a grid run or a press into seed offsets from the viewport's centre and has each seed
// traced both ways. The viewport is applied and the axes are drawn first, since the offsets need
// its scale or centre. ChoosePath then gets two ways to trace: side by side, with a callback that
// restores the picture for a replay, or seed after seed.
constexpr float kGridDivisions = 6.0f;
constexpr int kGridSteps[] = {-1, 0, 1};

void TraceOneAfterAnother(const Portrait& portrait, std::span<const SeedOffsets> seeds) {
    for (const SeedOffsets& seed : seeds) TraceBothWays(portrait, seed.dx, seed.dy);
}

}  // namespace

std::array<SeedOffsets, 9> GridSeeds(float scale) {
    const float spacing = scale / kGridDivisions;
    std::array<SeedOffsets, 9> seeds{};
    std::size_t next = 0;
    // With S = 6 the spacing is 1 and the seeds run (-1, -1), (0, -1), (1, -1), (-1, 0) and on to
    // (1, 1).
    for (const int j : kGridSteps) {
        const float dy = spacing * static_cast<float>(j);
        for (const int i : kGridSteps) {
            const float dx = spacing * static_cast<float>(i);
            seeds[next++] = {dx, dy};
        }
    }
    return seeds;
}

std::array<SeedOffsets, 9> StartSeedGrid(const Portrait& portrait) {
    portrait.canvas.Clear();
    const Viewport viewport = ApplyViewport(portrait.sheet, portrait.canvas);
    DrawAxes(portrait.canvas, viewport);
    return GridSeeds(viewport.scale);
}

void DrawSeedGrid(const Portrait& portrait) {
    const std::array<SeedOffsets, 9> seeds = StartSeedGrid(portrait);
    ChoosePath(
        portrait.canvas,
        [&](RasterCanvas& canvas) {
            // A fresh plot with its axes is all there was before the first trace.
            TraceBothWaysSideBySide(portrait, canvas, seeds, [&] { ResetPlot(portrait.sheet, canvas); });
        },
        [&](PlotCanvas&) { TraceOneAfterAnother(portrait, seeds); });
}

void TracePressedPoint(const Portrait& portrait, float x, float y) {
    const Viewport viewport = ApplyViewport(portrait.sheet, portrait.canvas);
    DrawAxes(portrait.canvas, viewport);
    const double dx = static_cast<double>(x) - viewport.cx;
    // Canvas y points down, so it is negated before the centre is taken off: centre (1, 2) and a
    // press at (3, -5) give offsets (2, 3), the plane point (3, 5).
    const double dy = -static_cast<double>(y) - viewport.cy;
    const SeedOffsets seed[] = {{dx, dy}};
    ChoosePath(
        portrait.canvas,
        [&](RasterCanvas& canvas) {
            // The earlier picture cannot be drawn again, so the canvas keeps
            // it, row by row as the traces reach them, until the press ends.
            canvas.KeepPicture();
            // The destructor ends the keeping also when tracing throws, and not before the call
            // returns, as a replay inside it still needs the kept rows.
            const struct KeptUntilReturn {
                RasterCanvas& canvas;
                ~KeptUntilReturn() { canvas.StopKeeping(); }
            } kept{canvas};
            TraceBothWaysSideBySide(portrait, canvas, seed, [&] { canvas.RestoreKeptPicture(); });
        },
        [&](PlotCanvas&) { TraceOneAfterAnother(portrait, seed); });
}

}  // namespace cordalia
