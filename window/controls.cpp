// SPDX-License-Identifier: MIT
#include "window/controls.h"

#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "window/captions.h"

namespace cordalia {
namespace {

// Turns a layout into the list of controls a front end makes, and gives the Tab order as a
// separate list of names. ControlsOf joins the layout's rectangles to the shared captions, passes
// each pair through Shown, and then adds what only some kinds have, such as a colour or a field
// id. The two lists meet only by name, so a control renamed in one must be renamed in the other.
Control Shown(ControlKind kind, std::string name, const TwipsRect& rect, std::string_view text, FontRole font,
              double points) {
    Control control{};
    control.kind = kind;
    control.name = std::move(name);
    control.rect = rect;
    // Only a view is kept, so the characters must outlive the control.
    control.text = text;
    control.font = font;
    control.points = points;
    // The role alone decides the weight: whatever is not in the window's own font is bold.
    control.bold = font != FontRole::Window;
    return control;
}

}  // namespace

std::vector<Control> ControlsOf(const WindowLayout& layout) {
    std::vector<Control> controls;
    const auto label = [&](std::string name, const TwipsRect& rect, std::string_view caption, FontRole font,
                           double points, TextColour colour) {
        Control control = Shown(ControlKind::Label, std::move(name), rect, caption, font, points);
        control.colour = colour;
        controls.push_back(std::move(control));
    };
    label("Label3", layout.label3, kTitleCaption, FontRole::Title, kTitlePoints, TextColour::Caption);
    for (const Label1Caption& member : kLabel1Captions) {
        const std::string_view caption =
            member.index == kLabel1WithLayoutCaption ? layout.label1Index6Caption : member.caption;
        label("Label1(" + std::to_string(member.index) + ")", layout.label1[member.index], caption, FontRole::Caption,
              member.isRowHead ? layout.rowHeadPoints : kCaptionPoints, TextColour::Caption);
    }
    label("Label2", layout.label2, kCreditCaption, FontRole::Window, kWindowFontPoints, TextColour::Credit);

    Control plot = Shown(ControlKind::Plot, "Picture1", layout.picture1, {}, FontRole::Window, kWindowFontPoints);
    plot.accessibleName = kPlotAccessibleName;
    plot.action = ControlAction::Picture1MouseDown;
    controls.push_back(std::move(plot));
    Control run =
        Shown(ControlKind::Button, "Command1", layout.command1, kRunCaption, FontRole::RunButton, kRunButtonPoints);
    run.action = ControlAction::Command1Click;
    controls.push_back(std::move(run));
    Control clear =
        Shown(ControlKind::Button, "Command2", layout.command2, kClearCaption, FontRole::Window, kWindowFontPoints);
    clear.action = ControlAction::Command2Click;
    controls.push_back(std::move(clear));
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldInfo& info = InfoOf(FieldAt(i));
        Control field = Shown(ControlKind::Field, std::string(info.name), layout.text[i], info.defaultText,
                              FontRole::Window, kWindowFontPoints);
        field.accessibleName = AccessibleName(info.id);
        field.field = info.id;
        controls.push_back(std::move(field));
    }
    return controls;
}

std::vector<std::string> FocusRing() {
    std::vector<std::string> ring{std::string(kFirstFocus), "Command1"};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // Tested before the field is added, so Command2 lands between Text9 and Text10.
        if (FieldAt(i) == FieldId::Text10) ring.emplace_back("Command2");
        ring.emplace_back(InfoOf(FieldAt(i)).name);
    }
    return ring;
}

}  // namespace cordalia
