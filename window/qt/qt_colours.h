// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include "window/colour_scheme.h"

namespace cordalia {

// Carries colours between Qt's QColor and the plain Rgb that the scheme and contrast rules take;
// toRgb() comes first because a QColor may be held in another model, such as HSV.
inline Rgb ToRgb(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

inline QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// The desktop's scheme as Qt's palette gives it.
inline Scheme SchemeOf(const QPalette& palette) {
    // Naming the groups keeps the result independent of the palette's current one.
    return {ToRgb(palette.color(QPalette::Active, QPalette::Window)),
            ToRgb(palette.color(QPalette::Active, QPalette::WindowText)),
            ToRgb(palette.color(QPalette::Inactive, QPalette::WindowText))};
}

inline double ContrastRatio(const QColor& a, const QColor& b) { return ContrastRatio(ToRgb(a), ToRgb(b)); }

}  // namespace cordalia
