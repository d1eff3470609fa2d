// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "plot/raster_canvas.h"

namespace cordalia::web {

// The rows of the plot that changed since it was last shown, as the RGBA
// the page's canvas takes: a handler that draws a few curves sends the page
// those rows, not the whole picture again.
struct PlotBand {
    int width = 0, height = 0;  // the whole canvas
    int top = 0, rows = 0;      // the rows sent; none when nothing changed
    const std::uint8_t* rgba = nullptr;
};

class ShownPlot {
public:
    // Compares the canvas with what was shown, row by row, and makes the
    // changed band. A canvas of another size is sent whole.
    PlotBand Update(const RasterCanvas& canvas);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> grey_;  // what the page shows, by rows
    std::vector<std::uint8_t> rgba_;  // the band to send
};

}  // namespace cordalia::web
