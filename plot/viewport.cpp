// SPDX-License-Identifier: MIT
#include "plot/viewport.h"

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "plot/canvas_coordinate.h"
#include "plot/plot_canvas.h"

namespace cordalia {
namespace {

// A centre too far out for the canvas's singles is the fault of the field
// that holds it, and the message says which. The scale alone never is: an
// edge lies at most half the largest single away from its centre, so an
// edge beyond the range has a centre at least as far out as half the side.
float EdgeFromCentre(double edge, const ParameterSheet& sheet, FieldId centreField) {
    try {
        return ToCanvasCoordinate(edge);
    } catch (const Failure&) {
        throw Failure(FailureKind::CoordinateOutOfRange, centreField, sheet.Text(centreField));
    }
}

}  // namespace

Viewport ApplyViewport(const ParameterSheet& sheet, PlotCanvas& canvas) {
    canvas.SetScaleHeight(ReadScale(sheet));
    canvas.SetScaleWidth(ReadScale(sheet));
    const float scale = canvas.GetScaleHeight();
    const double cy = ReadDouble(sheet, kCentreYField);
    const double cx = ReadDouble(sheet, kCentreXField);
    const double half = static_cast<double>(scale) / 2.0;
    canvas.SetScaleTop(EdgeFromCentre(-half - cy, sheet, kCentreYField));
    canvas.SetScaleLeft(EdgeFromCentre(-half + cx, sheet, kCentreXField));
    // The axes end on the two other edges, computed there as here. Checked
    // now, a square that leaves the range on any side names its centre
    // before anything is drawn, whichever way the scale's sign turns it.
    EdgeFromCentre(half - cy, sheet, kCentreYField);
    EdgeFromCentre(cx + half, sheet, kCentreXField);
    return {scale, cx, cy};
}

void DrawAxes(PlotCanvas& canvas, const Viewport& viewport) {
    const double half = static_cast<double>(viewport.scale) / 2.0;
    const double cx = viewport.cx;
    const double cy = viewport.cy;
    canvas.DrawLine(ToCanvasCoordinate(cx - half), 0.0f, ToCanvasCoordinate(cx + half), 0.0f);
    canvas.DrawLine(0.0f, ToCanvasCoordinate(half - cy), 0.0f, ToCanvasCoordinate(-half - cy));
}

void ResetPlot(const ParameterSheet& sheet, PlotCanvas& canvas) {
    canvas.Clear();
    DrawAxes(canvas, ApplyViewport(sheet, canvas));
}

}  // namespace cordalia
