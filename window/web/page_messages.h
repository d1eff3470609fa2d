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
// What changed in the plot, and the canvas's size in CSS pixels at the
// density it was made for.
void PostPlot(const PlotChange& change, double cssWidth, double cssHeight);

}  // namespace cordalia::web
