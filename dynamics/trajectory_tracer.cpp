// SPDX-License-Identifier: MIT
#include "dynamics/trajectory_tracer.h"

#include <cmath>
#include <cstdint>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/polynomial_field.h"
#include "plot/canvas_coordinate.h"
#include "plot/plot_canvas.h"
#include "plot/raster_canvas.h"

namespace cordalia {
namespace {

// A trace ends when |x + cx| exceeds this many times |S + cx| (and so for y).
constexpr double kEscapeFactor = 100.0;

[[noreturn, gnu::noinline, gnu::cold]] void ThrowOverflow() {
    throw Failure(FailureKind::Overflow, std::nullopt, {});
}

inline void ThrowOverflowUnlessFinite(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) [[unlikely]] ThrowOverflow();
}

// The Euler steps of one trace, from a seed already drawn.
struct Stepper {
    const FieldCoefficients& coefficients;
    double h, d, cx, cy, boundX, boundY, stepLimit;

    template <typename Canvas>
    void Run(Canvas& canvas, double x, double y, float canvasX, float canvasY) const {
        for (std::int64_t k = 1;;) {
            const FieldValue f = EvaluateField(coefficients, x, y);
            ThrowOverflowUnlessFinite(f.p, f.q);
            x = x + (f.p * h) * d;
            y = y + (f.q * h) * d;
            ThrowOverflowUnlessFinite(x, y);
            if (std::fabs(x + cx) > boundX) break;
            if (std::fabs(y + cy) > boundY) break;
            // Each point is rounded for the canvas once and used for two segments.
            const float oldX = canvasX;
            const float oldY = canvasY;
            canvasX = ToCanvasCoordinate(x);
            canvasY = ToCanvasCoordinate(-y);
            canvas.DrawLine(canvasX, canvasY, oldX, oldY);
            ++k;
            if (static_cast<double>(k) > stepLimit) break;
        }
    }
};

void Trace(const Portrait& portrait, double dx, double dy, double d) {
    const ParameterSheet& sheet = portrait.sheet;
    PlotCanvas& canvas = portrait.canvas;

    const double stepLimit = ReadDouble(sheet, kStepLimitField);
    const double h = ReadDouble(sheet, kStepField);
    canvas.SetScaleHeight(ReadScale(sheet));
    canvas.SetScaleWidth(ReadScale(sheet));
    const float scale = canvas.GetScaleHeight();
    const double cy = ReadDouble(sheet, kCentreYField);
    const double cx = ReadDouble(sheet, kCentreXField);

    double x = cx + dx;
    double y = cy + dy;
    ThrowOverflowUnlessFinite(x, y);
    const float canvasX = ToCanvasCoordinate(x);
    const float canvasY = ToCanvasCoordinate(-y);
    canvas.DrawPoint(canvasX, canvasY);

    // The sheet cannot change while a trace runs, so one conversion gives
    // the points that converting at every step would; it comes after the
    // seed so that a bad coefficient still fails with the seed drawn.
    const FieldCoefficients coefficients = ReadCoefficients(sheet);
    const double boundX = kEscapeFactor * std::fabs(static_cast<double>(scale) + cx);
    const double boundY = kEscapeFactor * std::fabs(static_cast<double>(scale) + cy);

    // The program's own canvas is stepped with direct calls, so that its
    // inline shortcut for sub-pixel segments costs no call per step.
    const Stepper stepper{coefficients, h, d, cx, cy, boundX, boundY, stepLimit};
    if (auto* raster = dynamic_cast<RasterCanvas*>(&canvas)) {
        stepper.Run(*raster, x, y, canvasX, canvasY);
    } else {
        stepper.Run(canvas, x, y, canvasX, canvasY);
    }
}

}  // namespace

void TraceTrajectory(const Portrait& portrait, double dx, double dy, double direction) {
    portrait.runButton.SetCaption(kBusyCaption);
    try {
        Trace(portrait, dx, dy, direction);
    } catch (...) {
        portrait.runButton.SetCaption(kRunCaption);
        throw;
    }
    portrait.runButton.SetCaption(kRunCaption);
}

void TraceBothWays(const Portrait& portrait, double dx, double dy) {
    TraceTrajectory(portrait, dx, dy, +1.0);
    TraceTrajectory(portrait, dx, dy, -1.0);
}

}  // namespace cordalia
