// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "window/controls.h"

namespace cordalia {

// The window was drawn for "MS Sans Serif". Where the system lacks it, the
// sans-serif faces present on the system, nearest first and narrow ones
// last; the system's own interface face when none is. Never empty.
std::vector<std::string> CandidateFaces(const std::function<bool(std::string_view face)>& present,
                                        const std::string& systemFace);

// The first face for which fits holds; the last, narrowest, when none does,
// as a cut-off caption is still better than a missing one.
std::string FirstFittingFace(const std::vector<std::string>& faces,
                             const std::function<bool(const std::string& face)>& fits);

// One caption that must fit its control: a label's wrapped at blanks inside
// its box, a button's on one line inside the room its style leaves.
struct CaptionFit {
    std::string control;  // the control's name
    std::string_view caption;
    double points;
    bool bold;
    bool oneLine;
};

// Every caption shown in a font of that role, on the controls given. The
// run button's busy caption is far longer than "Listo!" and must fit too.
std::vector<CaptionFit> CaptionsIn(FontRole role, const std::vector<Control>& controls);

// How a toolkit measures a caption in a face.
class TextMeasure {
public:
    virtual bool Fits(const std::string& face, const CaptionFit& fit) const = 0;

protected:
    ~TextMeasure() = default;
};

// One face per role: the first candidate in which every caption of that
// role fits its control as the window was drawn.
struct WindowFaces {
    std::string window, caption, title, runButton;
    const std::string& For(FontRole role) const;
};
WindowFaces ChooseFaces(const std::vector<Control>& controls, const std::vector<std::string>& candidates,
                        const TextMeasure& measure);

}  // namespace cordalia
