// SPDX-License-Identifier: MIT
#include "window/qt/plot_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace cordalia {
namespace {

// The pointer's position in the widget, fraction included. The toolkit
// hands a child widget its position rounded to whole device-independent
// pixels and keeps the fraction only in the position within the window, so
// the position is taken from there when the two agree up to that rounding:
// when the press came through the window. An event sent to the widget
// itself is taken as it was made.
QPointF PressedPosition(const QWidget& widget, const QMouseEvent& event) {
    const QPointF given = event.position();
    const QPointF inWindow = event.scenePosition() - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    const QPointF apart = inWindow - given;
    return std::abs(apart.x()) <= 0.5 && std::abs(apart.y()) <= 0.5 ? inWindow : given;
}

}  // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the canvas: nothing needs erasing first, and
    // nothing already shown changes when the widget is exposed again.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PlotView::paintEvent(QPaintEvent*) {
    const RasterCanvas& canvas = surface_->Canvas();
    QImage image(canvas.Pixels(), canvas.Width(), canvas.Height(), canvas.Stride(), QImage::Format_Grayscale8);
    // Drawn at its own density the image is scaled by the ratio of the
    // screen's to it: one to one at the screen's density, as the plot
    // surface says how to show it otherwise. The painter clips to what
    // needs painting.
    image.setDevicePixelRatio(surface_->Density());
    const PlotPicture picture = surface_->PictureAt(devicePixelRatioF());
    QPainter painter(this);
    if (picture.fillWhite) painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.smooth);
    painter.drawImage(QPointF(0.0, 0.0), image);
}

void PlotView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    PressAt(PressedPosition(*this, *event));
}

bool PlotView::TakeStrayPress(const QMouseEvent& windowEvent) {
    const QPointF position = windowEvent.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    const bool onThePlot =
        position.x() >= 0.0 && position.x() < width() && position.y() >= 0.0 && position.y() < height();
    if (!onThePlot) return false;
    // As a press that reached the plot itself would.
    setFocus(Qt::MouseFocusReason);
    PressAt(position);
    return true;
}

void PlotView::PressAt(QPointF position) {
    // A press outside the square (another button pressed while the pointer,
    // held down, has left the plot) is mapped by the same rule, not clamped
    // to the edge: its seed lies off the visible square, and the tracer
    // draws what of its curves comes into view. Only a made-up event can
    // carry a position without a pixel number; it is ignored.
    if (const std::optional<PlotPixel> pressed = surface_->PixelAt(position.x(), position.y()))
        emit MouseDown(*pressed);
}

}  // namespace cordalia
