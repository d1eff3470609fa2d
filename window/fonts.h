// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace cordalia {

// The window was drawn for "MS Sans Serif". Where the system lacks it, the
// sans-serif faces present on the system, nearest first and narrow ones
// last; never empty.
QStringList CandidateFaces();

// A face at a size given in points at 96 dpi. The font gets the matching
// pixel size, the unit the layout is in, so a caption fills its box alike
// whatever density the screen reports.
QFont FontAt(const QString& face, double points, bool bold);

// The first candidate face for which fits holds; the narrowest candidate
// when none does, as a cut-off caption is still better than a missing one.
QString FirstFittingFace(const std::function<bool(const QString& face)>& fits);

// Whether the caption, word-wrapped at blanks as a label wraps it, lies
// wholly inside a box of that size.
bool WrapsInside(const QFont& font, const QString& caption, QSize box);

// Whether the caption stays on one line inside the given width and height.
bool FitsOnOneLine(const QFont& font, const QString& caption, QSize space);

// The size of the window's own font, for fields, "Borrar Todo" and the
// credit line: the size the design's default face had.
inline constexpr double kWindowFontPoints = 8.25;

}  // namespace cordalia
