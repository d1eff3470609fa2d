// SPDX-License-Identifier: MIT
#include "tests/window/qt/support/reference_plot.h"

#include <QLocale>

#include "dynamics/failure.h"
#include "plot/device_pixels.h"
#include "plot/seeding.h"
#include "plot/viewport.h"

namespace cordalia::testing {

// Draws with the core's routines on a canvas in memory and counts pixels in the resulting
// pictures. Loading, running and pressing each hand a routine to the private template, which lends
// it the sheet, canvas and caption. Sheet and canvas persist between actions, so a press is read
// in whatever mapping the previous action left.
ReferencePlot::ReferencePlot(const WindowLayout& layout, double devicePixelRatio)
    : sheet_(QLocale::system().decimalPoint().toStdString()),
      canvas_(DevicePixelCount(ToPixels(layout.picture1.width), devicePixelRatio),
              DevicePixelCount(ToPixels(layout.picture1.height), devicePixelRatio)) {}

template <typename Routine>
void ReferencePlot::Run(Routine routine) {
    // Only a Failure is swallowed here; any other exception reaches the caller.
    const Portrait portrait{sheet_, canvas_, caption_};
    try {
        routine(portrait);
    } catch (const Failure&) {
    }
}

void ReferencePlot::Load() {
    Run([](const Portrait& p) { ResetPlot(p.sheet, p.canvas); });
}

void ReferencePlot::Run() {
    Run([](const Portrait& p) { DrawSeedGrid(p); });
}

void ReferencePlot::Press(int column, int row) {
    // The pixel is converted before the routine starts, and the lambda carries the finished point.
    const RasterCanvas::UserPoint point = canvas_.PointAtPixel(column, row);
    Run([point](const Portrait& p) { TracePressedPoint(p, point.x, point.y); });
}

QImage ReferencePlot::Image() const {
    // The inner image merely wraps the canvas's memory. The copy owns its pixels, so later drawing
    // cannot change a picture already taken.
    return QImage(canvas_.Pixels(), canvas_.Width(), canvas_.Height(), canvas_.Stride(), QImage::Format_Grayscale8)
        .copy();
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    // One byte per pixel on both sides lets the loop compare bytes, and each unequal pair adds 1.
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int row = 0; row < ga.height(); ++row) {
        const uchar* la = ga.constScanLine(row);
        const uchar* lb = gb.constScanLine(row);
        for (int column = 0; column < ga.width(); ++column) differing += la[column] != lb[column];
    }
    return differing;
}

int BlackPixelsOffTheAxes(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int black = 0;
    for (int row = 0; row < grey.height(); ++row) {
        // Integer division picks the middle: a height of 5 skips row 2, a height of 4 also row 2.
        if (row == grey.height() / 2) continue;
        const uchar* line = grey.constScanLine(row);
        for (int column = 0; column < grey.width(); ++column) {
            if (column != grey.width() / 2 && line[column] == 0) ++black;
        }
    }
    return black;
}

}  // namespace cordalia::testing
