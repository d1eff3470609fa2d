// SPDX-License-Identifier: MIT
// What the plot shows after start-up, the two buttons and presses on it.
#include <QEvent>
#include <QTest>

#include "dynamics/trajectory_tracer.h"
#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// Remembers the caption of a button each time it is painted.
class PaintedCaptions : public QObject {
public:
    // As an event filter this object sees the button's events before the button does. Qt drops the
    // filter by itself when this object is destroyed.
    explicit PaintedCaptions(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    QStringList captions;

protected:
    // The caption is read when the paint event arrives, before the button handles it, so it is the
    // text about to be drawn. Returning false passes the event on; true would swallow the paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::Paint) captions << button_->text();
        return false;
    }

private:
    QPushButton* button_;
};

// Holds only if no pixel from top to bottom is lighter than black, so a single gap in an axis
// fails it. The column must lie inside the image.
bool ColumnIsBlack(const QImage& image, int column) {
    for (int row = 0; row < image.height(); ++row) {
        if (qGray(image.pixel(column, row)) != 0) return false;
    }
    return true;
}

// Looks at the 3 x 3 block around the point, to allow for one pixel of rounding. The point must
// lie at least one pixel inside the image's edge, since the neighbours are read without a range
// check.
bool BlackNear(const QImage& image, int column, int row) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (qGray(image.pixel(column + dc, row + dr)) == 0) return true;
        }
    }
    return false;
}

}  // namespace

// Each test builds its own ShownForm, so no state passes from one to the next. Where a
// ReferencePlot is built too, it is taken through the matching steps and the two pictures must
// agree pixel for pixel.
class WindowDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void startUpAndClearShowOnlyTheAxes();
    // Qt Test calls the slot with the suffix _data first, to fill the rows that QFETCH reads, so
    // the two names of a pair must change together.
    void runDrawsTheSeedGrid_data();
    void runDrawsTheSeedGrid();
    void busyCaptionIsPaintedWhileTheRunGoesOn();
    void pressWithAnyButtonAndKeysSeedsThere_data();
    void pressWithAnyButtonAndKeysSeedsThere();
    void pressAfterEditingTheCentreIsReadInTheOldMapping_data();
    void pressAfterEditingTheCentreIsReadInTheOldMapping();
};

void WindowDrawingTest::startUpAndClearShowOnlyTheAxes() {
    ShownForm shown;
    ReferencePlot axes(LargeLayout());
    axes.Load();
    QCOMPARE(DifferingPixels(shown.ShownPlot(), axes.Image()), 0);
    // This check does not lean on the reference: a curve drawn in both pictures would pass the
    // comparison above but not this one.
    QCOMPARE(BlackPixelsOffTheAxes(shown.ShownPlot()), 0);

    shown.ClickRun();
    shown.ClickClear();
    // The reference has not changed since Load, so clearing must bring back exactly the start-up
    // picture, with nothing left of the run.
    QCOMPARE(DifferingPixels(shown.ShownPlot(), axes.Image()), 0);
}

void WindowDrawingTest::runDrawsTheSeedGrid_data() { AddBuildRows(); }

void WindowDrawingTest::runDrawsTheSeedGrid() {
    QFETCH(QString, build);
    ShownForm shown(LayoutNamed(build));
    ReferencePlot grid(LayoutNamed(build));
    grid.Run();

    shown.ClickRun();
    const QImage shownPlot = shown.ShownPlot();
    // Two plots that both lack the curves would also compare equal, so first make sure that plenty
    // was drawn.
    QVERIFY(BlackPixelsOffTheAxes(shownPlot) > 1000);
    QCOMPARE(DifferingPixels(shownPlot, grid.Image()), 0);
    QCOMPARE(shown.Command1()->text(), QString::fromUtf8(kRunCaption.data()));
}

void WindowDrawingTest::busyCaptionIsPaintedWhileTheRunGoesOn() {
    ShownForm shown;
    // Installed before the click, or the paints during the run would be missed. Declared after the
    // form, it is destroyed first, while the button still exists.
    PaintedCaptions painted(shown.Command1());
    shown.ClickRun();
    // Painted before the click returned, that is before the event loop ran:
    // only an immediate repaint gets there.
    QVERIFY(painted.captions.contains(QString::fromUtf8(kBusyCaption.data())));
    QCOMPARE(shown.Command1()->text(), QString::fromUtf8(kRunCaption.data()));
}

void WindowDrawingTest::pressWithAnyButtonAndKeysSeedsThere_data() {
    // The enums travel as ints and are cast back for the press. QFETCH must name the same type as
    // the column.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier);
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier);
    QTest::newRow("left with Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    QTest::newRow("right with Ctrl") << int(Qt::RightButton) << int(Qt::ControlModifier);
    QTest::newRow("middle with Alt") << int(Qt::MiddleButton) << int(Qt::AltModifier);
    QTest::newRow("left with Ctrl, Shift and Alt")
        << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
}

void WindowDrawingTest::pressWithAnyButtonAndKeysSeedsThere() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    ShownForm shown;
    ReferencePlot expected(LargeLayout());
    expected.Load();
    const int column = 400, row = 150;
    // The reference press takes neither button nor keys, so all rows are held to one and the same
    // picture.
    expected.Press(column, row);

    shown.PressPlot(column, row, static_cast<Qt::MouseButton>(button), static_cast<Qt::KeyboardModifiers>(modifiers));
    const QImage shownPlot = shown.ShownPlot();
    // No field was edited since start-up, so the seed must be black exactly under the pointer,
    // with no tolerance.
    QVERIFY(qGray(shownPlot.pixel(column, row)) == 0);
    // A lone seed point would not reach this count; a trajectory must have been drawn from it.
    QVERIFY(BlackPixelsOffTheAxes(shownPlot) > 100);
    QCOMPARE(DifferingPixels(shownPlot, expected.Image()), 0);
}

void WindowDrawingTest::pressAfterEditingTheCentreIsReadInTheOldMapping_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("middle");
    QTest::newRow("1024, the middle of the plot") << "1024" << true;
    QTest::newRow("1024, up and right") << "1024" << false;
    QTest::newRow("800, the middle of the plot") << "800" << true;
    QTest::newRow("800, up and right") << "800" << false;
}

void WindowDrawingTest::pressAfterEditingTheCentreIsReadInTheOldMapping() {
    QFETCH(QString, build);
    QFETCH(bool, middle);
    const WindowLayout& layout = LayoutNamed(build);
    ShownForm shown(layout);
    const int side = ToPixels(layout.picture1.width);
    // Rows count downwards, so a quarter of the side is up. With a side of 533 the press falls at
    // (266, 266) or at (399, 133).
    const int column = middle ? side / 2 : side * 3 / 4;
    const int row = middle ? side / 2 : side / 4;

    ReferencePlot expected(layout);
    expected.Run();
    // The edit must come after the run, as in the window below. Made earlier, it would already
    // shape the run's picture, and no old mapping would be left to press in.
    expected.Sheet().SetText(FieldId::Text6, "2");
    expected.Press(column, row);

    shown.ClickRun();
    shown.Type(FieldId::Text6, QStringLiteral("2"));
    shown.PressPlot(column, row);
    const QImage shownPlot = shown.ShownPlot();

    // Scale 10: two units are a fifth of the plot. The old vertical axis
    // stays in the middle, the new one runs two units left of it.
    const int twoUnits = side / 5;
    // With a side of 533, twoUnits is 106, the old axis stands in column 266 and the new one in
    // column 159.
    QVERIFY(ColumnIsBlack(shownPlot, side / 2));
    // Three tenths of the side, not side / 2 - twoUnits, which rounds differently: for 533 that
    // would give 160 instead of 159.
    QVERIFY(ColumnIsBlack(shownPlot, (side * 3) / 10));
    // The seed is the point that was under the pointer, now drawn two units
    // left of where the pointer was.
    QVERIFY(BlackNear(shownPlot, column - twoUnits, row));
    QCOMPARE(DifferingPixels(shownPlot, expected.Image()), 0);
}

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file; without it
// the class's meta-object code would be missing when linking.
QTEST_MAIN(WindowDrawingTest)
#include "window_drawing_test.moc"
