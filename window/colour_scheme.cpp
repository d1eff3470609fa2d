// SPDX-License-Identifier: MIT
#include "window/colour_scheme.h"

#include <algorithm>
#include <cmath>

namespace cordalia {
namespace {

double Linear(int channel) {
    // The sRGB transfer curve; WCAG 2's threshold of 0.03928 and sRGB's
    // 0.04045 part no 8-bit value.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkScheme(const Scheme& scheme) { return RelativeLuminance(scheme.window) < RelativeLuminance(scheme.text); }

WindowColours ColoursUnder(const Scheme& scheme) {
    WindowColours colours{IsDarkScheme(scheme) ? kDarkBackground : kLightBackground, kCaptionRed, {}};
    const auto reads = [&](Rgb text) { return ContrastRatio(text, colours.background) >= kLeastContrast; };
    // A label of a window in the background shows the inactive colours.
    if (!reads(scheme.text) || !reads(scheme.inactiveText)) {
        const bool blackReadsBetter =
            ContrastRatio(kBlack, colours.background) > ContrastRatio(kWhite, colours.background);
        colours.creditText = blackReadsBetter ? kBlack : kWhite;
    }
    return colours;
}

}  // namespace cordalia
