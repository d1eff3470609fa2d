// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "dynamics/field_id.h"
#include "window/units.h"

namespace cordalia {

// Positions and sizes are twips (window/units.h) measured from the
// top-left corner of the client area, as the window was designed.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct TwipsSize {
    int width = 0, height = 0;
};

enum class StartState { Normal, Maximised };

// Label1 is one array of captions addressed by index, 0 to 30; indices 21,
// 23 and 24 name no label and keep an empty rectangle.
inline constexpr int kLabel1Slots = 31;
inline constexpr int kLabel1WithLayoutCaption = 6;

// Everything that tells one program from the other.
struct WindowLayout {
    TwipsSize client;
    StartState start = StartState::Normal;
    TwipsRect label3, picture1, command1, command2, label2;
    std::array<TwipsRect, kFieldCount> text{};     // by FieldIndex
    std::array<TwipsRect, kLabel1Slots> label1{};  // by Label1 index
    double rowHeadPoints = 12.0;                   // Label1(0) and Label1(2), bold
    std::string_view label1Index6Caption;

    constexpr TwipsRect& Text(FieldId id) { return text[FieldIndex(id)]; }
    constexpr const TwipsRect& Text(FieldId id) const { return text[FieldIndex(id)]; }
};

// The frame the layouts were designed around: 45 twips at the left, right and
// bottom, 435 at the top with the title bar. Only used to centre the window
// before the window manager has told us its real frame.
inline constexpr int kDesignedFrameSideTwips = 45;
inline constexpr int kDesignedFrameTopTwips = 435;

// cordalia-1024: for screens 1024 pixels wide, opens normal and centred.
const WindowLayout& LargeLayout();
// cordalia-800: for 800 × 600 screens, opens maximised.
const WindowLayout& CompactLayout();

}  // namespace cordalia
