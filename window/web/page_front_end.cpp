// SPDX-License-Identifier: MIT
#include "window/web/page_front_end.h"

#include "dynamics/parameter_fields.h"
#include "window/web/page_messages.h"

namespace cordalia::web {

PageFrontEnd::PageFrontEnd(const WindowLayout& layout, std::string decimalMark, double density)
    : decimalMark_(std::move(decimalMark)),
      density_(density),
      form_(layout, *this) {}

void PageFrontEnd::ShowRunCaption(std::string_view caption) { PostCaption("Command1", caption); }

void PageFrontEnd::ShowFailure(std::string_view message) { PostFailure(message); }

void PageFrontEnd::FocusField(FieldId field) { PostFocus(InfoOf(field).name); }

void PageFrontEnd::RepaintPlot() {
    const PlotSurface& plot = form_.Picture1();
    const PlotBand band = shown_.Update(plot.Canvas());
    if (band.rows == 0) return;
    // Shown one canvas pixel to one device pixel at the density the canvas
    // was made for; at another (a zoom, another screen) the browser scales
    // it until the next clear makes a canvas of that density.
    PostPlot(band, band.width / plot.Density(), band.height / plot.Density());
}

}  // namespace cordalia::web
