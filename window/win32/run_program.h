// SPDX-License-Identifier: MIT
#pragma once

#include "window/window_layout.h"

namespace cordalia {

// What both programs do on Windows: the window with the program's layout,
// shown in its start state, until it is closed. The status is 0 then, 1
// when the system refuses a window. Windows hands a program no display to
// find and the program reads no command line, so the name and the
// arguments are not needed here.
int RunWin32Program(const WindowLayout& layout);

inline int RunProgram(int, char**, const char*, const WindowLayout& layout) { return RunWin32Program(layout); }

}  // namespace cordalia
