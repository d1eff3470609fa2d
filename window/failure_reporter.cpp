// SPDX-License-Identifier: MIT
#include "window/failure_reporter.h"

#include <QMessageBox>

namespace cordalia {

FailureReporter MessageBoxReporter() {
    return [](QWidget& window, const QString& message) {
        QMessageBox::warning(&window, QString::fromLatin1(kFailureBoxTitle), message);
    };
}

}  // namespace cordalia
