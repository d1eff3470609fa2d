// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "window/window_layout.h"

namespace cordalia::web {

// The page of one program as the browser first shows it, before any
// script runs: every control of the window's table at the layout's
// position in CSS pixels (the device-independent pixels of the desktop
// builds), in the order they cover each other, with its name as its id,
// its font, colour and accessible name, and the focus ring as tab order.
// The page's script (site/page.js) then starts the program's module and
// answers the controls.
std::string PageHtml(const WindowLayout& layout, std::string_view program);

// The page's positions, fonts and colours, light and dark: its own style
// sheet, so that the page needs no inline style.
std::string PageCss(const WindowLayout& layout);

}  // namespace cordalia::web
