// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "dynamics/lanes/euler_lanes.h"
#include "dynamics/ordered_search.h"
#include "plot/canvas_coordinate.h"
#include "plot/raster_canvas.h"

namespace cordalia {

// Draws each lane's trace as a chain on the raster. The calm box of a lane
// is the plane points that ToCanvasCoordinate rounds into the quiet box of
// its chain (RasterCanvas::QuietBox), so the lanes' one comparison settles
// most steps, and only a point that leaves it is drawn, lane by lane. A
// chain in a pixel heading into black pixels has the box of that run of
// them instead (BlackRunBox), where nothing new is painted either.
//
// A quiet box is a pixel's column and row, or a side beyond the area, each
// bounded by two of the positions 0, 1, …, W - 1, the edge W, and the far
// ends. The plane coordinate at which each such bound is crossed is found
// when a chain first needs it, and so is each column's and row's range.
//
// All in this header: the lanes' entries inline what they call
// (dynamics/lanes/lane_build.h), and only what they see can be inlined. In
// an unnamed namespace, so that each source that steps it (the program's
// side by side, and its test) has its own copy with internal linkage, as
// when it lived in plot/side_by_side.cpp: GCC then optimises the calls to
// the out-of-line boxes across the call (the baseline's real run in
// grid_run_bench, Van der Pol at 533 px: 2.36x with internal linkage,
// 2.31x without).
namespace {

class RasterLanes {
public:
    explicit RasterLanes(RasterCanvas& canvas)
        : canvas_(canvas),
          mapping_(canvas.Mapping()),
          columns_(canvas.Width(), true, mapping_.pixelsPerUnitX > 0.0),
          rows_(canvas.Height(), false, mapping_.pixelsPerUnitY > 0.0) {}

    PlaneBox Seed(int, double x, double y) {
        return CalmBox(canvas_.StartChain(ToCanvasCoordinate(x), ToCanvasCoordinate(-y)));
    }

    PlaneBox Reach(int, double x, double y, double oldX, double oldY) {
        // The way the chain moves, in pixels; worked out first, so that no
        // double has to outlive the canvas's drawing of the segment.
        const double du = (x - oldX) * mapping_.pixelsPerUnitX, dv = (oldY - y) * mapping_.pixelsPerUnitY;
        const bool alongRow = std::fabs(du) >= std::fabs(dv);
        const int step = (alongRow ? du : dv) >= 0.0 ? 1 : -1;
        // The old point was rounded the same way when it was reached.
        const RasterCanvas::QuietBox quiet = canvas_.ExtendChain(ToCanvasCoordinate(x), ToCanvasCoordinate(-y),
                                                                 ToCanvasCoordinate(oldX), ToCanvasCoordinate(-oldY));
        if (IsPixel(quiet)) {
            // The pixel next to the chain's own, the way it moves.
            const int column = quiet.column + (alongRow ? step : 0), row = quiet.row + (alongRow ? 0 : step);
            if (column >= 0 && column < canvas_.Width() && row >= 0 && row < canvas_.Height() &&
                canvas_.IsBlack(column, row)) [[unlikely]] {
                return BlackRunBox(quiet.column, quiet.row, alongRow, step);
            }
        }
        return CalmBox(quiet);
    }

private:
    static constexpr double kFar = std::numeric_limits<double>::max();
    static constexpr DoubleRange kEmpty{kFar, -kFar};

    // One axis of the canvas, for the plane coordinate w whose canvas
    // coordinate is the single nearest w (x itself, and -y).
    struct Axis {
        Axis(int count, bool isX, bool increasing)
            : pixels(count),
              beyondEdge(std::nextafter(static_cast<double>(count), INFINITY)),
              alongX(isX),
              grows(increasing),
              edges(static_cast<std::size_t>(count) + 3, NAN),
              spans(static_cast<std::size_t>(count) + 3, DoubleRange{NAN, NAN}) {}
        int pixels;
        double beyondEdge;  // the double just above the edge W
        bool alongX;        // u, else v
        bool grows;         // the position grows with the coordinate
        // By bound: -far, 0, 1, …, W - 1, the edge, far. The least w whose
        // position has crossed the bound (RasterCanvas::PixelMapping), +∞
        // when none has.
        std::vector<double> edges;
        // By span: the side before, the pixels, the side after, and last
        // the whole axis, which is bounds 0 and W + 2.
        std::vector<DoubleRange> spans;
    };

    [[gnu::noinline]] PlaneBox CalmBox(const RasterCanvas::QuietBox& quiet) {
        if (quiet.column == RasterCanvas::kNoSpan) return PlaneBox::Nowhere();
        const DoubleRange x = Span(columns_, quiet.column, quiet.low.u, quiet.high.u,
                                   [this](double t) { return mapping_.FirstXCrossing(t); });
        const DoubleRange minusY =
            Span(rows_, quiet.row, quiet.low.v, quiet.high.v, [this](double t) { return mapping_.FirstYCrossing(t); });
        return {x, {-minusY.high, -minusY.low}};
    }

    bool IsPixel(const RasterCanvas::QuietBox& quiet) const {
        return quiet.column >= 0 && quiet.column < canvas_.Width() && quiet.row >= 0 && quiet.row < canvas_.Height();
    }

    // A chain whose last point is in a pixel paints nothing new while its
    // points stay in that pixel or in the black pixels next to it in line,
    // along the row or column it heads along (one pixel a step that way):
    // the segment between any two of them paints only pixels of that run. A
    // curve that goes round a cycle again, or along a line already drawn,
    // then crosses several pixels without a look alone. The next pixel
    // ahead is black.
    [[gnu::noinline]] PlaneBox BlackRunBox(int column, int row, bool alongRow, int step) {
        constexpr int kLongestRun = 16;  // pixels looked at ahead
        const int size = alongRow ? canvas_.Width() : canvas_.Height();
        int from = alongRow ? column : row, to = from;
        for (int next = to + step; next >= 0 && next < size && (next - from) * step <= kLongestRun; next += step) {
            if (!(alongRow ? canvas_.IsBlack(next, row) : canvas_.IsBlack(column, next))) break;
            to = next;
        }
        if (step < 0) std::swap(from, to);
        const auto x = [this](double t) { return mapping_.FirstXCrossing(t); };
        const auto y = [this](double t) { return mapping_.FirstYCrossing(t); };
        const DoubleRange columns =
            alongRow ? SpanOfPixels(columns_, from, to, x) : SpanOfPixels(columns_, column, column, x);
        const DoubleRange minusY = alongRow ? SpanOfPixels(rows_, row, row, y) : SpanOfPixels(rows_, from, to, y);
        return {columns, {-minusY.high, -minusY.low}};
    }

    // The range of w whose positions lie in the pixels first to last of an
    // axis: the spans of neighbouring pixels meet, so the union of the two
    // ends' spans.
    template <typename Crossing>
    DoubleRange SpanOfPixels(Axis& axis, int first, int last, Crossing&& crossing) {
        const auto one = [&](int pixel) {
            // The last pixel reaches up to and including the edge.
            const double beyond = pixel + 1 < axis.pixels ? pixel + 1.0 : axis.beyondEdge;
            return Span(axis, pixel, pixel, beyond, crossing);
        };
        const DoubleRange a = one(first), b = one(last);
        if (a.Empty() || b.Empty()) return kEmpty;
        return {std::min(a.low, b.low), std::max(a.high, b.high)};
    }

    // The range of w whose positions lie in [low, high), the bounds of span
    // (a column or row, -1 or W for a side, kAnySpan for all).
    template <typename Crossing>
    DoubleRange Span(Axis& axis, int span, double low, double high, Crossing&& crossing) {
        const bool all = span == RasterCanvas::kAnySpan;
        const std::size_t slot = all ? axis.spans.size() - 1 : static_cast<std::size_t>(span + 1);
        DoubleRange& range = axis.spans[slot];
        if (!std::isnan(range.low)) return range;
        const double edgeLow = Edge(axis, all ? 0 : slot, low, crossing);
        const double edgeHigh = Edge(axis, all ? axis.edges.size() - 1 : slot + 1, high, crossing);
        // Where the position grows, [low, high) begins at the crossing of low
        // and ends before that of high; where it shrinks, the other way round.
        const double from = axis.grows ? edgeLow : edgeHigh;
        const double beyond = axis.grows ? edgeHigh : edgeLow;
        range = {from, beyond == INFINITY ? GreatestRoundingTo(std::numeric_limits<float>::max()) : NextBelow(beyond)};
        if (range.Empty() || !Holds(axis, range, low, high)) range = kEmpty;
        return range;
    }

    template <typename Crossing>
    double Edge(Axis& axis, std::size_t bound, double t, Crossing&& crossing) {
        double& edge = axis.edges[bound];
        if (std::isnan(edge)) {
            const std::optional<float> single = crossing(t);
            edge = single ? LeastRoundingTo(*single) : INFINITY;
        }
        return edge;
    }

    // The plane points that round into a span make a range, so its ends
    // holding is the whole range holding. Were they ever not to, the lanes
    // would only look at their points more often.
    bool Holds(const Axis& axis, const DoubleRange& range, double low, double high) const {
        for (const double w : {range.low, range.high}) {
            if (!(std::fabs(w) < kSingleOverflowThreshold)) return false;
            const float single = static_cast<float>(w);
            const double position = axis.alongX ? mapping_.Of(single, 0.0f).u : mapping_.Of(0.0f, single).v;
            if (!(low <= position && position < high)) return false;
        }
        return true;
    }

    RasterCanvas& canvas_;
    const RasterCanvas::PixelMapping mapping_;
    Axis columns_, rows_;
};

}  // namespace
}  // namespace cordalia
