// SPDX-License-Identifier: MIT
// Where the window and its controls stand once shown, in both programs.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <map>

#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/shown_form.h"
#include "window/captions.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

using Geometries = std::map<QString, QRect>;

// Maps each direct child's name to its place, so that == compares the whole arrangement at once.
// Direct children only, because their geometry is in the form's own coordinates. Names must be
// unique, as a second child of the same name would overwrite the first.
Geometries ControlGeometries(const Form1Window& form) {
    Geometries out;
    for (const QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        out[child->objectName()] = child->geometry();
    }
    return out;
}

// Where the outer window stands when the frame it was designed around
// (3 pixels at the sides and bottom, 29 at the top) is centred on the screen.
QPoint DesignedCentredTopLeft(const QWidget& window, QSize client) {
    // The large client of 994 x 645 becomes 1000 x 677, more than 800 x 600 both ways, so both
    // offsets are cut to 0. The compact one, 794 x 554, becomes 800 x 586 and is offset by (0, 7).
    const QSize outer = client + QSize(3 + 3, 29 + 3);
    const QRect screen = window.screen()->availableGeometry();
    // The offscreen screen is 800 x 600: the large window is wider, and its
    // title bar stays on the screen instead of being centred off it.
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}

bool IsLabel(const QWidget* widget) { return qobject_cast<const QLabel*>(widget) != nullptr; }

}  // namespace

class WindowGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void shownAsDesigned_data();
    void shownAsDesigned();
    // The three tests that need only the build share one set of rows.
    void onlyTheDesignedOverhangLeavesTheClientArea_data() { buildRows(); }
    void onlyTheDesignedOverhangLeavesTheClientArea();
    void fieldsButtonsAndPlotNeverOverlap_data() { buildRows(); }
    void fieldsButtonsAndPlotNeverOverlap();
    void controlsLieAboveTheLabelsTheyOverlap_data() { buildRows(); }
    void controlsLieAboveTheLabelsTheyOverlap();
    void compactWindowIsRestoredCentredAtItsDesignedSize();
    void windowHasAFixedBorderAndOnlyACloseBox();

private:
    // Kept out of the slots section, since Qt Test would otherwise run it as a test.
    static void buildRows() { AddBuildRows(); }
};

// The figures are pixels, written out here and not read from the layout, so a changed layout fails
// the test instead of moving the expectation along with it.
void WindowGeometryTest::shownAsDesigned_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("picture1");
    QTest::addColumn<QRect>("command1");
    QTest::addColumn<QRect>("text25");
    QTest::addColumn<QRect>("limitLabel");  // Label1(10)
    QTest::newRow("1024") << "1024" << false << QSize(994, 645) << QRect(40, 64, 533, 533) << QRect(688, 512, 209, 57)
                          << QRect(776, 336, 33, 19) << QRect(824, 88, 97, 41);
    QTest::newRow("800") << "800" << true << QSize(794, 554) << QRect(16, 64, 437, 437) << QRect(536, 472, 185, 57)
                         << QRect(624, 320, 33, 19) << QRect(632, 64, 97, 41);
}

void WindowGeometryTest::shownAsDesigned() {
    QFETCH(QString, build);
    QFETCH(bool, maximised);
    QFETCH(QSize, client);
    QFETCH(QRect, picture1);
    QFETCH(QRect, command1);
    QFETCH(QRect, text25);
    QFETCH(QRect, limitLabel);

    const WindowLayout& layout = LayoutNamed(build);
    // This form is never shown: it records where the controls stand before showing or maximising
    // could move them. The empty function takes the failure reports, and nothing here causes one.
    Form1Window hidden(layout, [](QWidget&, const QString&) {});
    const Geometries beforeShow = ControlGeometries(hidden);

    ShownForm shown(layout);
    Form1Window& form = shown.Form();
    QCOMPARE(form.isMaximized(), maximised);
    if (maximised) {
        // The size of a maximised window is set by the screen, so only a lower bound can be asked
        // for: the designed client area must fit in.
        QVERIFY(form.width() >= client.width() && form.height() >= client.height());
    } else {
        QCOMPARE(form.size(), client);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), client);
        QCOMPARE(form.maximumSize(), client);
        QCOMPARE(form.frameGeometry().topLeft(), DesignedCentredTopLeft(form, client));
    }

    QCOMPARE(shown.Picture1()->geometry(), picture1);
    // The canvas must have the widget's size, so that a press at a widget position and a pixel of
    // the plot mean the same point.
    QCOMPARE(shown.Picture1()->Canvas().Width(), picture1.width());
    QCOMPARE(shown.Picture1()->Canvas().Height(), picture1.height());
    QCOMPARE(shown.ShownPlot().size(), picture1.size());
    QCOMPARE(shown.Command1()->geometry(), command1);
    QCOMPARE(shown.Text(FieldId::Text25)->geometry(), text25);
    QCOMPARE(shown.Label1(10)->geometry(), limitLabel);

    // Neither showing nor maximising moves or resizes a control.
    QCOMPARE(ControlGeometries(form), beforeShow);
}

void WindowGeometryTest::onlyTheDesignedOverhangLeavesTheClientArea() {
    QFETCH(QString, build);
    const WindowLayout& layout = LayoutNamed(build);
    Form1Window form(layout, [](QWidget&, const QString&) {});
    // Built from a corner and a size, so right() is the last column inside: 793 for a width of
    // 794.
    const QRect client(QPoint(0, 0), QSize(ToPixels(layout.client.width), ToPixels(layout.client.height)));
    // The two "Y^2 +" labels of the compact window reach 7 pixels beyond its
    // right edge, as it was designed; nothing else may.
    const QStringList overhanging =
        build == QLatin1String("800") ? QStringList{"Label1(16)", "Label1(20)"} : QStringList{};
    for (const QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        QVERIFY2(!r.isEmpty(), qPrintable(child->objectName()));
        if (overhanging.contains(child->objectName())) {
            // Both right edges are inclusive, so the difference is the number of columns outside:
            // with 793 for the client, the label must end at 800. The equality also fails if the
            // overhang shrinks.
            QCOMPARE(r.right() - client.right(), 7);
        } else {
            QVERIFY2(client.contains(r), qPrintable(child->objectName()));
        }
    }
}

void WindowGeometryTest::fieldsButtonsAndPlotNeverOverlap() {
    QFETCH(QString, build);
    Form1Window form(LayoutNamed(build), [](QWidget&, const QString&) {});
    const QList<QWidget*> children = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* a : children) {
        // Labels are left out on both sides, because some reach under a field by design; the next
        // test deals with those.
        if (IsLabel(a)) continue;
        for (const QWidget* b : children) {
            if (a == b || IsLabel(b)) continue;
            // Rectangles intersect only if they share a pixel, so controls that merely touch are
            // accepted.
            QVERIFY2(!a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

void WindowGeometryTest::controlsLieAboveTheLabelsTheyOverlap() {
    QFETCH(QString, build);
    // childAt finds visible children, hence a shown form here, where the two tests before this one
    // make do with an unshown one.
    ShownForm shown(LayoutNamed(build));
    const QList<QWidget*> children = shown.Form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int overlaps = 0;
    for (const QWidget* label : children) {
        if (!IsLabel(label)) continue;
        for (QWidget* control : children) {
            if (IsLabel(control)) continue;
            const QRect common = label->geometry().intersected(control->geometry());
            // Pairs that share no pixel have no stacking order to check.
            if (common.isEmpty()) continue;
            ++overlaps;
            // childAt gives the topmost child at a point, so in the middle of the shared area it
            // must be the control. A label on top would hide part of the control there.
            QCOMPARE(shown.Form().childAt(common.center()), control);
        }
    }
    // The row heads reach under the first field of their row.
    QVERIFY(overlaps >= 2);
}

void WindowGeometryTest::compactWindowIsRestoredCentredAtItsDesignedSize() {
    ShownForm shown(CompactLayout());
    Form1Window& form = shown.Form();
    // Taken while the window is still maximised, to show below that restoring moves no control.
    const Geometries maximised = ControlGeometries(form);
    form.showNormal();
    const QSize designed(794, 554);
    // The window system may carry out the change of state after showNormal has returned, so the
    // size is polled, not read once.
    QTRY_COMPARE(form.size(), designed);
    // Polled as well, since the limit need not be in place at the moment the size arrives. The
    // checks after it rely on both having settled.
    QTRY_COMPARE(form.maximumSize(), designed);
    QCOMPARE(form.minimumSize(), designed);
    QCOMPARE(ControlGeometries(form), maximised);
    QCOMPARE(form.frameGeometry().topLeft(), DesignedCentredTopLeft(form, designed));
}

void WindowGeometryTest::windowHasAFixedBorderAndOnlyACloseBox() {
    ShownForm shown;
    const Qt::WindowFlags flags = shown.Form().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Hints that must be absent are checked too, as a window can carry these buttons beside the
    // close box.
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(shown.Form().windowTitle(), QStringLiteral("Cordalia de Fase!! (amateur)"));
    QCOMPARE(shown.Form().objectName(), QStringLiteral("Form1"));
    QCOMPARE(shown.Form().palette().color(QPalette::Window), QColor(224, 224, 224));
    // What the user sees of the background: a corner the controls leave free.
    const QImage window = shown.Form().grab().toImage();
    // The palette only says which colour is meant; this pixel shows that it was painted. For an
    // image of 994 x 645 it is the one at (992, 643).
    QCOMPARE(window.pixelColor(window.width() - 2, window.height() - 2), QColor(224, 224, 224));
}

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
