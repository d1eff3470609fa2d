// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>
#include <windows.h>

#include "window/font_rule.h"

namespace cordalia {

// The font rule's candidate faces among the font families GDI has; the
// system's message font's face where none of them is there.
std::vector<std::string> GdiCandidateFaces();

// A face at a size given in points at 96 dpi, at the window's density: its
// pixel height is the size's pixels at 96 dpi, the layout's unit, scaled
// as the layout is. Character set 0 (ANSI), as the design names its fonts,
// for the captions; the window's own font takes whatever characters a
// field is given.
HFONT FontAt(const std::string& face, double points, bool bold, UINT dpi, bool anyCharacters);

// The pixel height of a font's characters at a size given in points at 96
// dpi, at a density.
int CharacterPixels(double points, UINT dpi);

// Captions measured with GDI on the window's controls as they are placed:
// a label's wrapped at blanks inside its box, a button's on one line in
// the room its frame and focus rectangle leave; only in a face that GDI
// gives at the size and weight asked for.
class GdiTextMeasure final : public TextMeasure {
public:
    GdiTextMeasure(UINT dpi, std::function<RECT(const std::string& control)> rectOf);
    ~GdiTextMeasure();
    GdiTextMeasure(const GdiTextMeasure&) = delete;
    GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

    bool Fits(const std::string& face, const CaptionFit& fit) const override;

private:
    UINT dpi_;
    std::function<RECT(const std::string& control)> rectOf_;
    HDC dc_;
};

// The room a push button leaves for its caption: its edge, and at the
// caption's ends the focus rectangle inside it as well.
RECT ButtonCaptionRoom(RECT button, UINT dpi);

}  // namespace cordalia
