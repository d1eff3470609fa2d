// SPDX-License-Identifier: MIT
// The keyboard: the focus cycle, and keys in a field that must run nothing.
#include <QApplication>
#include <QTest>

#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// The expected order, by object name: the plot, the run button, Text1 to Text9, Command2, then
// Text10 to Text25, 28 stops in all. Both walks index into it, so a control added to the cycle has
// to be entered here at its place.
QStringList FocusCycle() {
    QStringList cycle{"Picture1", "Command1"};
    for (int i = 1; i <= 9; ++i) cycle << QStringLiteral("Text%1").arg(i);
    cycle << "Command2";
    for (int i = 10; i <= 25; ++i) cycle << QStringLiteral("Text%1").arg(i);
    return cycle;
}

QString FocusedName() {
    const QWidget* focused = QApplication::focusWidget();
    // A name even when nothing has the focus, so that a lost focus shows up as a readable
    // mismatch, not as a null pointer.
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

}  // namespace

class WindowFocusTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnThePlot();
    void tabWalksTheCycleAndComesBack();
    void backtabWalksItBackwards();
    void enterAndEscapeInAFieldRunNothing_data();
    void enterAndEscapeInAFieldRunNothing();
};

void WindowFocusTest::startsOnThePlot() {
    ShownForm shown;
    // Both walks below count from this stop, entry 0 of the cycle.
    QCOMPARE(FocusedName(), QStringLiteral("Picture1"));
}

void WindowFocusTest::tabWalksTheCycleAndComesBack() {
    ShownForm shown;
    const QStringList cycle = FocusCycle();
    // The remainder closes the circle: the 28th Tab leaves Text25 and must land on entry 28 % 28 =
    // 0, the plot.
    for (int step = 1; step <= cycle.size(); ++step) {
        // Read before the key is sent, since the focus has moved on by the time the message is
        // built.
        const QString from = FocusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(FocusedName() == cycle[step % cycle.size()],
                 qPrintable("Tab from " + from + " went to " + FocusedName()));
    }
}

void WindowFocusTest::backtabWalksItBackwards() {
    ShownForm shown;
    const QStringList cycle = FocusCycle();
    // The first step back from the plot must reach the last entry, index 27, and the 28th returns
    // to index 0.
    for (int step = cycle.size() - 1; step >= 0; --step) {
        const QString from = FocusedName();
        // Qt reports Shift+Tab as a key of its own, with Shift still held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(FocusedName() == cycle[step], qPrintable("Shift+Tab from " + from + " went to " + FocusedName()));
    }
}

void WindowFocusTest::enterAndEscapeInAFieldRunNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void WindowFocusTest::enterAndEscapeInAFieldRunNothing() {
    QFETCH(int, key);
    ShownForm shown;
    ReferencePlot startUp(LargeLayout());
    startUp.Load();
    // A new centre would move the vertical axis if anything redrew the plot.
    shown.Type(FieldId::Text6, QStringLiteral("2"));
    QTest::keyClick(shown.Text(FieldId::Text6), static_cast<Qt::Key>(key));

    QCOMPARE(DifferingPixels(shown.ShownPlot(), startUp.Image()), 0);
    // Escape closes an ordinary dialog; here the window must stay open.
    QVERIFY(shown.Form().isVisible());
    QCOMPARE(shown.Text(FieldId::Text6)->text(), QStringLiteral("2"));
    QCOMPARE(FocusedName(), QStringLiteral("Text6"));
    // A run started by the key and then failed would leave a report.
    QVERIFY(shown.Reports().isEmpty());
}

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
