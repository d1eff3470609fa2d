// SPDX-License-Identifier: MIT
#include "window/run_program.h"

#include <QApplication>
#include <QString>

#include <memory>

#include "identity/program_identity.h"
#include "window/qt/display_check.h"
#include "window/qt/form1_window.h"
#include "window/qt/qt_spanish.h"
#include "window/qt/qt_text.h"

namespace cordalia {

// What both programs do; they differ only in their name and their layout.
int RunProgram(int argc, char** argv, const char* programName, const WindowLayout& layout) {
    // Before the application object: without a display Qt would abort in it.
    DisplayPlan display = PrepareDisplay(argc, argv, programName);
    if (!display.canStart) return 1;
    QApplication application(argc, argv);
    display.probeConnections.clear();         // Qt holds its own now
    if (!CheckScreen(programName)) return 1;  // before the window asks for a screen
    QCoreApplication::setApplicationName(QString::fromLatin1(programName));
    QCoreApplication::setApplicationVersion(ToQString(kVersionText));
    // Matches the installed desktop entry, so the desktop shows its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programName));
    const std::unique_ptr<QTranslator> spanish = InstallQtSpanish(application);
    Form1Window form(layout);
    form.ShowInStartState();
    return QApplication::exec();
}

}  // namespace cordalia
