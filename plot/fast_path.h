// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "plot/plot_canvas.h"
#include "plot/raster_canvas.h"

// The fast path: how the program's own canvas, RasterCanvas, is drawn on
// in far less time than a virtual call and a rasterised segment a step. A
// lone trace steps straight into the canvas's inline shortcut for segments
// that paint nothing new (RasterCanvas::DrawLine); the traces of a grid run
// or a press are stepped side by side as lanes (plot/side_by_side.h,
// dynamics/lanes/euler_lanes.h), each lane with a calm box of points that need
// nothing drawn. ChoosePath below is the one place that takes it. It gives
// the picture and the Failure of the plain path, bit for bit, by keeping to
// these, each guarded by the tests named:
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
//    points to be looked at. SideBySide.AsAlone and FastPathPortrait.
//    EqualsPlain, pixel for pixel against the plain path (tests/plot/);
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
