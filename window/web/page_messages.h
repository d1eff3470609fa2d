// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "window/web/plot_band.h"

namespace cordalia::web {

// What the program, running in the page's worker, tells the page
// (site/page.js): each is one message, handled by the page in the order
// sent, while the worker goes on.
void PostCaption(std::string_view control, std::string_view caption);
void PostFailure(std::string_view message);
void PostFocus(std::string_view field);
// The plot's canvas as the change has it, shown on a screen of that
// density: the plot's square there in device pixels, and the canvas on it
// (PlotSurface). The worker draws it (site/plot_drawing.js) on the page's
// canvas, handed over to it, before it goes on: no pixel crosses between
// threads, and the page hears only the square's size.
void ShowPlot(const PlotChange& change, double density, PlotSize square, const PlotPicture& picture);

}  // namespace cordalia::web
