// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dynamics/field_id.h"
#include "window/window_layout.h"

namespace cordalia {

enum class ControlKind { Label, Plot, Button, Field };

// Which of Form1's handlers a press of the control fires (Form1::Dispatch):
// a click of a button, a press of any pointer button on the plot. The
// front ends wire every control by this alone.
enum class ControlAction {
    None,               // labels and fields
    Command1Click,      // "Listo!", whose caption ShowRunCaption changes
    Command2Click,      // "Borrar Todo"
    Picture1MouseDown,  // the plot, with the pressed device pixel
};

// Which of the window's fonts a control shows its text in.
enum class FontRole {
    Window,     // the window's own: fields, "Borrar Todo", the credit line
    Caption,    // Label1, 12 pt bold (the row heads at the layout's size)
    Title,      // Label3, 18 pt bold
    RunButton,  // Command1, 18 pt bold
};

// Which colour a control's text takes (WindowColours).
enum class TextColour {
    Toolkit,  // the toolkit's own for its kind of control
    Caption,  // red
    Credit,   // the scheme's label colour, or black or white where that would not read
};

// One control of the window, as every front end makes it.
struct Control {
    ControlKind kind;
    std::string name;  // "Picture1", "Command1", "Text9", "Label1(12)"
    TwipsRect rect;
    // A label's or button's caption, a field's default text.
    std::string_view text;
    // What a screen reader says; empty where the text says it.
    std::string accessibleName;
    FontRole font = FontRole::Window;
    double points = 0.0;  // at 96 dpi
    bool bold = false;
    TextColour colour = TextColour::Toolkit;
    std::optional<FieldId> field;  // for a field
    ControlAction action = ControlAction::None;
};

// The window's controls in the order they cover each other, lowest first:
// the labels, then the plot, the buttons and the fields, so that these
// cover any label box they overlap.
std::vector<Control> ControlsOf(const WindowLayout& layout);

// The names in the order Tab moves the focus, from the last back to the
// first: Picture1, Command1, Text1 … Text9, Command2, Text10 … Text25.
std::vector<std::string> FocusRing();

// The control the focus is on when the window is first shown.
inline constexpr std::string_view kFirstFocus = "Picture1";

// What a screen reader calls the plot.
inline constexpr std::string_view kPlotAccessibleName = "Retrato de fase";

// The size of the window's own font, for fields, "Borrar Todo" and the
// credit line: the size the design's default face had.
inline constexpr double kWindowFontPoints = 8.25;
inline constexpr double kTitlePoints = 18.0;
inline constexpr double kRunButtonPoints = 18.0;
inline constexpr double kCaptionPoints = 12.0;

}  // namespace cordalia
