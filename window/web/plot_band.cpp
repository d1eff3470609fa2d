// SPDX-License-Identifier: MIT
#include "window/web/plot_band.h"

#include <cstring>

namespace cordalia::web {

PlotBand ShownPlot::Update(const RasterCanvas& canvas) {
    const int width = canvas.Width(), height = canvas.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(width);
    int first = 0, last = height - 1;
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        grey_.assign(rowBytes * static_cast<std::size_t>(height), RasterCanvas::kWhite);
    } else {
        const auto same = [&](int row) {
            return std::memcmp(canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride(),
                               grey_.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes) == 0;
        };
        while (first < height && same(first)) ++first;
        if (first == height) return {width, height, 0, 0, nullptr};
        while (same(last)) --last;
    }
    const int rows = last - first + 1;
    rgba_.resize(rowBytes * 4 * static_cast<std::size_t>(rows));
    std::uint8_t* to = rgba_.data();
    for (int row = first; row <= last; ++row) {
        const std::uint8_t* from = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
        std::memcpy(grey_.data() + static_cast<std::size_t>(row) * rowBytes, from, rowBytes);
        for (int column = 0; column < width; ++column, to += 4) {
            to[0] = to[1] = to[2] = from[column];
            to[3] = 255;
        }
    }
    return {width, height, first, rows, rgba_.data()};
}

}  // namespace cordalia::web
