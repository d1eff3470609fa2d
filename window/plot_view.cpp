// SPDX-License-Identifier: MIT
#include "window/plot_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <optional>

#include "plot/device_pixels.h"

namespace cordalia {
namespace {

std::unique_ptr<RasterCanvas> CanvasFor(QSize designed, double density) {
    return std::make_unique<RasterCanvas>(DevicePixelCount(designed.width(), density),
                                          DevicePixelCount(designed.height(), density));
}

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

PlotView::PlotView(int widthPixels, int heightPixels, QWidget* parent)
    : QWidget(parent),
      designedSize_(widthPixels, heightPixels),
      canvasDensity_(devicePixelRatioF()),
      canvas_(CanvasFor(designedSize_, canvasDensity_)) {
    // Every pixel comes from the canvas: nothing needs erasing first, and
    // nothing already shown changes when the widget is exposed again.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

PlotView::~PlotView() = default;

void PlotView::AdoptScreenDensity() {
    const double density = devicePixelRatioF();
    if (density == canvasDensity_) return;
    std::unique_ptr<RasterCanvas> canvas = CanvasFor(designedSize_, density);
    // Every value was accepted once already, so none of these can fail.
    canvas->SetScaleHeight(canvas_->GetScaleHeight());
    canvas->SetScaleWidth(canvas_->ScaleWidth());
    canvas->SetScaleTop(canvas_->ScaleTop());
    canvas->SetScaleLeft(canvas_->ScaleLeft());
    canvas_ = std::move(canvas);
    canvasDensity_ = density;
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QImage image(canvas_->Pixels(), canvas_->Width(), canvas_->Height(), canvas_->Stride(), QImage::Format_Grayscale8);
    // At the screen's density the image covers the square one to one in
    // device pixels; drawn at its own density on another screen it is
    // scaled. The painter clips to what needs painting.
    image.setDevicePixelRatio(canvasDensity_);
    QPainter painter(this);
    if (canvasDensity_ != devicePixelRatioF()) {
        // Rounding may leave the scaled picture a sliver short of the
        // square; the plot's own white fills it. Shrunk smoothly, a mark
        // that falls between the screen's pixels still shows, in grey.
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, canvasDensity_ > devicePixelRatioF());
    }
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
    // The position keeps its fraction: at a ratio above 1 it tells which
    // device pixel of the device-independent one was pressed. A press
    // outside the square (another button pressed while the pointer, held
    // down, has left the plot) is mapped by the same rule, not clamped to
    // the edge: its seed lies off the visible square, and the tracer draws
    // what of its curves comes into view. Only a made-up event can carry a
    // position without a pixel number; it is ignored.
    const std::optional<int> column = DevicePixelAt(position.x(), canvasDensity_);
    const std::optional<int> row = DevicePixelAt(position.y(), canvasDensity_);
    if (!column || !row) return;
    emit MouseDown(*column, *row);
}

}  // namespace cordalia
