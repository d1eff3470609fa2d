// SPDX-License-Identifier: MIT
// The plot at the screen's pixel density, run once per scale factor (the
// factor comes from QT_SCALE_FACTOR): the canvas has the pixels the screen
// gives the square, the plot shows it one to one and equals the core's own
// canvas of that size after every action, and a press lands on the device
// pixel under the pointer, fraction included, inside the square or outside.
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "plot/device_pixels.h"
#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// The ratio the test runs at; the window must really be shown at it, or
// every comparison below would be one at a ratio of 1.
double RunRatio() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

int SideOf(const WindowLayout& layout) { return ToPixels(layout.picture1.width); }

// The canvas pixel that a press at `position` must seed, by the rule the
// window states: floor(position × ratio) on each axis.
QPoint PixelAt(QPointF position, double ratio) {
    return {static_cast<int>(std::floor(position.x() * ratio)), static_cast<int>(std::floor(position.y() * ratio))};
}

// A window and the core's canvas of the same size beside it, both after
// start-up.
struct Scene {
    explicit Scene(const WindowLayout& layout) : shown(layout), expected(layout, RunRatio()) { expected.Load(); }
    ShownForm shown;
    ReferencePlot expected;
};

}  // namespace

class WindowDensityTest : public QObject {
    Q_OBJECT

private slots:
    void pixelCountRoundsAsTheToolkitDoes_data();
    void pixelCountRoundsAsTheToolkitDoes();
    void pixelUnderAPosition_data();
    void pixelUnderAPosition();
    void theCanvasHasTheScreensPixels_data();
    void theCanvasHasTheScreensPixels();
    void theShownPlotIsTheCoresCanvasAfterEveryAction_data();
    void theShownPlotIsTheCoresCanvasAfterEveryAction();
    void aPressSeedsTheDevicePixelUnderThePointer_data();
    void aPressSeedsTheDevicePixelUnderThePointer();
    void aPressOutsideThePlotIsMappedWithoutClamping_data();
    void aPressOutsideThePlotIsMappedWithoutClamping();
};

void WindowDensityTest::pixelCountRoundsAsTheToolkitDoes_data() {
    QTest::addColumn<int>("logical");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("533 at 1") << 533 << 1.0 << 533;
    QTest::newRow("533 at 1.25, a quarter down") << 533 << 1.25 << 666;
    QTest::newRow("533 at 1.5, a half up") << 533 << 1.5 << 800;
    QTest::newRow("533 at 1.75, three quarters up") << 533 << 1.75 << 933;
    QTest::newRow("533 at 2") << 533 << 2.0 << 1066;
    QTest::newRow("533 at 3") << 533 << 3.0 << 1599;
    QTest::newRow("437 at 1") << 437 << 1.0 << 437;
    QTest::newRow("437 at 1.5, a half up") << 437 << 1.5 << 656;
    QTest::newRow("437 at 2") << 437 << 2.0 << 874;
    QTest::newRow("one pixel at a tiny ratio") << 1 << 0.1 << 1;
}

// A widget's picture is its size times the ratio, rounded by QSizeF::toSize:
// the canvas must have exactly as many pixels.
void WindowDensityTest::pixelCountRoundsAsTheToolkitDoes() {
    QFETCH(int, logical);
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    QCOMPARE(DevicePixelCount(logical, ratio), pixels);
    if (logical * ratio >= 1.0) {
        QCOMPARE(DevicePixelCount(logical, ratio), (QSizeF(logical, logical) * ratio).toSize().width());
    }
}

void WindowDensityTest::pixelUnderAPosition_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<std::optional<int>>("pixel");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("the first edge") << 0.0 << 2.0 << std::optional<int>(0);
    QTest::newRow("just short of the second device pixel") << 0.49 << 2.0 << std::optional<int>(0);
    QTest::newRow("the second device pixel") << 0.5 << 2.0 << std::optional<int>(1);
    QTest::newRow("a fraction at 1 is floored, not rounded") << 100.7 << 1.0 << std::optional<int>(100);
    QTest::newRow("a fraction at 1.5") << 100.7 << 1.5 << std::optional<int>(151);
    QTest::newRow("just before the edge") << -0.01 << 1.0 << std::optional<int>(-1);
    QTest::newRow("far before the edge") << -2000.5 << 2.0 << std::optional<int>(-4001);
    QTest::newRow("the far edge of the square") << 533.0 << 1.5 << std::optional<int>(799);
    QTest::newRow("the lowest int") << -2147483648.0 << 1.0 << std::optional<int>(INT_MIN);
    QTest::newRow("the highest int") << 2147483647.5 << 1.0 << std::optional<int>(INT_MAX);
    QTest::newRow("beyond the highest int") << 2147483648.0 << 1.0 << std::optional<int>();
    QTest::newRow("beyond the lowest int") << -1e300 << 1.0 << std::optional<int>();
    QTest::newRow("not a number") << nan << 1.0 << std::optional<int>();
    QTest::newRow("infinite") << inf << 1.0 << std::optional<int>();
}

void WindowDensityTest::pixelUnderAPosition() {
    QFETCH(double, position);
    QFETCH(double, ratio);
    QFETCH(std::optional<int>, pixel);
    QCOMPARE(DevicePixelAt(position, ratio), pixel);
}

void WindowDensityTest::theCanvasHasTheScreensPixels_data() { AddBuildRows(); }

void WindowDensityTest::theCanvasHasTheScreensPixels() {
    QFETCH(QString, build);
    const WindowLayout& layout = LayoutNamed(build);
    ShownForm shown(layout);
    PlotView* plot = shown.Picture1();
    QCOMPARE(plot->devicePixelRatioF(), RunRatio());
    QCOMPARE(plot->CanvasDensity(), RunRatio());
    // The square keeps its designed size; only its pixels grow in number.
    QCOMPARE(plot->size(), QSize(SideOf(layout), SideOf(layout)));
    const int pixels = DevicePixelCount(SideOf(layout), RunRatio());
    QCOMPARE(plot->Canvas().Width(), pixels);
    QCOMPARE(plot->Canvas().Height(), pixels);
    QCOMPARE(shown.ShownPlot().size(), QSize(pixels, pixels));
}

void WindowDensityTest::theShownPlotIsTheCoresCanvasAfterEveryAction_data() { theCanvasHasTheScreensPixels_data(); }

void WindowDensityTest::theShownPlotIsTheCoresCanvasAfterEveryAction() {
    QFETCH(QString, build);
    Scene scene(LayoutNamed(build));
    const double ratio = RunRatio();
    const int side = SideOf(LayoutNamed(build));
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);

    scene.shown.ClickRun();
    scene.expected.Run();
    QVERIFY(BlackPixelsOffTheAxes(scene.expected.Image()) > 1000);
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);

    const QPointF pressed(side * 0.61 + 0.37, side * 0.23 + 0.81);
    scene.shown.PressPlotAt(pressed, Qt::RightButton);  // through the window
    const QPoint pixel = PixelAt(pressed, ratio);
    scene.expected.Press(pixel.x(), pixel.y());
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);

    // A whole point as the toolkit's own test events give it.
    scene.shown.PressPlot(side / 5, side * 4 / 5);
    scene.expected.Press(PixelAt(QPointF(side / 5, side * 4 / 5), ratio).x(),
                         PixelAt(QPointF(side / 5, side * 4 / 5), ratio).y());
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);

    scene.shown.ClickClear();
    scene.expected.Clear();
    QCOMPARE(BlackPixelsOffTheAxes(scene.shown.ShownPlot()), 0);
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
    QVERIFY(scene.shown.Reports().isEmpty());
}

void WindowDensityTest::aPressSeedsTheDevicePixelUnderThePointer_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("throughTheWindow");
    const struct {
        const char* name;
        const char* build;
        QPointF position;
    } rows[] = {
        {"1024, a whole point", "1024", {400, 150}},
        {"1024, fractions", "1024", {100.7, 200.3}},
        {"1024, the last half of a pixel", "1024", {300.5, 333.99}},
        {"1024, the first pixel", "1024", {0.2, 0.45}},
        // Beyond the half pixel at which the toolkit hands the press to the
        // window instead of the plot.
        {"1024, the last pixel", "1024", {532.7, 532.75}},
        {"1024, the last column", "1024", {532.6, 17.25}},
        {"800, fractions", "800", {250.6, 90.4}},
        {"800, the last pixel", "800", {436.7, 436.5}},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s, through the window", row.name) << row.build << row.position << true;
        QTest::addRow("%s, sent to the plot", row.name) << row.build << row.position << false;
    }
}

void WindowDensityTest::aPressSeedsTheDevicePixelUnderThePointer() {
    QFETCH(QString, build);
    QFETCH(QPointF, position);
    QFETCH(bool, throughTheWindow);
    const double ratio = RunRatio();
    Scene scene(LayoutNamed(build));
    const QPoint pixel = PixelAt(position, ratio);
    scene.expected.Press(pixel.x(), pixel.y());

    scene.shown.PressPlotAt(
        position, Qt::LeftButton,
        throughTheWindow ? ShownForm::Route::ThroughTheWindow : ShownForm::Route::StraightToThePlot);
    const QImage shownPlot = scene.shown.ShownPlot();
    QCOMPARE(qGray(shownPlot.pixel(pixel)), 0);  // the seed itself
    QCOMPARE(DifferingPixels(shownPlot, scene.expected.Image()), 0);

    // The pixel a press would seed if the fraction were dropped before
    // scaling, or the position rounded: where that is another pixel, the
    // picture must show it.
    const QPoint wrongs[] = {PixelAt(QPointF(std::floor(position.x()), std::floor(position.y())), ratio),
                             PixelAt(QPointF(qRound(position.x()), qRound(position.y())), ratio),
                             QPoint(qRound(position.x() * ratio), qRound(position.y() * ratio))};
    for (const QPoint wrong : wrongs) {
        if (wrong == pixel) continue;
        ReferencePlot elsewhere(LayoutNamed(build), ratio);
        elsewhere.Load();
        elsewhere.Press(wrong.x(), wrong.y());
        QVERIFY(DifferingPixels(shownPlot, elsewhere.Image()) > 0);
    }
}

void WindowDensityTest::aPressOutsideThePlotIsMappedWithoutClamping_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("whileHolding");
    const struct {
        const char* name;
        const char* build;
        QPointF position;
    } rows[] = {
        {"1024, left of the plot", "1024", {-7.5, 200.25}},    {"1024, right of the plot", "1024", {533 + 12.25, 300}},
        {"1024, above the plot", "1024", {250, -3.5}},         {"1024, below the plot", "1024", {150.75, 533 + 40}},
        {"1024, past the far corner", "1024", {533.5, 533.5}}, {"1024, beyond a corner", "1024", {-30, 533 + 30}},
        {"1024, far away", "1024", {-2000.5, 1500}},           {"800, right of the plot", "800", {437 + 25.5, 100}},
        {"800, above the plot", "800", {300, -0.5}},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s, the left button held on the plot", row.name) << row.build << row.position << true;
        QTest::addRow("%s, sent to the plot", row.name) << row.build << row.position << false;
    }
}

// The right button pressed off the plot while the left one, pressed on it,
// is held, and the same press sent to the plot itself. Its seed lies off
// the visible square: its curves show where they come into view, and the
// picture is not the one a seed at the nearest edge gives.
void WindowDensityTest::aPressOutsideThePlotIsMappedWithoutClamping() {
    QFETCH(QString, build);
    QFETCH(QPointF, position);
    QFETCH(bool, whileHolding);
    const double ratio = RunRatio();
    Scene scene(LayoutNamed(build));
    const QPoint pixel = PixelAt(position, ratio);
    const int last = scene.expected.Canvas().Width() - 1;
    QVERIFY(pixel.x() < 0 || pixel.y() < 0 || pixel.x() > last || pixel.y() > last);

    ReferencePlot clamped(LayoutNamed(build), ratio);
    clamped.Load();
    if (whileHolding) {
        const QPointF held(120.5, 310.25);
        const QPoint heldPixel = PixelAt(held, ratio);
        scene.expected.Press(heldPixel.x(), heldPixel.y());
        clamped.Press(heldPixel.x(), heldPixel.y());
        scene.shown.PressWhileHolding(held, position);
    } else {
        scene.shown.PressPlotAt(position, Qt::RightButton, ShownForm::Route::StraightToThePlot);
    }
    scene.expected.Press(pixel.x(), pixel.y());
    clamped.Press(std::clamp(pixel.x(), 0, last), std::clamp(pixel.y(), 0, last));

    const QImage shownPlot = scene.shown.ShownPlot();
    QCOMPARE(DifferingPixels(shownPlot, scene.expected.Image()), 0);
    QVERIFY(DifferingPixels(shownPlot, clamped.Image()) > 0);
    QVERIFY(scene.shown.Reports().isEmpty());
}

QTEST_MAIN(WindowDensityTest)
#include "window_density_test.moc"
