// SPDX-License-Identifier: MIT
#include "window/failure_reporter.h"

#include <QMessageBox>

#include "window/captions.h"
#include "window/qt_text.h"

namespace cordalia {

// Wraps QMessageBox::warning, which blocks until the box is closed; the lambda captures nothing,
// so it can be copied freely.
FailureReporter MessageBoxReporter() {
    return [](QWidget& window, const QString& message) {
        QMessageBox::warning(&window, ToQString(kTitleCaption), message);
    };
}

}  // namespace cordalia
