// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <string_view>

#include "dynamics/parameter_sheet.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
#include "window/window_layout.h"

namespace cordalia::testing {

// The picture the core draws for the same actions on a canvas of the
// plot's size, without any window: what Picture1 must show. The size is
// what a screen of the given device pixel ratio gives the plot's square.
class ReferencePlot final {
public:
    explicit ReferencePlot(const WindowLayout& layout, double devicePixelRatio = 1.0);

    ParameterSheet& Sheet() { return sheet_; }
    RasterCanvas& Canvas() { return canvas_; }

    // As the window's handlers do; a failure ends the action and what was
    // drawn stays.
    void Load();
    void Run();
    void Clear() { Load(); }
    void Press(int column, int row);

    QImage Image() const;

private:
    template <typename Routine>
    void Run(Routine routine);

    ParameterSheet sheet_;
    RasterCanvas canvas_;
    SilentCaption caption_;
};

// How many pixels differ; -1 when the sizes do.
int DifferingPixels(const QImage& a, const QImage& b);

// Black pixels outside the middle row and column, where the default axes
// lie: marks of curves.
int BlackPixelsOffTheAxes(const QImage& image);

}  // namespace cordalia::testing
