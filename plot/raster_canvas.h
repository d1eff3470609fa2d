// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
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
    // is the mark (the last point drawn) and the new point lies in the mark's
    // quiet box, the plain path would paint nothing new. Inline, so that a
    // step that paints nothing costs the tracer's one call and no other.
    void DrawLine(float x1, float y1, float x2, float y2) override {
        if (ExtendsMark(x1, y1, x2, y2)) return;
        DrawLineAndMark(x1, y1, x2, y2);
    }
    void DrawPoint(float x, float y) override;

    // DrawLine without any shortcut: the reference its fast path must equal.
    void DrawLinePlainly(float x1, float y1, float x2, float y2);

    // A user point's continuous pixel position, as the mapping above gives it.
    struct PixelPosition {
        double u, v;
    };
    // The mapping in force, for code that maps many points at once; Of is
    // the one formula, in double precision.
    struct PixelMapping {
        double left, top, pixelsPerUnitX, pixelsPerUnitY;
        PixelPosition Of(float x, float y) const {
            return {(static_cast<double>(x) - left) * pixelsPerUnitX, (static_cast<double>(y) - top) * pixelsPerUnitY};
        }
        // The least single x whose u has crossed t: is at least t where u
        // grows with x, below t where it shrinks (a negative width); none
        // when no finite single has. Of is monotone along each axis, so the
        // singles on either side of the crossing are ranges. And so for y.
        std::optional<float> FirstXCrossing(double t) const;
        std::optional<float> FirstYCrossing(double t) const;
    };
    PixelMapping Mapping() const {
        return {static_cast<double>(left_), static_cast<double>(top_), pixelsPerUnitX_, pixelsPerUnitY_};
    }

    // Where the next point of a chain of segments (each drawn from a new
    // point back to the one before) may lie so that its segment paints
    // nothing new: the positions low <= p < high. For a last point inside
    // the area, its own pixel, which drawing it painted; for one outside,
    // the whole side of the area that it lies beyond, where clipping rejects
    // a segment before painting anything. The bounds are finite, so an
    // infinite or NaN position is never in a box.
    //
    // Which box it is, for painters that keep what they derive from it: the
    // column and row of its pixel; for a side, -1 before the first column
    // (row) or W (H) after the last, and kAnySpan along the free axis; an
    // empty box has column and row kNoSpan.
    static constexpr int kAnySpan = -2, kNoSpan = -3;
    struct QuietBox {
        PixelPosition low, high;
        int column, row;
        bool Holds(PixelPosition p) const { return p.u >= low.u && p.u < high.u && p.v >= low.v && p.v < high.v; }
    };
    // Chains drawn side by side, each keeping its own box: StartChain draws
    // the first point as DrawPoint does, ExtendChain the segment from the new
    // point (x1, y1) back to the last one as DrawLinePlainly does; each
    // returns the box around the point it ends at.
    QuietBox StartChain(float x, float y);
    QuietBox ExtendChain(float x1, float y1, float x2, float y2) {
        // Mostly a chain steps into a neighbouring pixel. With both ends
        // inside nothing is clipped, and Bresenham between neighbours paints
        // the two. Inline, so that the lanes make no call for it; a NaN or
        // infinite end is not inside and goes the plain way, which refuses it.
        const PixelPosition a = PositionOf(x1, y1), b = PositionOf(x2, y2);
        if (Inside(a) && Inside(b)) {
            const int column = ColumnOf(a.u), row = RowOf(a.v);
            const int oldColumn = ColumnOf(b.u), oldRow = RowOf(b.v);
            if (column - oldColumn <= 1 && oldColumn - column <= 1 && row - oldRow <= 1 && oldRow - row <= 1) {
                Paint(column, row);
                Paint(oldColumn, oldRow);
                return PixelBox(column, row);
            }
        }
        return ExtendChainPlainly(x1, y1, x2, y2);
    }

    struct UserPoint {
        float x, y;
    };
    // The user point at the centre of a pixel, in the system now in force:
    // what a press on that pixel delivers.
    UserPoint PointAtPixel(int column, int row) const;

    // Keeps the picture as it is now, so that RestoreKeptPicture can put it
    // back: each row is saved the first time a mark reaches it, into a
    // buffer the canvas keeps for the next time. StopKeeping forgets it.
    void KeepPicture();
    void RestoreKeptPicture();
    void StopKeeping() { keeping_ = false; }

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
    // The pixels are cleared in chunks of 2^kChunkShift bytes (marked_).
    static constexpr int kChunkShift = 6;
    static constexpr std::size_t kChunkBytes = std::size_t{1} << kChunkShift;

    // Unchecked: ToPixels refuses what is not finite first.
    PixelPosition PositionOf(float x, float y) const { return Mapping().Of(x, y); }
    PixelPosition ToPixels(float x, float y) const;
    bool Inside(PixelPosition p) const {
        return p.u >= 0.0 && p.u <= widthPixels_ && p.v >= 0.0 && p.v <= heightPixels_;
    }
    bool ExtendsMark(float x1, float y1, float x2, float y2) {
        if (!(markValid_ && x2 == markX_ && y2 == markY_)) return false;
        // A NaN or infinite end is in no box and goes the plain way, which
        // refuses it.
        if (!mark_.Holds(PositionOf(x1, y1))) return false;
        // The box of a point inside is its pixel, which the new point shares;
        // the side of one outside is the new point's side too.
        markX_ = x1;
        markY_ = y1;
        return true;
    }
    void DrawLineAndMark(float x1, float y1, float x2, float y2);
    // Whether anything of the segment was left to paint after clipping.
    bool PaintSegment(PixelPosition a, PixelPosition b);
    // The box around a point at p; firstEndPainted tells whether the
    // segment or point drawn to it painted its pixel (if it is inside).
    QuietBox QuietBoxAt(PixelPosition p, bool firstEndPainted) const;
    // The half-open box of positions that ColumnOf and RowOf send to the
    // pixel; the last column and row reach up to and including the edge.
    QuietBox PixelBox(int column, int row) const {
        const double right = column + 1 < widthPixels_ ? static_cast<double>(column + 1) : beyondRight_;
        const double bottom = row + 1 < heightPixels_ ? static_cast<double>(row + 1) : beyondBottom_;
        return {{static_cast<double>(column), static_cast<double>(row)}, {right, bottom}, column, row};
    }
    QuietBox ExtendChainPlainly(float x1, float y1, float x2, float y2);
    void MarkAt(float x, float y, const QuietBox& box);
    // Only ever asked of positions inside [0, W] × [0, H], up to the
    // rounding of clipping, where truncation is floor (std::floor is a
    // library call on baseline x86-64, and this runs once a step).
    int ColumnOf(double u) const { return std::clamp(static_cast<int>(u), 0, widthPixels_ - 1); }
    int RowOf(double v) const { return std::clamp(static_cast<int>(v), 0, heightPixels_ - 1); }
    std::size_t Offset(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(column);
    }
    void Paint(int column, int row) {
        if (keeping_ && !kept_[static_cast<std::size_t>(row)]) [[unlikely]]
            KeepRow(row);
        const std::size_t at = Offset(column, row);
        pixels_[at] = kBlack;
        marked_[at >> kChunkShift] = 1;
    }
    void KeepRow(int row);
    void PaintBresenham(int c0, int r0, int c1, int r1);

    int widthPixels_;
    int heightPixels_;
    double beyondRight_, beyondBottom_;  // the doubles just above W and H
    int stride_;
    // Padded to whole chunks; the bytes beyond the last row stay white.
    std::vector<std::uint8_t> pixels_;
    // By chunk of pixels_: 1 where a mark may have been painted since the
    // last clear, 0 where every pixel is white. A picture seldom reaches
    // more than a third of them, and clearing only those spares writing
    // the whole of a large canvas (out of the caches, most likely) at each
    // grid run.
    std::vector<std::uint8_t> marked_;
    // While keeping: which rows are saved, and the saved rows at their places.
    bool keeping_ = false;
    std::vector<std::uint8_t> kept_;
    std::vector<std::uint8_t> keptPixels_;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float width_;
    float height_;
    double pixelsPerUnitX_ = 1.0;  // W / width
    double pixelsPerUnitY_ = 1.0;  // H / height

    // The last point drawn, with its quiet box, for DrawLine's shortcut;
    // any change of the mapping or of the picture forgets it.
    bool markValid_ = false;
    float markX_ = 0.0f, markY_ = 0.0f;
    QuietBox mark_{};
};

// Whether two canvases hold the same picture: the same size, and every pixel
// of it the same. The padding at the ends of the rows is not the picture.
// The one comparison of pictures, for the tests and the benchmark alike.
bool SamePicture(const RasterCanvas& a, const RasterCanvas& b);

}  // namespace cordalia
