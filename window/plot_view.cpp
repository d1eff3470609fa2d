// SPDX-License-Identifier: MIT
#include "window/plot_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

#include "plot/device_pixels.h"

namespace cordalia {
namespace {

std::unique_ptr<RasterCanvas> CanvasFor(QSize designed, double density) {
    return std::make_unique<RasterCanvas>(DevicePixelCount(designed.width(), density),
                                          DevicePixelCount(designed.height(), density));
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
    QImage image(canvas_->Pixels(), canvas_->Width(), canvas_->Height(), canvas_->Stride(),
                 QImage::Format_Grayscale8);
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
    // The position keeps its fraction: at a ratio above 1 it tells which
    // device pixel of the device-independent one was pressed. A press
    // outside the square (another button pressed while the pointer, held
    // down, has left the plot) is mapped by the same rule, not clamped to
    // the edge: its seed lies off the visible square, and the tracer draws
    // what of its curves comes into view. Only a made-up event can carry a
    // position without a pixel number; it is ignored.
    const QPointF at = event->position();
    const std::optional<int> column = DevicePixelAt(at.x(), canvasDensity_);
    const std::optional<int> row = DevicePixelAt(at.y(), canvasDensity_);
    if (!column || !row) return;
    emit MouseDown(*column, *row);
}

}  // namespace cordalia
