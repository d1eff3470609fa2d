// SPDX-License-Identifier: MIT
#include "window/colour_scheme.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace cordalia {
namespace {

const QColor kLightBackground(224, 224, 224);
const QColor kDarkBackground(31, 31, 31);
const QColor kCaptionRed(255, 0, 0);

double Linear(int channel) {
    // The sRGB transfer curve; WCAG 2's threshold of 0.03928 and sRGB's
    // 0.04045 part no 8-bit value.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkScheme(const QPalette& scheme) {
    return RelativeLuminance(scheme.color(QPalette::Window)) < RelativeLuminance(scheme.color(QPalette::WindowText));
}

WindowColours ColoursUnder(const QPalette& scheme) {
    WindowColours colours{IsDarkScheme(scheme) ? kDarkBackground : kLightBackground, kCaptionRed, {}};
    const auto reads = [&](QPalette::ColorGroup group) {
        return ContrastRatio(scheme.color(group, QPalette::WindowText), colours.background) >= kLeastContrast;
    };
    // A label of a window in the background shows the inactive colours.
    if (!reads(QPalette::Active) || !reads(QPalette::Inactive)) {
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        const bool blackReadsBetter =
            ContrastRatio(black, colours.background) > ContrastRatio(white, colours.background);
        colours.creditText = blackReadsBetter ? black : white;
    }
    return colours;
}

}  // namespace cordalia
