// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <optional>

class QPalette;

namespace cordalia {

// Relative luminance by WCAG 2: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// Contrast ratio by WCAG 2: from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast between any text of the window and what lies behind it.
inline constexpr double kLeastContrast = 3.0;

// A dark scheme shows light text on dark windows.
bool IsDarkScheme(const QPalette& scheme);

// What the window paints itself, under the desktop's colour scheme.
struct WindowColours {
    QColor background;
    QColor captions;
    // The credit line's text, when the scheme's own label colour would not
    // read against the background; otherwise it keeps the scheme's.
    std::optional<QColor> creditText;
};

// Under a light scheme the designed light grey, 0x00E0E0E0. Under a dark one
// the grey mirrored, 255 - 224 = 31: RGB(31, 31, 31), 0x001F1F1F, near what
// dark desktop themes give their windows, so the scheme's dark fields and
// buttons sit on a window of their kind. The captions stay red on both
// (3.0 : 1 on the light grey, 4.1 : 1 on the dark).
WindowColours ColoursUnder(const QPalette& scheme);

}  // namespace cordalia
