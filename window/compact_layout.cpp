// SPDX-License-Identifier: MIT
#include "window/window_layout.h"

namespace cordalia {
namespace {

// Builds a constant, at compile time, that says where each control of a window goes. The figures
// are left, top, width and height in twips, 15 to a pixel at 96 dpi, so the client area of 11910
// by 8310 is 794 by 554 pixels. ControlsOf picks the rectangles out by Label1 index and by field,
// so the order of the assignments here has no effect on which control covers which.
constexpr WindowLayout MakeCompactLayout() {
    WindowLayout l;
    l.client = {11910, 8310};
    l.start = StartState::Maximised;
    // Text17 starts 8040 - 6960 = 1080 twips into the box of "X Punto =" and covers the rest of
    // it, so the row heads are smaller than the 12 points of the other captions.
    l.rowHeadPoints = 9.75;
    l.label1Index6Caption = "X^2 +";

    l.label3 = {240, 240, 8895, 615};
    // Square, and its right edge, 240 + 6555 = 6795, must stay left of the parameter column at
    // 6960.
    l.picture1 = {240, 960, 6555, 6555};
    l.command1 = {8040, 7080, 2775, 855};
    l.command2 = {8880, 8040, 1095, 255};
    l.label2 = {240, 8040, 4215, 255};

    // Settings group.
    l.label1[12] = {6960, 960, 975, 735};
    l.Text(FieldId::Text6) = {8400, 1080, 855, 375};
    l.label1[14] = {6960, 1560, 1335, 735};
    l.Text(FieldId::Text7) = {8400, 1680, 855, 375};
    l.label1[13] = {6960, 2280, 1335, 495};
    l.Text(FieldId::Text9) = {8400, 2280, 855, 375};
    l.label1[10] = {9480, 960, 1455, 615};
    l.Text(FieldId::Text8) = {11040, 1080, 735, 375};
    l.label1[11] = {9480, 1560, 1335, 735};
    l.Text(FieldId::Text5) = {11040, 1680, 735, 375};

    // Heading and the X Punto block.
    l.label1[15] = {6960, 3120, 3135, 375};
    l.label1[0] = {6960, 3720, 1335, 495};
    l.Text(FieldId::Text17) = {8040, 3720, 495, 285};
    l.label1[19] = {8880, 3720, 615, 375};
    l.Text(FieldId::Text1) = {9360, 3720, 495, 285};
    l.label1[3] = {9960, 3720, 615, 375};
    l.Text(FieldId::Text3) = {10680, 3720, 495, 285};
    l.label1[4] = {11280, 3720, 495, 375};
    l.Text(FieldId::Text10) = {8040, 4080, 495, 285};
    // This box ends at 8640 + 855 = 9495, past the left edge of Text12 at 9360; the field stays
    // whole because ControlsOf lists fields after labels.
    l.label1[6] = {8640, 4080, 855, 375};
    l.Text(FieldId::Text12) = {9360, 4080, 495, 285};
    l.label1[9] = {9960, 4080, 735, 375};
    l.Text(FieldId::Text14) = {10680, 4080, 495, 285};
    l.label1[16] = {11280, 4080, 735, 375};
    l.Text(FieldId::Text20) = {8040, 4440, 495, 285};
    l.label1[27] = {8640, 4440, 735, 375};
    l.Text(FieldId::Text24) = {9360, 4440, 495, 285};
    l.label1[29] = {9960, 4440, 1095, 375};
    l.Text(FieldId::Text23) = {8040, 4800, 495, 285};
    l.label1[28] = {8640, 4800, 735, 375};
    l.Text(FieldId::Text25) = {9360, 4800, 495, 285};
    l.label1[30] = {9960, 4800, 1095, 375};

    // The Y Punto block.
    l.label1[2] = {6960, 5520, 1455, 495};
    // The rows repeat the X Punto block 1800 twips lower, in the same columns.
    l.Text(FieldId::Text16) = {8040, 5520, 495, 285};
    l.label1[17] = {8880, 5520, 615, 375};
    l.Text(FieldId::Text2) = {9360, 5520, 495, 285};
    l.label1[1] = {9960, 5520, 615, 375};
    l.Text(FieldId::Text4) = {10680, 5520, 495, 285};
    l.label1[5] = {11280, 5520, 615, 375};
    l.Text(FieldId::Text11) = {8040, 5880, 495, 285};
    l.label1[7] = {8640, 5880, 855, 375};
    l.Text(FieldId::Text13) = {9360, 5880, 495, 285};
    l.label1[8] = {9960, 5880, 735, 375};
    l.Text(FieldId::Text15) = {10680, 5880, 495, 285};
    l.label1[20] = {11280, 5880, 735, 375};
    l.Text(FieldId::Text18) = {8040, 6240, 495, 285};
    l.label1[18] = {8640, 6240, 735, 375};
    l.Text(FieldId::Text19) = {9360, 6240, 495, 285};
    l.label1[22] = {9960, 6240, 1095, 375};
    l.Text(FieldId::Text21) = {8040, 6600, 495, 285};
    l.label1[25] = {8640, 6600, 735, 375};
    l.Text(FieldId::Text22) = {9360, 6600, 495, 285};
    l.label1[26] = {9960, 6600, 1095, 375};
    return l;
}

constexpr WindowLayout kCompactLayout = MakeCompactLayout();

}  // namespace

const WindowLayout& CompactLayout() { return kCompactLayout; }

}  // namespace cordalia
