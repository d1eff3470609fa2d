// SPDX-License-Identifier: MIT
#include "dynamics/trajectory_tracer.h"

#include "dynamics/euler_steps.h"
#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/polynomial_field.h"
#include "plot/canvas_coordinate.h"
#include "plot/plot_canvas.h"

namespace cordalia {

namespace {

// Each point is rounded for the canvas once and drawn as the new end of one
// segment and the old end of the next.
void DrawSteps(const EulerSteps& steps, PlotCanvas& canvas, double x, double y, float canvasX, float canvasY) {
    steps.Run(x, y, [&](double newX, double newY) {
        const float oldX = canvasX;
        const float oldY = canvasY;
        canvasX = ToCanvasCoordinate(newX);
        canvasY = ToCanvasCoordinate(-newY);
        canvas.DrawLine(canvasX, canvasY, oldX, oldY);
    });
}

void Trace(const Portrait& portrait, double dx, double dy, double d) {
    const ParameterSheet& sheet = portrait.sheet;
    PlotCanvas& canvas = portrait.canvas;

    const TraceSetup setup = ReadTraceSetup(sheet, canvas);
    const double x = setup.cx + dx;
    const double y = setup.cy + dy;
    ThrowOverflowUnlessFinite(x, y);
    const float canvasX = ToCanvasCoordinate(x);
    const float canvasY = ToCanvasCoordinate(-y);
    canvas.DrawPoint(canvasX, canvasY);

    // The sheet cannot change while a trace runs, so one conversion gives
    // the points that converting at every step would; it comes after the
    // seed so that a bad coefficient still fails with the seed drawn.
    const FieldCoefficients coefficients = ReadCoefficients(sheet);
    const EulerSteps steps(coefficients, setup.h, d, setup.scale, setup.cx, setup.cy, setup.stepLimit);
    DrawSteps(steps, canvas, x, y, canvasX, canvasY);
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

TraceSetup ReadTraceSetup(const ParameterSheet& sheet, PlotCanvas& canvas) {
    TraceSetup setup{};
    setup.stepLimit = ReadDouble(sheet, kStepLimitField);
    setup.h = ReadDouble(sheet, kStepField);
    canvas.SetScaleHeight(ReadScale(sheet));
    canvas.SetScaleWidth(ReadScale(sheet));
    setup.scale = canvas.GetScaleHeight();
    setup.cy = ReadDouble(sheet, kCentreYField);
    setup.cx = ReadDouble(sheet, kCentreXField);
    return setup;
}

void TraceBothWays(const Portrait& portrait, double dx, double dy) {
    TraceTrajectory(portrait, dx, dy, +1.0);
    TraceTrajectory(portrait, dx, dy, -1.0);
}

}  // namespace cordalia
