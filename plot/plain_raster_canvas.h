// SPDX-License-Identifier: MIT
#pragma once

#include "plot/raster_canvas.h"

namespace cordalia {

// The program's raster canvas without any of its shortcuts: every segment
// rasterised in full through clipping and Bresenham. It is the picture the
// fast paths must equal, and the benchmark's measure of what they save.
class PlainRasterCanvas final : public PlotCanvas {
public:
    PlainRasterCanvas(int width, int height) : image(width, height) {}

    void Clear() override { image.Clear(); }
    void SetScaleHeight(float h) override { image.SetScaleHeight(h); }
    void SetScaleWidth(float w) override { image.SetScaleWidth(w); }
    float GetScaleHeight() const override { return image.GetScaleHeight(); }
    void SetScaleTop(float t) override { image.SetScaleTop(t); }
    void SetScaleLeft(float l) override { image.SetScaleLeft(l); }
    void DrawLine(float x1, float y1, float x2, float y2) override { image.DrawLinePlainly(x1, y1, x2, y2); }
    void DrawPoint(float x, float y) override { image.DrawPoint(x, y); }

    RasterCanvas image;
};

}  // namespace cordalia
