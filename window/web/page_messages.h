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
// What changed in the plot's canvas.
void PostPlot(const PlotChange& change);
// How the page shows the canvas on a screen of that density: the plot's
// square there in device pixels, and the canvas on it (PlotSurface).
void PostPicture(double density, PlotSize square, const PlotPicture& picture);

}  // namespace cordalia::web
