// SPDX-License-Identifier: MIT
#include "plot/raster_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

#include "dynamics/failure.h"
#include "dynamics/ordered_search.h"
#include "plot/canvas_coordinate.h"

namespace cordalia {
namespace {

// The chunks' bytes are cleared a word at a time.
constexpr std::size_t kChunksAWord = sizeof(std::uint64_t);

inline void RequireFinite(float value) {
    if (!std::isfinite(value)) [[unlikely]]
        ThrowCoordinateOutOfRange();
}

void RequireUsableExtent(float extent) {
    RequireFinite(extent);
    if (extent == 0.0f) throw Failure(FailureKind::ZeroScale, std::nullopt, {});
}

// Cohen–Sutherland against [0, w] × [0, h]; false when nothing is left.
// A clipped end is put exactly on the edge it crossed, so a long segment
// keeps its position along that edge however far outside it started.
enum Outside : unsigned { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

unsigned OutsideCode(double u, double v, double w, double h) {
    unsigned code = 0;
    if (u < 0.0) code |= kLeft;
    if (u > w) code |= kRight;
    if (v < 0.0) code |= kAbove;
    if (v > h) code |= kBelow;
    return code;
}

bool ClipToArea(double& u0, double& v0, double& u1, double& v1, double w, double h) {
    // Each end crosses at most two edges; rounding that keeps bouncing an
    // end between two edges at a corner ends here as a miss.
    constexpr int kMostClips = 8;
    unsigned code0 = OutsideCode(u0, v0, w, h);
    unsigned code1 = OutsideCode(u1, v1, w, h);
    for (int clip = 0; clip < kMostClips; ++clip) {
        if ((code0 | code1) == 0) return true;
        if ((code0 & code1) != 0) return false;
        const bool firstEnd = code0 != 0;
        const unsigned code = firstEnd ? code0 : code1;
        double u, v;
        if (code & kAbove) {
            u = u0 + (u1 - u0) * ((0.0 - v0) / (v1 - v0));
            v = 0.0;
        } else if (code & kBelow) {
            u = u0 + (u1 - u0) * ((h - v0) / (v1 - v0));
            v = h;
        } else if (code & kLeft) {
            v = v0 + (v1 - v0) * ((0.0 - u0) / (u1 - u0));
            u = 0.0;
        } else {
            v = v0 + (v1 - v0) * ((w - u0) / (u1 - u0));
            u = w;
        }
        if (firstEnd) {
            u0 = u;
            v0 = v;
            code0 = OutsideCode(u0, v0, w, h);
        } else {
            u1 = u;
            v1 = v;
            code1 = OutsideCode(u1, v1, w, h);
        }
    }
    return false;
}

// The least single s whose position (s - origin) * perUnit has crossed t,
// from the inverse mapping's estimate.
std::optional<float> FirstCrossing(double t, double origin, double perUnit) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double estimate = origin + t / perUnit;
    const float start = std::isnan(estimate) ? 0.0f : static_cast<float>(std::clamp(estimate, -kLargest, kLargest));
    const bool grows = perUnit > 0.0;
    return FirstWhere<float>(
        [=](float s) {
            const double position = (static_cast<double>(s) - origin) * perUnit;
            return grows ? position >= t : position < t;
        },
        start);
}

}  // namespace

RasterCanvas::RasterCanvas(int widthPixels, int heightPixels)
    : widthPixels_(widthPixels),
      heightPixels_(heightPixels),
      beyondRight_(std::nextafter(static_cast<double>(widthPixels), INFINITY)),
      beyondBottom_(std::nextafter(static_cast<double>(heightPixels), INFINITY)),
      stride_((widthPixels + 3) / 4 * 4),
      width_(static_cast<float>(widthPixels)),
      height_(static_cast<float>(heightPixels)) {
    if (widthPixels <= 0 || heightPixels <= 0) {
        throw std::invalid_argument("RasterCanvas needs a positive size in pixels");
    }
    const std::size_t bytes = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(heightPixels);
    pixels_.assign((bytes + kChunkBytes - 1) / kChunkBytes * kChunkBytes, kWhite);
    // Whole words of chunk bytes, for the clear; those beyond the pixels
    // stay 0.
    const std::size_t chunks = pixels_.size() / kChunkBytes;
    marked_.assign((chunks + kChunksAWord - 1) / kChunksAWord * kChunksAWord, 0);
}

void RasterCanvas::Clear() {
    // Every row changes.
    if (keeping_) {
        for (int row = 0; row < heightPixels_; ++row) {
            if (!kept_[static_cast<std::size_t>(row)]) KeepRow(row);
        }
    }
    // A word of chunk bytes at a time, most of them all 0.
    for (std::size_t first = 0; first < marked_.size(); first += kChunksAWord) {
        std::uint64_t word;
        std::memcpy(&word, marked_.data() + first, sizeof word);
        if (word == 0) continue;
        for (; word != 0; word &= word - 1) {
            // The chunk of the byte that the lowest set bit lies in, in
            // memory order whatever the byte order.
            const auto byte = static_cast<std::size_t>(std::countr_zero(word) / 8);
            const std::size_t chunk =
                first + (std::endian::native == std::endian::little ? byte : kChunksAWord - 1 - byte);
            std::memset(pixels_.data() + chunk * kChunkBytes, kWhite, kChunkBytes);
        }
        std::memset(marked_.data() + first, 0, kChunksAWord);
    }
    markValid_ = false;
}

void RasterCanvas::KeepPicture() {
    kept_.assign(static_cast<std::size_t>(heightPixels_), 0);
    keptPixels_.resize(pixels_.size());
    keeping_ = true;
}

void RasterCanvas::KeepRow(int row) {
    const auto first = pixels_.begin() + static_cast<std::ptrdiff_t>(Offset(0, row));
    std::copy(first, first + stride_, keptPixels_.begin() + (first - pixels_.begin()));
    kept_[static_cast<std::size_t>(row)] = 1;
}

void RasterCanvas::RestoreKeptPicture() {
    for (int row = 0; row < heightPixels_; ++row) {
        if (!kept_[static_cast<std::size_t>(row)]) continue;
        const std::size_t first = Offset(0, row);
        const std::size_t end = first + static_cast<std::size_t>(stride_);
        std::copy(keptPixels_.begin() + static_cast<std::ptrdiff_t>(first),
                  keptPixels_.begin() + static_cast<std::ptrdiff_t>(end),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(first));
        // The row as it was may hold marks anywhere.
        std::fill(marked_.begin() + static_cast<std::ptrdiff_t>(first >> kChunkShift),
                  marked_.begin() + static_cast<std::ptrdiff_t>(((end - 1) >> kChunkShift) + 1), 1);
        kept_[static_cast<std::size_t>(row)] = 0;
    }
    markValid_ = false;
}

void RasterCanvas::SetScaleHeight(float height) {
    RequireUsableExtent(height);
    height_ = height;
    markValid_ = false;
    pixelsPerUnitY_ = static_cast<double>(heightPixels_) / static_cast<double>(height);
}

void RasterCanvas::SetScaleWidth(float width) {
    RequireUsableExtent(width);
    width_ = width;
    markValid_ = false;
    pixelsPerUnitX_ = static_cast<double>(widthPixels_) / static_cast<double>(width);
}

void RasterCanvas::SetScaleTop(float top) {
    RequireFinite(top);
    top_ = top;
    markValid_ = false;
}

void RasterCanvas::SetScaleLeft(float left) {
    RequireFinite(left);
    left_ = left;
    markValid_ = false;
}

RasterCanvas::PixelPosition RasterCanvas::ToPixels(float x, float y) const {
    RequireFinite(x);
    RequireFinite(y);
    return PositionOf(x, y);
}

void RasterCanvas::DrawPoint(float x, float y) { MarkAt(x, y, StartChain(x, y)); }

RasterCanvas::QuietBox RasterCanvas::StartChain(float x, float y) {
    const PixelPosition p = ToPixels(x, y);
    const bool inside = Inside(p);
    if (inside) Paint(ColumnOf(p.u), RowOf(p.v));
    return QuietBoxAt(p, inside);
}

void RasterCanvas::DrawLinePlainly(float x1, float y1, float x2, float y2) {
    PaintSegment(ToPixels(x1, y1), ToPixels(x2, y2));
}

void RasterCanvas::DrawLineAndMark(float x1, float y1, float x2, float y2) {
    MarkAt(x1, y1, ExtendChain(x1, y1, x2, y2));
}

RasterCanvas::QuietBox RasterCanvas::ExtendChainPlainly(float x1, float y1, float x2, float y2) {
    const PixelPosition a = ToPixels(x1, y1);
    // Clipping moves only ends outside the area, so an inside first end is
    // painted at its own pixel, unless clipping gave up on the segment.
    const bool painted = PaintSegment(a, ToPixels(x2, y2));
    return QuietBoxAt(a, painted);
}

bool RasterCanvas::PaintSegment(PixelPosition a, PixelPosition b) {
    if (!ClipToArea(a.u, a.v, b.u, b.v, widthPixels_, heightPixels_)) return false;
    PaintBresenham(ColumnOf(a.u), RowOf(a.v), ColumnOf(b.u), RowOf(b.v));
    return true;
}

RasterCanvas::QuietBox RasterCanvas::QuietBoxAt(PixelPosition p, bool firstEndPainted) const {
    constexpr double kFar = std::numeric_limits<double>::max();
    const double w = widthPixels_, h = heightPixels_;
    // Beyond a side: the positions whose outside code shares that side's
    // bit with p's, so that Cohen–Sutherland rejects the segment at once.
    if (p.u < 0.0) return {{-kFar, -kFar}, {0.0, kFar}, -1, kAnySpan};
    if (p.u > w) return {{beyondRight_, -kFar}, {kFar, kFar}, widthPixels_, kAnySpan};
    if (p.v < 0.0) return {{-kFar, -kFar}, {kFar, 0.0}, kAnySpan, -1};
    if (p.v > h) return {{-kFar, beyondBottom_}, {kFar, kFar}, kAnySpan, heightPixels_};
    // Inside: the pixel's box; an unpainted pixel has none, every position
    // fails it.
    if (!firstEndPainted) return {{kFar, kFar}, {-kFar, -kFar}, kNoSpan, kNoSpan};
    return PixelBox(ColumnOf(p.u), RowOf(p.v));
}

std::optional<float> RasterCanvas::PixelMapping::FirstXCrossing(double t) const {
    return FirstCrossing(t, left, pixelsPerUnitX);
}

std::optional<float> RasterCanvas::PixelMapping::FirstYCrossing(double t) const {
    return FirstCrossing(t, top, pixelsPerUnitY);
}

void RasterCanvas::MarkAt(float x, float y, const QuietBox& box) {
    markValid_ = true;
    markX_ = x;
    markY_ = y;
    mark_ = box;
}

void RasterCanvas::PaintBresenham(int c0, int r0, int c1, int r1) {
    const int dc = std::abs(c1 - c0);
    const int dr = -std::abs(r1 - r0);
    const int sc = c0 < c1 ? 1 : -1;
    const int sr = r0 < r1 ? 1 : -1;
    int error = dc + dr;
    for (;;) {
        Paint(c0, r0);
        if (c0 == c1 && r0 == r1) return;
        const int twice = 2 * error;
        if (twice >= dr) {
            error += dr;
            c0 += sc;
        }
        if (twice <= dc) {
            error += dc;
            r0 += sr;
        }
    }
}

RasterCanvas::UserPoint RasterCanvas::PointAtPixel(int column, int row) const {
    const double x = static_cast<double>(left_) + (column + 0.5) / pixelsPerUnitX_;
    const double y = static_cast<double>(top_) + (row + 0.5) / pixelsPerUnitY_;
    return {ToCanvasCoordinate(x), ToCanvasCoordinate(y)};
}

bool SamePicture(const RasterCanvas& a, const RasterCanvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int row = 0; row < a.Height(); ++row) {
        const std::uint8_t* left = a.Pixels() + static_cast<std::size_t>(row) * static_cast<std::size_t>(a.Stride());
        const std::uint8_t* right = b.Pixels() + static_cast<std::size_t>(row) * static_cast<std::size_t>(b.Stride());
        if (!std::equal(left, left + a.Width(), right)) return false;
    }
    return true;
}

}  // namespace cordalia
