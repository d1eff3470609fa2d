// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace cordalia {

// A rectangle of the screen, in the toolkit's pixels.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ScreenPoint {
    int x = 0, y = 0;
};

// Where the outer window's top-left corner goes to centre it on the
// screen's available area. A window larger than that area is centred as
// far as the area allows: its top-left corner, and with it the title bar,
// stays on the area, where the user can still reach it.
constexpr ScreenPoint CentredTopLeft(const ScreenArea& available, int outerWidth, int outerHeight) {
    return {available.left + std::max(0, (available.width - outerWidth) / 2),
            available.top + std::max(0, (available.height - outerHeight) / 2)};
}

}  // namespace cordalia
