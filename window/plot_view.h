// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "plot/raster_canvas.h"

namespace cordalia {

// Picture1: shows the canvas's persistent image, one canvas pixel per
// device-independent pixel, and reports presses of any pointer button.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    PlotView(int widthPixels, int heightPixels, QWidget* parent);

    RasterCanvas& Canvas() { return canvas_; }
    const RasterCanvas& Canvas() const { return canvas_; }

signals:
    // The user point under the pressed pixel, in the mapping in force when
    // the button went down.
    void MouseDown(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    RasterCanvas canvas_;
};

}  // namespace cordalia
