// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

namespace cordalia {

// The sans-serif faces present, nearest to the design's first
// (CandidateFaces), as Qt's font database lists them.
std::vector<std::string> QtCandidateFaces();

// A face at a size given in points at 96 dpi. The font gets the matching
// pixel size, the unit the layout is in, so a caption fills its box alike
// whatever density the screen reports.
QFont FontAt(const std::string& face, double points, bool bold);

// Whether the caption, word-wrapped at blanks as a label wraps it, lies
// wholly inside a box of that size.
bool WrapsInside(const QFont& font, const QString& caption, QSize box);

// Whether the caption stays on one line inside the given width and height.
bool FitsOnOneLine(const QFont& font, const QString& caption, QSize space);

}  // namespace cordalia
