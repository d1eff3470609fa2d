// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plot/plot_canvas.h"

namespace cordalia {

// The plot's persistent picture: a fixed grid of pixels, each white or black,
// in rows of 8-bit grey values (255 white, 0 black) that a toolkit image can
// show without copying.
//
// User to pixel: a user point (x, y) lies at the continuous pixel position
//   u = (x - left) * (W / width),  v = (y - top) * (H / height)
// computed in double precision, where W × H is the size in pixels (in the
// window, the device pixels the screen gives the plot's square, rounded as
// DevicePixelCount in plot/device_pixels.h says). Pixel
// (column, row) covers u in [column, column + 1), v in [row, row + 1); the
// right and bottom edges, u = W and v = H, belong to the last column and row,
// so a mark on the edge x = left + width is seen. A point with u or v
// outside [0, W] or [0, H] is not drawn.
//
// Lines: the segment is clipped in double precision to [0, W] × [0, H]
// (Cohen–Sutherland, so a segment from far outside costs no more than its
// visible part), and the pixels of the clipped ends are joined by a
// Bresenham line, one pixel wide and solid, both ends included, stepped
// from the first end to the second.
class RasterCanvas final : public PlotCanvas {
public:
    // The user system starts as the pixel grid itself: left 0, top 0,
    // width W, height H.
    RasterCanvas(int widthPixels, int heightPixels);

    void Clear() override;
    void SetScaleHeight(float height) override;
    void SetScaleWidth(float width) override;
    float GetScaleHeight() const override { return height_; }
    void SetScaleTop(float top) override;
    void SetScaleLeft(float left) override;
    // Euler steps are mostly far shorter than a pixel, and the tracer draws
    // each segment back to the point it drew the step before. When that point
    // is the mark (the last point drawn whose pixel is painted) and the new
    // point lies in the same pixel, the plain path would only paint that
    // pixel again. Inline, so that the tracer's loop makes no call for it.
    void DrawLine(float x1, float y1, float x2, float y2) override {
        if (ExtendsMark(x1, y1, x2, y2)) return;
        DrawLineAndMark(x1, y1, x2, y2);
    }
    void DrawPoint(float x, float y) override;

    // DrawLine without any shortcut: the reference its fast path must equal.
    void DrawLinePlainly(float x1, float y1, float x2, float y2);

    struct UserPoint {
        float x, y;
    };
    // The user point at the centre of a pixel, in the system now in force:
    // what a press on that pixel delivers.
    UserPoint PointAtPixel(int column, int row) const;

    int Width() const { return widthPixels_; }
    int Height() const { return heightPixels_; }
    // Bytes from one row to the next; a multiple of four, as toolkit images
    // want their rows aligned.
    int Stride() const { return stride_; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    bool IsBlack(int column, int row) const { return pixels_[Offset(column, row)] == kBlack; }

    float ScaleLeft() const { return left_; }
    float ScaleTop() const { return top_; }
    float ScaleWidth() const { return width_; }

    static constexpr std::uint8_t kWhite = 255;
    static constexpr std::uint8_t kBlack = 0;

private:
    struct PixelPosition {
        double u, v;
    };
    // The one mapping from user to pixel positions, unchecked: ToPixels
    // refuses what is not finite first.
    PixelPosition PositionOf(float x, float y) const {
        return {(static_cast<double>(x) - static_cast<double>(left_)) * pixelsPerUnitX_,
                (static_cast<double>(y) - static_cast<double>(top_)) * pixelsPerUnitY_};
    }
    PixelPosition ToPixels(float x, float y) const;
    bool Inside(PixelPosition p) const {
        return p.u >= 0.0 && p.u <= widthPixels_ && p.v >= 0.0 && p.v <= heightPixels_;
    }
    bool ExtendsMark(float x1, float y1, float x2, float y2) {
        if (!(markValid_ && x2 == markX_ && y2 == markY_)) return false;
        const PixelPosition a = PositionOf(x1, y1);
        // A NaN or infinite end fails these tests and goes the plain way,
        // which refuses it.
        if (!(a.u >= mark_.low.u && a.u < mark_.high.u && a.v >= mark_.low.v && a.v < mark_.high.v)) {
            return false;
        }
        markX_ = x1;
        markY_ = y1;
        return true;
    }
    void DrawLineAndMark(float x1, float y1, float x2, float y2);
    void PaintSegment(PixelPosition a, PixelPosition b);
    // Marks the point at p when p is inside, forgets the mark otherwise.
    void MarkAt(float x, float y, PixelPosition p);
    // Only ever asked of positions inside [0, W] × [0, H], up to the
    // rounding of clipping, where truncation is floor (std::floor is a
    // library call on baseline x86-64, and this runs once a step).
    int ColumnOf(double u) const { return std::clamp(static_cast<int>(u), 0, widthPixels_ - 1); }
    int RowOf(double v) const { return std::clamp(static_cast<int>(v), 0, heightPixels_ - 1); }
    std::size_t Offset(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(column);
    }
    void Paint(int column, int row) { pixels_[Offset(column, row)] = kBlack; }
    void PaintBresenham(int c0, int r0, int c1, int r1);

    int widthPixels_;
    int heightPixels_;
    int stride_;
    std::vector<std::uint8_t> pixels_;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float width_;
    float height_;
    double pixelsPerUnitX_ = 1.0;  // W / width
    double pixelsPerUnitY_ = 1.0;  // H / height

    // The last point drawn whose pixel is painted, for DrawLine's shortcut;
    // any change of the mapping or of the picture forgets it. Its pixel is
    // kept as the half-open box of positions that ColumnOf and RowOf send
    // to it; the last column and row reach up to and including the edge.
    struct PixelBox {
        PixelPosition low, high;
    };
    bool markValid_ = false;
    float markX_ = 0.0f, markY_ = 0.0f;
    PixelBox mark_{};
};

}  // namespace cordalia
