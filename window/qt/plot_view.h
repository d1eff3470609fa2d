// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QWidget>

#include "window/plot_surface.h"

namespace cordalia {

// Picture1 on the screen: shows the plot surface's canvas one canvas pixel
// to one device pixel and reports presses of any pointer button.
class PlotView final : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent);

    // The surface it shows, which Form1 owns; set once, before the first paint.
    void Show(const PlotSurface& surface) { surface_ = &surface; }

    const RasterCanvas& Canvas() const { return surface_->Canvas(); }
    // The device pixel ratio the canvas was made for.
    double CanvasDensity() const { return surface_->Density(); }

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
    void MouseDown(PlotPixel pressed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PressAt(QPointF position);

    const PlotSurface* surface_ = nullptr;
};

}  // namespace cordalia
