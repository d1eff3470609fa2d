// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "window/plot_surface.h"

namespace cordalia::web {

// What the page needs to bring its copy of the plot up to date: the pixels
// that changed since it was last shown, each as its index in the canvas
// (row by row) times 256 plus its new grey; or, when many changed or the
// canvas is new, the changed rows whole, as the RGBA a page's canvas takes.
// A handler that draws curves on a cleared plot changes a few thousand
// pixels, not the hundreds of thousands of the whole picture.
struct PlotChange {
    int width = 0, height = 0;           // the whole canvas
    std::vector<std::uint32_t> pixels;   // index × 256 + grey, when sparse
    int top = 0, rows = 0;               // the rows sent whole, when not
    const std::uint8_t* rgba = nullptr;  // those rows
    bool Empty() const { return pixels.empty() && rows == 0; }
};

class ShownPlot {
public:
    // Compares the canvas with what was shown and makes the change.
    const PlotChange& Update(const RasterCanvas& canvas);

private:
    void WholeRows(const RasterCanvas& canvas, int first, int last);

    std::vector<std::uint8_t> grey_;  // what the page shows, row by row
    std::vector<std::uint8_t> rgba_;  // rows sent whole
    PlotChange change_;
};

}  // namespace cordalia::web
