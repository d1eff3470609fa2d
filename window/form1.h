// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "dynamics/parameter_sheet.h"
#include "dynamics/trajectory_tracer.h"
#include "window/controls.h"
#include "window/front_end.h"
#include "window/plot_surface.h"
#include "window/window_layout.h"

namespace cordalia {

class Failure;

// The program's one window, whatever toolkit shows it: its plot, and the
// four events it handles. Each handler reads the fields once, runs its
// routine to the end, and either shows the new picture or says why it
// stopped.
class Form1 final : private RunButtonCaption {
public:
    // The layout's plot made for the density of the screen the window is on
    // when it is made (FrontEnd::PlotDensity from then on). The front end
    // calls Load once its controls exist, before the window is first shown.
    Form1(const WindowLayout& layout, FrontEnd& frontEnd, double density);

    PlotSurface& Picture1() { return picture1_; }
    const PlotSurface& Picture1() const { return picture1_; }

    // A press of a control, as its row in the table says (Control::action):
    // the handler it names, or nothing. The pressed pixel is read only by
    // Picture1MouseDown: the plot's device pixel under the pointer
    // (PlotSurface::PixelAt, PixelAtDevice).
    void Dispatch(ControlAction action, PlotPixel pressed = {});

    // The four events the window handles.
    void Load();
    void Command1Click();
    void Command2Click();
    // The pressed device pixel of the plot (PlotSurface::PixelAt).
    void Picture1MouseDown(PlotPixel pressed);

private:
    void SetCaption(std::string_view caption) override;

    ParameterSheet CurrentSheet() const;
    void RunHandler(const std::function<void(const Portrait&)>& routine);
    void ReportFailure(const Failure& failure);

    FrontEnd& frontEnd_;
    PlotSurface picture1_;
};

}  // namespace cordalia
