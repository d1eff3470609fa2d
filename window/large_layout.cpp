// SPDX-License-Identifier: MIT
#include "window/window_layout.h"

namespace cordalia {
namespace {

// Gives the positions for a client area of 14910 by 9675 twips, 994 by 645 pixels at 96 dpi, as a
// compile-time constant. It fills the same Label1 indices and fields as the compact layout, so
// ControlsOf can take either one; a control added to the window needs a rectangle in both. Label1
// entries 21, 23 and 24 are not set, and ControlsOf does not read them.
constexpr WindowLayout MakeLargeLayout() {
    WindowLayout l;
    l.client = {14910, 9675};
    l.start = StartState::Normal;
    l.rowHeadPoints = 12.0;
    // Has one blank more than the compact caption, so this text belongs to the layout and not to
    // the shared caption table.
    l.label1Index6Caption = "X^2  +";

    l.label3 = {600, 240, 8895, 615};
    // The only size here that is not a multiple of 15: 8000 / 15 is 533.33, so the plot's pixel
    // size depends on how ToPixels rounds.
    l.picture1 = {600, 960, 8000, 8000};
    l.command1 = {10320, 7680, 3135, 855};
    l.command2 = {11280, 8640, 1215, 495};
    l.label2 = {120, 9240, 4215, 255};

    // Settings group.
    l.label1[12] = {9120, 1320, 975, 735};
    l.Text(FieldId::Text6) = {10560, 1440, 855, 375};
    l.label1[14] = {9120, 1920, 1335, 735};
    l.Text(FieldId::Text7) = {10560, 2040, 855, 375};
    l.label1[13] = {9120, 2640, 1335, 495};
    l.Text(FieldId::Text9) = {10560, 2640, 855, 375};
    l.label1[10] = {12360, 1320, 1455, 615};
    // Field numbers do not follow position: Text8 stands above Text5, yet Tab reaches Text5 first.
    l.Text(FieldId::Text8) = {13920, 1440, 735, 375};
    l.label1[11] = {12360, 1920, 1335, 735};
    l.Text(FieldId::Text5) = {13920, 2040, 735, 375};

    // Heading and the X Punto block.
    l.label1[15] = {8880, 3360, 3135, 375};
    l.label1[0] = {8880, 3960, 1335, 495};
    // Each field is followed by the label of its own term, so this row reads Text17 +, Text1 X +,
    // Text3 Y +.
    l.Text(FieldId::Text17) = {10200, 3960, 495, 285};
    l.label1[19] = {11040, 3960, 615, 375};
    l.Text(FieldId::Text1) = {11640, 3960, 495, 285};
    l.label1[3] = {12240, 3960, 615, 375};
    l.Text(FieldId::Text3) = {12960, 3960, 495, 285};
    l.label1[4] = {13560, 3960, 495, 375};
    l.Text(FieldId::Text10) = {10200, 4320, 495, 285};
    l.label1[6] = {10800, 4320, 855, 375};
    l.Text(FieldId::Text12) = {11640, 4320, 495, 285};
    l.label1[9] = {12240, 4320, 735, 375};
    l.Text(FieldId::Text14) = {12960, 4320, 495, 285};
    l.label1[16] = {13560, 4320, 735, 375};
    l.Text(FieldId::Text20) = {10200, 4680, 495, 285};
    l.label1[27] = {10800, 4680, 735, 375};
    l.Text(FieldId::Text24) = {11640, 4680, 495, 285};
    l.label1[29] = {12240, 4680, 1095, 375};
    l.Text(FieldId::Text23) = {10200, 5040, 495, 285};
    l.label1[28] = {10800, 5040, 735, 375};
    l.Text(FieldId::Text25) = {11640, 5040, 495, 285};
    l.label1[30] = {12240, 5040, 1095, 375};

    // The Y Punto block.
    l.label1[2] = {8880, 5760, 1455, 495};
    l.Text(FieldId::Text16) = {10200, 5760, 495, 285};
    l.label1[17] = {11040, 5760, 615, 375};
    l.Text(FieldId::Text2) = {11640, 5760, 495, 285};
    l.label1[1] = {12240, 5760, 615, 375};
    // The third column starts at 13200 in this block but at 12960 in the X Punto block, so the two
    // cannot share one set of columns.
    l.Text(FieldId::Text4) = {13200, 5760, 495, 285};
    l.label1[5] = {13800, 5760, 615, 375};
    l.Text(FieldId::Text11) = {10200, 6120, 495, 285};
    l.label1[7] = {10800, 6120, 855, 375};
    l.Text(FieldId::Text13) = {11640, 6120, 495, 285};
    l.label1[8] = {12240, 6120, 735, 375};
    l.Text(FieldId::Text15) = {13200, 6120, 495, 285};
    l.label1[20] = {13800, 6120, 735, 375};
    l.Text(FieldId::Text18) = {10200, 6480, 495, 285};
    l.label1[18] = {10800, 6480, 735, 375};
    l.Text(FieldId::Text19) = {11640, 6480, 495, 285};
    l.label1[22] = {12240, 6480, 1095, 375};
    l.Text(FieldId::Text21) = {10200, 6840, 495, 285};
    l.label1[25] = {10800, 6840, 735, 375};
    l.Text(FieldId::Text22) = {11640, 6840, 495, 285};
    l.label1[26] = {12240, 6840, 1095, 375};
    return l;
}

constexpr WindowLayout kLargeLayout = MakeLargeLayout();

}  // namespace

// The constant has static storage, so the reference stays valid for the whole run.
const WindowLayout& LargeLayout() { return kLargeLayout; }

}  // namespace cordalia
