// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QPoint>

#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

namespace cordalia::testing {

// The three actions a user takes after start-up: "Listo!", "Borrar Todo" and
// a press on the plot at a given point.
enum class Action { Run, Clear, Press };

const char* NameOf(Action action);

// The action in the window, and as the core draws it on the reference plot.
void Act(const ShownForm& shown, Action action, QPoint pressed);
void Act(ReferencePlot& plot, Action action, QPoint pressed);
// Both, one after the other.
void Act(const ShownForm& shown, ReferencePlot& expected, Action action, QPoint pressed);

// The column "build" with one row per program, "1024" and "800", the names
// LayoutNamed takes.
void AddBuildRows();

}  // namespace cordalia::testing

Q_DECLARE_METATYPE(cordalia::testing::Action)
