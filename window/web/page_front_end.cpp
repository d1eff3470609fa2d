// SPDX-License-Identifier: MIT
#include "window/web/page_front_end.h"

#include <emscripten.h>

#include "window/controls.h"
#include "window/web/page_messages.h"

namespace cordalia::web {

// Passes what Form1 asks of its window on to the page, as messages addressed by control name and
// as plot updates. The constructor collects those names from the control table after form_ has
// been built, so a caption or focus sent during that construction would carry an empty name.
PageFrontEnd::PageFrontEnd(const WindowLayout& layout, std::string decimalMark, double density)
    : decimalMark_(std::move(decimalMark)), density_(density), form_(layout, *this, density) {
    // The page's elements are named as the table names the controls.
    for (const Control& control : ControlsOf(layout)) {
        if (control.field) fieldNames_[FieldIndex(*control.field)] = control.name;
        if (control.action == ControlAction::Command1Click) runButton_ = control.name;
    }
}

void PageFrontEnd::ShowRunCaption(std::string_view caption) { PostCaption(runButton_, caption); }

void PageFrontEnd::ShowFailure(std::string_view message) { PostFailure(message); }

void PageFrontEnd::FocusField(FieldId field) { PostFocus(fieldNames_[FieldIndex(field)]); }

void PageFrontEnd::RepaintPlot() {
    const double started = emscripten_get_now();
    ShowPicture();
    // Adds up, as one handler may repaint several times; a direct call of ShowPicture is not
    // counted.
    showingMs_ += emscripten_get_now() - started;
}

void PageFrontEnd::ShowPicture() {
    const PlotSurface& plot = form_.Picture1();
    // Square and picture are both worked out for the page's present density, which after
    // SetDensity can differ from the one the canvas was made for.
    ShowPlot(shown_.Update(plot.Canvas()), density_, plot.DeviceSize(density_), plot.PictureAt(density_));
}

double PageFrontEnd::TakeShowingMs() {
    const double ms = showingMs_;
    showingMs_ = 0.0;
    return ms;
}

}  // namespace cordalia::web
