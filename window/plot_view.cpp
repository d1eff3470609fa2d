// SPDX-License-Identifier: MIT
#include "window/plot_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cordalia {

PlotView::PlotView(int widthPixels, int heightPixels, QWidget* parent)
    : QWidget(parent), canvas_(widthPixels, heightPixels) {
    // Every pixel comes from the canvas: nothing needs erasing first, and
    // nothing already shown changes when the widget is exposed again.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PlotView::paintEvent(QPaintEvent* event) {
    const QImage image(canvas_.Pixels(), canvas_.Width(), canvas_.Height(), canvas_.Stride(),
                       QImage::Format_Grayscale8);
    QPainter painter(this);
    painter.drawImage(event->rect(), image, event->rect());
}

void PlotView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int column = std::clamp(static_cast<int>(std::floor(at.x())), 0, canvas_.Width() - 1);
    const int row = std::clamp(static_cast<int>(std::floor(at.y())), 0, canvas_.Height() - 1);
    event->accept();
    emit MouseDown(column, row);
}

}  // namespace cordalia
