// SPDX-License-Identifier: MIT
#include "window/web/plot_band.h"

#include <algorithm>
#include <bit>
#include <wasm_simd128.h>

namespace cordalia::web {
namespace {

// Rows to a box: a curve leaves most of the rows of a taller box alone,
// and each box costs the page's canvas a call.
constexpr int kStripRows = 32;

// Multiplying by 0x010101 copies the byte into the three low bytes with no carry, as a grey is at
// most 255: 0x80 gives 0xFF808080.
constexpr std::uint32_t Rgba(std::uint8_t grey) { return 0xFF000000u | grey * 0x010101u; }

// Sixty-four bytes at a time in SIMD128: the C library's memcmp of a web
// build compares byte by byte, and most of the picture is as it was.
bool Same(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    std::size_t at = 0;
    // The three loops share one offset and none loads past count. A row of 150 bytes takes two
    // steps of 64, one of 16 from 128, and the last 6 singly.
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

// Sixteen greys taken as shown, and as the RGBA words a canvas takes: each
// grey spread to red, green and blue (swizzle indices past 15 give 0),
// under an opaque alpha.
void Take16(const std::uint8_t* from, std::uint8_t* grey, std::uint32_t* rgba) {
    const v128_t now = wasm_v128_load(from);
    wasm_v128_store(grey, now);
    const v128_t alpha = wasm_u32x4_splat(0xFF000000u);
    // The zeroed byte of each four is the word's high one, WebAssembly being little-endian, so
    // these words equal what Rgba gives for the same greys.
    wasm_v128_store(rgba, wasm_v128_or(alpha, wasm_i8x16_swizzle(now, wasm_i8x16_const(0, 0, 0, -1, 1, 1, 1, -1, 2, 2,
                                                                                       2, -1, 3, 3, 3, -1))));
    wasm_v128_store(rgba + 4, wasm_v128_or(alpha, wasm_i8x16_swizzle(now, wasm_i8x16_const(4, 4, 4, -1, 5, 5, 5, -1, 6,
                                                                                           6, 6, -1, 7, 7, 7, -1))));
    wasm_v128_store(
        rgba + 8, wasm_v128_or(alpha, wasm_i8x16_swizzle(now, wasm_i8x16_const(8, 8, 8, -1, 9, 9, 9, -1, 10, 10, 10, -1,
                                                                               11, 11, 11, -1))));
    wasm_v128_store(rgba + 12,
                    wasm_v128_or(alpha, wasm_i8x16_swizzle(now, wasm_i8x16_const(12, 12, 12, -1, 13, 13, 13, -1, 14, 14,
                                                                                 14, -1, 15, 15, 15, -1))));
}

}  // namespace

const PlotChange& ShownPlot::Update(const RasterCanvas& canvas) {
    const int width = canvas.Width(), height = canvas.Height();
    const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    PlotChange& change = change_;
    // The change is a member used again by each call, so a caller must be done with the boxes of
    // one update before asking for the next.
    change.boxes.clear();
    const bool resized = width != change.width || height != change.height;
    // Filling both copies with white lets the loop below run as for any other picture: it need
    // only rewrite the pixels that are not white.
    if (resized) {
        change.width = width;
        change.height = height;
        grey_.assign(area, RasterCanvas::kWhite);
        rgba_.assign(area, Rgba(RasterCanvas::kWhite));
    }
    // Taken after the assignments above, which may move the words to new memory.
    change.rgba = rgba_.data();
    for (int top = 0; top < height; top += kStripRows) {
        const int bottom = std::min(height, top + kStripRows);
        // An empty span: it stays so, and gives no box, unless some pixel of the strip differs.
        int left = width, right = 0;
        for (int row = top; row < bottom; ++row) {
            const std::size_t start = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
            // The canvas's rows lie a stride apart, the shown ones exactly a width apart, so each
            // needs its own offset.
            const std::uint8_t* now = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
            std::uint8_t* shown = grey_.data() + start;
            if (Same(now, shown, static_cast<std::size_t>(width))) continue;
            std::uint32_t* words = rgba_.data() + start;
            int column = 0;
            for (; column + 16 <= width; column += 16) {
                const unsigned differ =
                    wasm_i8x16_bitmask(wasm_i8x16_ne(wasm_v128_load(now + column), wasm_v128_load(shown + column)));
                if (differ == 0) continue;
                // Bit i of the mask is the pixel at column + i, and the mask fills only the low 16
                // of 32 bits. At column 32 with bits 3 and 5 set, left becomes 32 + 3 = 35 and
                // right 32 + 32 - 26 = 38, one past the last changed pixel.
                left = std::min(left, column + std::countr_zero(differ));
                right = std::max(right, column + 32 - std::countl_zero(differ));
                Take16(now + column, shown + column, words + column);
            }
            for (; column < width; ++column) {
                if (now[column] == shown[column]) continue;
                left = std::min(left, column);
                right = std::max(right, column + 1);
                shown[column] = now[column];
                words[column] = Rgba(now[column]);
            }
        }
        // The box spans the strip's full height, whichever of its rows changed. A height of 70
        // gives strips of 32, 32 and 6 rows.
        if (right > left) change.boxes.push_back({left, top, right - left, bottom - top});
    }
    // The strips' boxes miss pixels that match the white fill, so a new size replaces them with
    // one box of the whole canvas.
    if (resized) change.boxes.assign(1, {0, 0, width, height});
    return change;
}

}  // namespace cordalia::web
