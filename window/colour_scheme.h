// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace cordalia {

// A colour as the window system's toolkits all can take it.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The window system's 0x00BBGGRR form, in which the window's colours were
// first written down.
constexpr std::uint32_t ToColourRef(Rgb c) {
    return static_cast<std::uint32_t>(c.red) | static_cast<std::uint32_t>(c.green) << 8 |
           static_cast<std::uint32_t>(c.blue) << 16;
}

inline constexpr Rgb kLightBackground{224, 224, 224};  // 0x00E0E0E0
inline constexpr Rgb kDarkBackground{31, 31, 31};      // 0x001F1F1F
inline constexpr Rgb kCaptionRed{255, 0, 0};           // 0x000000FF
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Relative luminance by WCAG 2: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// Contrast ratio by WCAG 2: from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);

// The least contrast between any text of the window and what lies behind it.
inline constexpr double kLeastContrast = 3.0;

// The desktop's colour scheme, as far as the window's own colours depend on
// it: its window colour and its label text, in an active window and in one
// in the background.
struct Scheme {
    Rgb window;
    Rgb text;
    Rgb inactiveText;
};

// A dark scheme shows light text on dark windows.
bool IsDarkScheme(const Scheme& scheme);

// What the window paints itself, under the desktop's colour scheme.
struct WindowColours {
    Rgb background;
    Rgb captions;
    // The credit line's text, when the scheme's own label colour would not
    // read against the background; otherwise it keeps the scheme's.
    std::optional<Rgb> creditText;
};

// Under a light scheme the designed light grey, 0x00E0E0E0. Under a dark one
// the grey mirrored, 255 - 224 = 31: RGB(31, 31, 31), 0x001F1F1F, near what
// dark desktop themes give their windows, so the scheme's dark fields and
// buttons sit on a window of their kind. The captions stay red on both
// (3.0 : 1 on the light grey, 4.1 : 1 on the dark).
WindowColours ColoursUnder(const Scheme& scheme);

}  // namespace cordalia
