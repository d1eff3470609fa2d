// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace cordalia {

// Tells the user why an action stopped. It is handed the window and the
// Spanish sentence, and returns when the user has read it.
using FailureReporter = std::function<void(QWidget& window, const QString& message)>;

// A modal warning box over the window, closed by its one button.
FailureReporter MessageBoxReporter();

// The box that reporter shows, not yet shown. The sentence quotes what the
// user typed, so it is always plain text: markup in a field is shown as the
// characters typed, never interpreted.
std::unique_ptr<QMessageBox> FailureBox(QWidget& window, const QString& message);

}  // namespace cordalia
