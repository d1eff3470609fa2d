// SPDX-License-Identifier: MIT
#include "tests/window/qt/support/actions.h"

#include <QTest>

namespace cordalia::testing {

// Plays one user action on the shown form, on the reference plot, or on both in turn, so that a
// test can compare the two pictures afterwards. The point counts for a press alone; a run or a
// clear ignores it. A value outside the enumeration gives an empty name and does nothing.
const char* NameOf(Action action) {
    switch (action) {
    case Action::Run: return "Listo!";
    case Action::Clear: return "Borrar Todo";
    case Action::Press: return "press";
    }
    return "";
}

void Act(const ShownForm& shown, Action action, QPoint pressed) {
    switch (action) {
    case Action::Run: shown.ClickRun(); break;
    case Action::Clear: shown.ClickClear(); break;
    case Action::Press: shown.PressPlot(pressed.x(), pressed.y()); break;
    }
}

void Act(ReferencePlot& plot, Action action, QPoint pressed) {
    switch (action) {
    case Action::Run: plot.Run(); break;
    case Action::Clear: plot.Clear(); break;
    case Action::Press: plot.Press(pressed.x(), pressed.y()); break;
    }
}

void Act(const ShownForm& shown, ReferencePlot& expected, Action action, QPoint pressed) {
    Act(shown, action, pressed);
    Act(expected, action, pressed);
}

void AddBuildRows() {
    QTest::addColumn<QString>("build");
    // The row's name is also its value, so a failing row shows which layout it used.
    for (const char* build : {"1024", "800"}) QTest::newRow(build) << QString::fromLatin1(build);
}

}  // namespace cordalia::testing
