// SPDX-License-Identifier: MIT
#include "window/web/plot_band.h"

#include <bit>
#include <cstring>
#include <wasm_simd128.h>

namespace cordalia::web {
namespace {

// Past this share of the canvas, sending the rows whole costs less than
// naming each pixel.
constexpr int kSparseShare = 16;

// Sixty-four bytes at a time in SIMD128: the C library's memcmp of a web
// build compares byte by byte, and most of the picture is as it was.
bool Same(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    std::size_t at = 0;
    for (; at + 64 <= count; at += 64) {
        const v128_t differ =
            wasm_v128_or(wasm_v128_or(wasm_v128_xor(wasm_v128_load(a + at), wasm_v128_load(b + at)),
                                      wasm_v128_xor(wasm_v128_load(a + at + 16), wasm_v128_load(b + at + 16))),
                         wasm_v128_or(wasm_v128_xor(wasm_v128_load(a + at + 32), wasm_v128_load(b + at + 32)),
                                      wasm_v128_xor(wasm_v128_load(a + at + 48), wasm_v128_load(b + at + 48))));
        if (wasm_v128_any_true(differ)) return false;
    }
    for (; at + 16 <= count; at += 16) {
        if (wasm_v128_any_true(wasm_v128_xor(wasm_v128_load(a + at), wasm_v128_load(b + at)))) return false;
    }
    for (; at < count; ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

// Bit i set where the sixteen bytes from a and b differ at i.
unsigned Differing16(const std::uint8_t* a, const std::uint8_t* b) {
    return wasm_i8x16_bitmask(wasm_i8x16_ne(wasm_v128_load(a), wasm_v128_load(b)));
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
        // Sixteen pixels at a time here too: most of a changed row is as it was.
        const std::uint32_t rowStart = static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(width);
        int column = 0;
        for (; column + 16 <= width; column += 16) {
            for (unsigned bits = Differing16(now + column, shown + column); bits != 0; bits &= bits - 1) {
                const int c = column + std::countr_zero(bits);
                change.pixels.push_back((rowStart + static_cast<std::uint32_t>(c)) << 8 | now[c]);
            }
        }
        for (; column < width; ++column) {
            if (now[column] != shown[column])
                change.pixels.push_back((rowStart + static_cast<std::uint32_t>(column)) << 8 | now[column]);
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
