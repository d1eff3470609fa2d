// SPDX-License-Identifier: MIT
#include "plot/viewport.h"

#include "dynamics/parameter_fields.h"
#include "plot/canvas_coordinate.h"
#include "plot/plot_canvas.h"

namespace cordalia {
Viewport ApplyViewport(const ParameterSheet& sheet, PlotCanvas& canvas) {
    canvas.SetScaleHeight(ReadScale(sheet));
    canvas.SetScaleWidth(ReadScale(sheet));
    const float scale = canvas.GetScaleHeight();
    const double cy = ReadDouble(sheet, kCentreYField);
    const double cx = ReadDouble(sheet, kCentreXField);
    const double half = static_cast<double>(scale) / 2.0;
    canvas.SetScaleTop(ToCanvasCoordinate(-half - cy));
    canvas.SetScaleLeft(ToCanvasCoordinate(-half + cx));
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
