// SPDX-License-Identifier: MIT
#pragma once

namespace cordalia {

// The drawing surface as the rest of the program uses it: a white area with
// a user coordinate system of four singles (left, top, width, height; the
// left edge has x = left, the right edge x = left + width, the top edge
// y = top, the bottom edge y = top + height) on which black, one-pixel,
// solid marks are painted. Setting width or height leaves left and top.
// Zero, infinite or NaN values are refused with a Failure.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;

    virtual void Clear() = 0;
    virtual void SetScaleHeight(float height) = 0;
    virtual void SetScaleWidth(float width) = 0;
    virtual float GetScaleHeight() const = 0;
    virtual void SetScaleTop(float top) = 0;
    virtual void SetScaleLeft(float left) = 0;
    // Absolute user points, both ends included.
    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void DrawPoint(float x, float y) = 0;
};

}  // namespace cordalia
