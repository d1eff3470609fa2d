// SPDX-License-Identifier: MIT
#pragma once

#include "window/window_layout.h"

namespace cordalia {

// What both programs do in a page's worker: keep the program's layout for
// the window that the page's first event makes (page_events.cpp), and
// return, leaving the module running for the page's events.
int RunWebProgram(const WindowLayout& layout);

inline int RunProgram(int, char**, const char*, const WindowLayout& layout) { return RunWebProgram(layout); }

}  // namespace cordalia
