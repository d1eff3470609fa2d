// SPDX-License-Identifier: MIT
#pragma once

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
// computed in double precision, where W × H is the size in pixels. Pixel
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
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawPoint(float x, float y) override;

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
    PixelPosition ToPixels(float x, float y) const;
    int ColumnOf(double u) const;
    int RowOf(double v) const;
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
};

}  // namespace cordalia
