// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "plot/plot_canvas.h"
#include "plot/raster_canvas.h"

// The fast path: how a grid run or a press on the program's own canvas,
// RasterCanvas, costs far less than a virtual call and a rasterised segment
// a step, with the picture and the Failure of the plain path, bit for bit.
//
// The files, in the order a run meets them:
//   plot/seeding.cpp              DrawSeedGrid, TracePressedPoint: the canvas
//                                 is chosen (ChoosePath, below)
//   plot/side_by_side.cpp         the action side by side: the settings read
//                                 once, the lane code chosen, a failure replayed
//   plot/raster_lanes.h           the painter: each lane's trace drawn as a
//                                 chain on the raster, and the calm boxes
//   plot/raster_canvas.h          chains, quiet boxes, and DrawLine's inline
//                                 shortcut for a segment that paints nothing new
//   dynamics/lanes/euler_lanes.h  EulerLanes (the traces stepped side by side),
//                                 WithPackOf (code to pack), StepSideBySide
//   dynamics/lanes/lane_pack.h    the packs: the LanePack concept, ArrayPack,
//                                 VectorPack<2> and <4>
//   dynamics/lanes/lane_code.h    kLaneCodes, the one table of the codes
//   dynamics/lanes/lane_settings.h  what every trace reads, read once for all
//   dynamics/lanes/lane_build.h   the build switches: codes, inlining, entries
//   dynamics/polynomial_field.h and dynamics/euler_steps.h hold the scalar
//   arithmetic that every lane repeats.
//
// The three choices, and where each is made:
//   1. The canvas: ChoosePath, here, called by DrawSeedGrid and
//      TracePressedPoint. The program's RasterCanvas goes side by side; any
//      other canvas is drawn one trace after another through the PlotCanvas
//      interface (TraceBothWays), as is a run that failed, when it is replayed.
//   2. The lane code: ChosenLaneCode (dynamics/lanes/lane_code.cpp), the first
//      row of kLaneCodes that runs here: AVX2, else the compiler's vectors for
//      the baseline; plain arrays only where the compiler has no vectors.
//      TraceBothWaysSideBySide asks it once an action, and lanes::WithPackOf
//      turns it into its pack and its entry.
//   3. One pack or two: StepSideBySide, from the pack's width: one when the
//      traces fit in it (a press's two), else two (a grid run's eighteen).
//
// What each gains, in bench/grid_run_bench's lines: steps per second as a
// multiple of line 1 (one trace after another, nothing drawn), Van der Pol
// with N = 1e6 (16 M steps) on the large window's plot, 533 px, on an x86-64
// with AVX2:
//   - the canvas: line 3 (the real run, lanes) against line 4 (the same
//     traces one after another on the same canvas) and line 5 (the plain
//     path, every segment rasterised): AVX2 5.3 against 0.78 and 0.42.
//   - the lane code: lines 2 (nothing drawn) and 3 for each code: AVX2 5.9
//     and 5.3, baseline 2.9 and 2.7, portable 2.1 and 1.4.
//   - one pack or two: line 2 against its "one pack" line: AVX2 5.9 against
//     3.1, baseline 2.9 against 2.1.
//   - the calm boxes: line 3 stays near line 2; without them the AVX2 real
//     run falls to 0.55, and CalmBoxes.SpareAlmostEveryStepADrawing
//     (tests/plot/raster_lanes_test.cpp) fails.
//   The default sheet's short run (96 344 steps) draws more per step: line 3
//   for AVX2 is 2.9 at 533 px and 2.0 at 1066 px.
//
// The picture stays that of the plain path by keeping to these, each guarded
// by the tests named:
//
// 1. The lanes make the scalar operations. Each lane makes the operations
//    of one trace (EulerSteps::Run), the same IEEE operations in the same
//    order, so every point, every escape and every count of steps is the
//    one that trace alone reaches. Lanes.AsAlone, every code and several
//    numbers of lanes (tests/dynamics/lanes/euler_lanes_test.cpp).
// 2. Boxes are conservative, and a wrong box is only slower. A point in a
//    lane's calm box, or in the quiet box of the canvas's mark, would
//    paint nothing new; a point outside is looked at as one trace would
//    look at it. A box smaller than it could be, or none, only sends more
//    points to be looked at (and CalmBoxes notices when that is most of
//    them). SideBySide.AsAlone and FastPathPortrait.EqualsPlain, pixel for
//    pixel against the plain path (tests/plot/);
//    FastPath.RandomChainsEqualThePlainPath, the shortcut against no box
//    at all; Lanes.AsAlone with calm boxes of every size and none.
// 3. A failure restores the picture and replays. When anything fails while
//    the lanes run, the picture is put back as it was before the first
//    trace, and the traces are replayed one after another: the Failure,
//    where it strikes and what stays drawn are those of the plain path.
//    SideBySide.AsAlone on the sheets that fail (bad_step_before_all,
//    fails_in_a_middle_trace, fails_in_the_last_trace, and the presses
//    fails_forwards and fails_backwards).
// 4. Every pixel written marks its chunk, for Clear whitens only the
//    chunks marked since the clear before. SideBySideCode.ClearsTheRunBefore,
//    RasterCanvas.ClearWhitensMarksAnywhere and RasterCanvas.
//    ClearsAPicturePutBack.

namespace cordalia {

// Calls fast with the program's own canvas, whose fast path it may take,
// and plain with any other canvas, which is then asked exactly what one
// trace after another asks.
template <typename Fast, typename Plain>
decltype(auto) ChoosePath(PlotCanvas& canvas, Fast&& fast, Plain&& plain) {
    if (auto* raster = dynamic_cast<RasterCanvas*>(&canvas)) return std::forward<Fast>(fast)(*raster);
    return std::forward<Plain>(plain)(canvas);
}

}  // namespace cordalia
