// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QSize>
#include <QWidget>

#include <memory>

#include "plot/raster_canvas.h"

namespace cordalia {

// Picture1: shows the canvas's persistent image and reports presses of any
// pointer button. The square covers its designed size in device-independent
// pixels; the canvas has as many pixels as the screen gives that square
// (DevicePixelCount) and is shown one canvas pixel to one device pixel.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    // The designed size, in device-independent pixels; the canvas is made
    // for the density of the screen the widget is on now.
    PlotView(int widthPixels, int heightPixels, QWidget* parent);
    ~PlotView() override;

    RasterCanvas& Canvas() { return *canvas_; }
    const RasterCanvas& Canvas() const { return *canvas_; }
    // The device pixel ratio the canvas was made for.
    double CanvasDensity() const { return canvasDensity_; }

    // For the actions that clear the plot first, before they start: when the
    // screen's density is no longer the canvas's, a canvas of the screen's
    // density takes its place, white, with the user system now in force.
    // Until then the present picture is shown scaled, and nothing drawn on
    // it is lost when the window moves between screens.
    void AdoptScreenDensity();

    // The toolkit hands a press to the widget under the pointer's position
    // rounded to whole device-independent pixels, so a press on the last
    // half pixel of the plot's width or height goes to the window. The
    // window offers it here: true when it lies on the plot and was taken.
    bool TakeStrayPress(const QMouseEvent& windowEvent);

signals:
    // The pressed canvas pixel, which may lie outside the canvas. Its user
    // point is read by the handler, first of all, so in the mapping in force
    // when the button went down; reading it can fail (a mapping that reaches
    // beyond the singles), and only the handler reports failures.
    void MouseDown(int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PressAt(QPointF position);

    QSize designedSize_;
    double canvasDensity_;
    std::unique_ptr<RasterCanvas> canvas_;
};

}  // namespace cordalia
