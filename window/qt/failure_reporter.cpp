// SPDX-License-Identifier: MIT
#include "window/qt/failure_reporter.h"

#include <QMessageBox>

#include "window/captions.h"
#include "window/qt/qt_text.h"

namespace cordalia {

std::unique_ptr<QMessageBox> FailureBox(QWidget& window, const QString& message) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, ToQString(kTitleCaption), QString(), QMessageBox::Ok,
                                             &window);
    // The format first: a box given its text while it still guesses the
    // format would already have read it as markup, loading any image the
    // text names.
    box->setTextFormat(Qt::PlainText);
    box->setText(message);
    return box;
}

FailureReporter MessageBoxReporter() {
    return [](QWidget& window, const QString& message) { FailureBox(window, message)->exec(); };
}

}  // namespace cordalia
