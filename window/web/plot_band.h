// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "window/plot_surface.h"

namespace cordalia::web {

// A box of the canvas, in its pixels.
struct PlotBox {
    int x, y, width, height;
};

// What the page's canvas needs to come up to date: the whole canvas in the
// RGBA a page's canvas takes, kept in the module's memory so that the
// worker, which draws on that canvas, reads it where it lies; and the boxes
// of it that changed since it was last shown. A handler that draws curves on a cleared plot changes a
// few thousand pixels, not the million of the whole picture at twice the
// density; the boxes, a strip of rows each, hold them and little else.
struct PlotChange {
    int width = 0, height = 0;
    const std::uint32_t* rgba = nullptr;  // row by row, red in the low byte
    std::vector<PlotBox> boxes;
};

class ShownPlot {
public:
    // Compares the canvas with what was shown, brings the RGBA up to date
    // and makes the change. A canvas of a new size changes everywhere: the
    // page's canvas starts afresh with it.
    const PlotChange& Update(const RasterCanvas& canvas);

private:
    std::vector<std::uint8_t> grey_;  // what the page shows, row by row
    std::vector<std::uint32_t> rgba_;
    PlotChange change_;
};

}  // namespace cordalia::web
