// SPDX-License-Identifier: MIT
// The window moving between an ordinary screen and one of twice its
// density (two_densities.json): nothing drawn is lost, the present picture
// is shown scaled and takes presses at its own density, and the next
// "Listo!" or "Borrar Todo" makes a canvas of the new screen's density.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "dynamics/parameter_fields.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

constexpr int kSide = 533;

QImage CanvasImage(const PlotView& plot) {
    const RasterCanvas& canvas = plot.Canvas();
    return QImage(canvas.Pixels(), canvas.Width(), canvas.Height(), canvas.Stride(), QImage::Format_Grayscale8).copy();
}

// Puts the window on the screen whose name is given and waits until the
// plot is at that screen's density.
bool MoveTo(ShownForm& shown, const QString& screenName) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() != screenName) continue;
        shown.Form().move(screen->geometry().topLeft() + QPoint(40, 40));
        return QTest::qWaitFor([&] { return shown.Picture1()->devicePixelRatioF() == screen->devicePixelRatio(); });
    }
    return false;
}

const QString kOrdinary = QStringLiteral("1 ordinary");
const QString kDense = QStringLiteral("2 dense");

// A canvas of the ordinary screen shown on the dense one: every device
// pixel is the canvas pixel under it, each canvas pixel a 2 × 2 block.
int PixelsNotBlownUpFrom(const QImage& shown, const QImage& canvas) {
    if (shown.size() != canvas.size() * 2) return -1;
    int differing = 0;
    for (int row = 0; row < shown.height(); ++row) {
        for (int column = 0; column < shown.width(); ++column) {
            differing += qGray(shown.pixel(column, row)) != qGray(canvas.pixel(column / 2, row / 2));
        }
    }
    return differing;
}

// A canvas of the dense screen shown on the ordinary one: a black canvas
// pixel leaves the device pixel it falls in darker than white.
int MarksLostShrinking(const QImage& shown, const QImage& canvas) {
    if (canvas.size() != shown.size() * 2) return -1;
    int lost = 0;
    for (int row = 0; row < canvas.height(); ++row) {
        for (int column = 0; column < canvas.width(); ++column) {
            lost += qGray(canvas.pixel(column, row)) == 0 && qGray(shown.pixel(column / 2, row / 2)) == 255;
        }
    }
    return lost;
}

}  // namespace

class WindowScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void thePictureSurvivesAMoveAndTheNextActionTakesUpTheDensity();
    void aFailedRunOnTheNewScreenKeepsTheMappingInForce();
};

void WindowScreenChangeTest::initTestCase() {
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens()) names << screen->name();
    QCOMPARE(names, QStringList({kOrdinary, kDense}));
}

void WindowScreenChangeTest::thePictureSurvivesAMoveAndTheNextActionTakesUpTheDensity() {
    ShownForm shown;
    PlotView* plot = shown.Picture1();
    QVERIFY(MoveTo(shown, kOrdinary));
    QCOMPARE(plot->CanvasDensity(), 1.0);
    ReferencePlot ordinary(LargeLayout(), 1.0);
    ordinary.Run();
    shown.ClickRun();
    QCOMPARE(DifferingPixels(shown.ShownPlot(), ordinary.Image()), 0);

    QVERIFY(MoveTo(shown, kDense));
    QCOMPARE(DifferingPixels(CanvasImage(*plot), ordinary.Image()), 0);
    QCOMPARE(PixelsNotBlownUpFrom(shown.ShownPlot(), ordinary.Image()), 0);

    // The press finds its pixel on the picture as shown, at its density.
    shown.PressPlotAt(QPointF(200.3, 100.8));
    ordinary.Press(200, 100);
    QCOMPARE(DifferingPixels(CanvasImage(*plot), ordinary.Image()), 0);
    QCOMPARE(PixelsNotBlownUpFrom(shown.ShownPlot(), ordinary.Image()), 0);

    ReferencePlot dense(LargeLayout(), 2.0);
    dense.Run();
    shown.ClickRun();
    QCOMPARE(plot->CanvasDensity(), 2.0);
    QCOMPARE(plot->Canvas().Width(), 2 * kSide);
    QCOMPARE(DifferingPixels(shown.ShownPlot(), dense.Image()), 0);

    QVERIFY(MoveTo(shown, kOrdinary));
    QCOMPARE(DifferingPixels(CanvasImage(*plot), dense.Image()), 0);
    QVERIFY(BlackPixelsOffTheAxes(dense.Image()) > 1000);
    QCOMPARE(MarksLostShrinking(shown.ShownPlot(), dense.Image()), 0);

    ReferencePlot axes(LargeLayout(), 1.0);
    axes.Load();
    shown.ClickClear();
    QCOMPARE(plot->Canvas().Width(), kSide);
    QCOMPARE(DifferingPixels(shown.ShownPlot(), axes.Image()), 0);
    QVERIFY(shown.Reports().isEmpty());
}

// "Listo!" with a centre that is not a number sets the new canvas's height
// and width and fails before its top and left. A press made after the
// centre is put right reads its point in that mapping, with the top and
// left the old canvas had, as it would have without the move.
void WindowScreenChangeTest::aFailedRunOnTheNewScreenKeepsTheMappingInForce() {
    ShownForm shown;
    QVERIFY(MoveTo(shown, kOrdinary));
    shown.ClickClear();
    QVERIFY(MoveTo(shown, kDense));

    ReferencePlot dense(LargeLayout(), 2.0);
    dense.Load();
    dense.Sheet().SetText(kScaleField, "4");
    dense.Sheet().SetText(kCentreXField, "abc");
    dense.Run();
    dense.Sheet().SetText(kCentreXField, "0");
    const QPoint pressed(950, 900);  // inside the new square only in that mapping
    dense.Press(pressed.x(), pressed.y());

    shown.Type(kScaleField, QStringLiteral("4"));
    shown.Type(kCentreXField, QStringLiteral("abc"));
    shown.ClickRun();
    QCOMPARE(shown.Reports().size(), 1);
    QCOMPARE(shown.Picture1()->CanvasDensity(), 2.0);
    shown.Type(kCentreXField, QStringLiteral("0"));
    shown.PressPlotAt(QPointF(pressed) / 2.0);
    QCOMPARE(shown.Reports().size(), 1);
    QVERIFY(BlackPixelsOffTheAxes(dense.Image()) > 100);
    QCOMPARE(DifferingPixels(shown.ShownPlot(), dense.Image()), 0);
}

QTEST_MAIN(WindowScreenChangeTest)
#include "window_screen_change_test.moc"
