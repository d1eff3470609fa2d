// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "plot/raster_canvas.h"

namespace cordalia::testing {

// The canvas as rows of '#' (black) and '.' (white), one line per row.
inline std::string Picture(const RasterCanvas& canvas) {
    std::string out;
    for (int row = 0; row < canvas.Height(); ++row) {
        for (int column = 0; column < canvas.Width(); ++column) out += canvas.IsBlack(column, row) ? '#' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace cordalia::testing
