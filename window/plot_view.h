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
    // The pressed pixel. Its user point is read by the handler, first of
    // all, so in the mapping in force when the button went down; reading it
    // can fail (a mapping that reaches beyond the singles), and only the
    // handler reports failures.
    void MouseDown(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    RasterCanvas canvas_;
};

}  // namespace cordalia
