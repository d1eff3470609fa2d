// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "dynamics/field_id.h"

namespace cordalia {

// What Form1 asks of the toolkit that shows it. A front end makes the
// controls from the window's table (window/controls.h), keeps them where
// the layout puts them, hands every press to Form1::Dispatch with the
// control's action, and answers these.
//
// A handler runs to its end before the next one starts: presses and clicks
// made while one runs are handled after it, each in turn, in the order they
// were made. A toolkit with a nested event loop keeps the two blocking
// promises below for free. A front end without one (a browser page) keeps
// them by running the handlers where they may block, in a Worker that
// waits for the page to have painted the caption or closed the box, or by
// handing control back to the page at these two calls and resuming the
// handler from there; either way it queues the input that arrives meanwhile.
class FrontEnd {
public:
    // The field's current text, as typed, in UTF-8.
    virtual std::string FieldText(FieldId field) const = 0;
    // The decimal separator of the user's regional settings, in UTF-8.
    virtual std::string DecimalMark() const = 0;
    // The run button's new caption, on the screen before this returns: a
    // handler keeps the event loop waiting until it ends.
    virtual void ShowRunCaption(std::string_view caption) = 0;
    // The failure box over the window, with the Spanish sentence as plain
    // text; returns when the user has closed it.
    virtual void ShowFailure(std::string_view message) = 0;
    // The keyboard focus to the field, with its whole text selected.
    virtual void FocusField(FieldId field) = 0;
    // The plot shown again from Picture1's canvas.
    virtual void RepaintPlot() = 0;
    // The device pixel ratio of the screen the plot is on now.
    virtual double PlotDensity() const = 0;

protected:
    ~FrontEnd() = default;
};

}  // namespace cordalia
