// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace cordalia {

// Tells the user why an action stopped. It is handed the window and the
// Spanish sentence, and returns when the user has read it.
using FailureReporter = std::function<void(QWidget& window, const QString& message)>;

// A modal warning box over the window, closed by its one button.
FailureReporter MessageBoxReporter();

}  // namespace cordalia
