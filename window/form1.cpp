// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include <optional>

#include "dynamics/failure.h"
#include "plot/seeding.h"
#include "plot/viewport.h"

namespace cordalia {

Form1::Form1(const WindowLayout& layout, FrontEnd& frontEnd, double density)
    : frontEnd_(frontEnd), picture1_(ToPixels(layout.picture1.width), ToPixels(layout.picture1.height), density) {}

void Form1::Dispatch(ControlAction action, PlotPixel pressed) {
    switch (action) {
    case ControlAction::None: return;
    case ControlAction::Command1Click: Command1Click(); return;
    case ControlAction::Command2Click: Command2Click(); return;
    case ControlAction::Picture1MouseDown: Picture1MouseDown(pressed); return;
    }
}

void Form1::SetCaption(std::string_view caption) { frontEnd_.ShowRunCaption(caption); }

ParameterSheet Form1::CurrentSheet() const {
    ParameterSheet sheet(frontEnd_.DecimalMark());
    for (std::size_t i = 0; i < kFieldCount; ++i) sheet.SetText(FieldAt(i), frontEnd_.FieldText(FieldAt(i)));
    return sheet;
}

void Form1::RunHandler(const std::function<void(const Portrait&)>& routine) {
    // Fields cannot change while a handler runs: one reading serves it all.
    const ParameterSheet sheet = CurrentSheet();
    const Portrait portrait{sheet, picture1_.Canvas(), *this};
    try {
        routine(portrait);
    } catch (const Failure& failure) {
        ReportFailure(failure);
        return;
    }
    frontEnd_.RepaintPlot();
}

void Form1::ReportFailure(const Failure& failure) {
    // What was drawn before the failure stays, and is shown behind the
    // message; the tracer has already put the run caption back.
    frontEnd_.RepaintPlot();
    frontEnd_.ShowFailure(FailureMessage(failure));
    if (const std::optional<FieldId> field = failure.Field()) frontEnd_.FocusField(*field);
}

void Form1::Load() {
    RunHandler([](const Portrait& portrait) { ResetPlot(portrait.sheet, portrait.canvas); });
}

// Both clear the plot before anything else, so they are where a window
// that has moved to a screen of another density takes up its canvas.
void Form1::Command1Click() {
    picture1_.AdoptDensity(frontEnd_.PlotDensity());
    RunHandler([](const Portrait& portrait) { DrawSeedGrid(portrait); });
}

void Form1::Command2Click() {
    picture1_.AdoptDensity(frontEnd_.PlotDensity());
    RunHandler([](const Portrait& portrait) { ResetPlot(portrait.sheet, portrait.canvas); });
}

void Form1::Picture1MouseDown(PlotPixel pressed) {
    RunHandler([this, pressed](const Portrait& portrait) {
        // Before the handler applies its own mapping: the press belongs to
        // the one the previous action left.
        const RasterCanvas::UserPoint point = picture1_.Canvas().PointAtPixel(pressed.column, pressed.row);
        TracePressedPoint(portrait, point.x, point.y);
    });
}

}  // namespace cordalia
