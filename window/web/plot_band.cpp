// SPDX-License-Identifier: MIT
#include "window/web/plot_band.h"

#include <cstring>

namespace cordalia::web {
namespace {

// Past this share of the canvas, sending the rows whole costs less than
// naming each pixel.
constexpr int kSparseShare = 16;

// Eight bytes at a time: the C library's memcmp of a web build compares
// byte by byte, and most of the picture is as it was.
bool Same(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    std::size_t at = 0;
    for (; at + 8 <= count; at += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y) return false;
    }
    for (; at < count; ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

}  // namespace

const PlotChange& ShownPlot::Update(const RasterCanvas& canvas) {
    const int width = canvas.Width(), height = canvas.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(width);
    PlotChange& change = change_;
    change.pixels.clear();
    change.rows = 0;
    change.rgba = nullptr;
    if (width != change.width || height != change.height) {
        change.width = width;
        change.height = height;
        grey_.assign(rowBytes * static_cast<std::size_t>(height), RasterCanvas::kWhite);
        WholeRows(canvas, 0, height - 1);
        return change;
    }
    const std::size_t most = rowBytes * static_cast<std::size_t>(height) / kSparseShare;
    int first = -1, last = -1;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* now = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
        std::uint8_t* shown = grey_.data() + static_cast<std::size_t>(row) * rowBytes;
        if (Same(now, shown, rowBytes)) continue;
        if (first < 0) first = row;
        last = row;
        if (change.pixels.size() > most) continue;  // rows whole, below
        // Eight pixels at a time here too: most of a changed row is as it was.
        const std::uint32_t rowStart = static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(width);
        for (int column = 0; column < width; column += 8) {
            const int end = column + 8 < width ? column + 8 : width;
            if (Same(now + column, shown + column, static_cast<std::size_t>(end - column))) continue;
            for (int c = column; c < end; ++c) {
                if (now[c] != shown[c])
                    change.pixels.push_back((rowStart + static_cast<std::uint32_t>(c)) << 8 | now[c]);
            }
        }
    }
    if (change.pixels.size() > most) {
        change.pixels.clear();
        WholeRows(canvas, first, last);
        return change;
    }
    for (const std::uint32_t pixel : change.pixels) grey_[pixel >> 8] = static_cast<std::uint8_t>(pixel & 0xFF);
    return change;
}

void ShownPlot::WholeRows(const RasterCanvas& canvas, int first, int last) {
    const int width = canvas.Width();
    const std::size_t rowBytes = static_cast<std::size_t>(width);
    change_.top = first;
    change_.rows = last - first + 1;
    rgba_.resize(rowBytes * 4 * static_cast<std::size_t>(change_.rows));
    std::uint8_t* to = rgba_.data();
    for (int row = first; row <= last; ++row) {
        const std::uint8_t* from = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
        std::memcpy(grey_.data() + static_cast<std::size_t>(row) * rowBytes, from, rowBytes);
        for (int column = 0; column < width; ++column, to += 4) {
            to[0] = to[1] = to[2] = from[column];
            to[3] = 255;
        }
    }
    change_.rgba = rgba_.data();
}

}  // namespace cordalia::web
