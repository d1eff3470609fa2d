// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "window/form1.h"
#include "window/front_end.h"
#include "window/web/plot_band.h"
#include "window/window_layout.h"

namespace cordalia::web {

// Form1 in the page's worker. The page cannot wait inside an event for a
// handler, so the handlers run here, off the page's thread: the page keeps
// drawing frames and shows each caption the moment it is sent, and queues
// the presses and clicks made meanwhile. Each event brings the fields'
// texts as they were when it was made, which is what the desktop builds'
// handlers read once the input before it has been handled.
class PageFrontEnd final : public FrontEnd {
public:
    // The window with the page's decimal mark and density at start-up.
    PageFrontEnd(const WindowLayout& layout, std::string decimalMark, double density);

    // What the page sends with each event, before it runs.
    void SetFieldText(std::size_t index, std::string text) { texts_.at(index) = std::move(text); }
    void SetDensity(double density) { density_ = density; }

    Form1& Window() { return form_; }
    // The time the handlers spent bringing the page's canvas up to date
    // since this was last asked: the page's benchmark tells the
    // handler's own time from the cost of showing its picture.
    double TakeShowingMs();

    std::string FieldText(FieldId field) const override { return texts_[FieldIndex(field)]; }
    std::string DecimalMark() const override { return decimalMark_; }
    void ShowRunCaption(std::string_view caption) override;
    // The page shows the box and holds every event that waits until it is
    // closed; the focus that follows is applied then.
    void ShowFailure(std::string_view message) override;
    void FocusField(FieldId field) override;
    void RepaintPlot() override;
    // The present canvas shown at the present density: after each handler,
    // and when the screen's density has changed.
    void ShowPicture();
    double PlotDensity() const override { return density_; }

private:
    std::array<std::string, kFieldCount> texts_;
    std::array<std::string, kFieldCount> fieldNames_;
    std::string runButton_;  // whose caption ShowRunCaption sets
    std::string decimalMark_;
    double density_;
    ShownPlot shown_;
    double showingMs_ = 0.0;
    Form1 form_;  // last: it asks for the density as it is made
};

}  // namespace cordalia::web
