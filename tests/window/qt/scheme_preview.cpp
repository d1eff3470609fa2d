// SPDX-License-Identifier: MIT
// The window of one program under a chosen colour scheme, to look at:
//   scheme_preview <1024|800> <default|dark>
#include <QApplication>

#include "tests/window/qt/support/colour_schemes.h"
#include "tests/window/qt/support/shown_form.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    cordalia::testing::UseScheme(arguments.value(2, QStringLiteral("default")));
    cordalia::Form1Window form(cordalia::testing::LayoutNamed(arguments.value(1, QStringLiteral("1024"))));
    form.ShowInStartState();
    return QApplication::exec();
}
