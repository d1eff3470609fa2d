// SPDX-License-Identifier: MIT
#include "window/font_rule.h"

#include <algorithm>

#include "dynamics/trajectory_tracer.h"

namespace cordalia {
namespace {

// "MS Sans Serif", its TrueType successor, then faces with the same widths
// as the usual Windows interface faces, then the narrow ones that fit long
// captions into the boxes drawn for the bitmap original.
constexpr std::string_view kPreferredFaces[] = {
    "MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",        "Arial",        "Arimo",
    "Helvetica",     "Nimbus Sans",          "Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow",
};

}  // namespace

// Filters the preference table without reordering it: if only Arial and Liberation Sans are
// present, the result is Liberation Sans, then Arial.
std::vector<std::string> CandidateFaces(const std::function<bool(std::string_view face)>& present,
                                        const std::string& systemFace) {
    std::vector<std::string> faces;
    for (const std::string_view face : kPreferredFaces) {
        if (present(face)) faces.emplace_back(face);
    }
    // Keeps the list from being empty, which FirstFittingFace relies on.
    if (faces.empty()) faces.push_back(systemFace);
    return faces;
}

std::string FirstFittingFace(const std::vector<std::string>& faces,
                             const std::function<bool(const std::string& face)>& fits) {
    for (const std::string& face : faces) {
        if (fits(face)) return face;
    }
    // The list must hold at least one face, since back() on an empty vector is undefined.
    return faces.back();
}

std::vector<CaptionFit> CaptionsIn(FontRole role, const std::vector<Control>& controls) {
    std::vector<CaptionFit> fits;
    for (const Control& control : controls) {
        if (control.font != role || control.kind == ControlKind::Field || control.kind == ControlKind::Plot) continue;
        const bool oneLine = control.kind == ControlKind::Button;
        fits.push_back({control.name, control.text, control.points, control.bold, oneLine});
        // Command1 gives two entries, its usual caption and the busy one, so a face must hold
        // both.
        if (control.name == "Command1")
            fits.push_back({control.name, kBusyCaption, control.points, control.bold, true});
    }
    return fits;
}

const std::string& WindowFaces::For(FontRole role) const {
    switch (role) {
    case FontRole::Caption: return caption;
    case FontRole::Title: return title;
    case FontRole::RunButton: return runButton;
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case FontRole::Window: break;
    }
    return window;
}

WindowFaces ChooseFaces(const std::vector<Control>& controls, const std::vector<std::string>& candidates,
                        const TextMeasure& measure) {
    const auto faceFor = [&](FontRole role) {
        const std::vector<CaptionFit> captions = CaptionsIn(role, controls);
        return FirstFittingFace(candidates, [&](const std::string& face) {
            // One caption that does not fit rejects the face for the whole role; a role without
            // captions takes the first candidate.
            return std::all_of(captions.begin(), captions.end(),
                               [&](const CaptionFit& fit) { return measure.Fits(face, fit); });
        });
    };
    // The order must match WindowFaces' members: all four are strings, so a swap would still
    // compile.
    return {faceFor(FontRole::Window), faceFor(FontRole::Caption), faceFor(FontRole::Title),
            faceFor(FontRole::RunButton)};
}

}  // namespace cordalia
