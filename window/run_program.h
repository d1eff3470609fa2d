// SPDX-License-Identifier: MIT
#pragma once

#include "window/window_layout.h"

namespace cordalia {

// What every front end's entry provides, and all that the programs' entry
// points see of it: the window with the program's layout, shown in its
// start state until it is closed. The status is the program's: 0 when the
// window was closed, non-zero when it could not be shown. The arguments
// are main's, for a toolkit that reads its own; the name is the program's,
// for what it says before there is a window.
int RunProgram(int argc, char** argv, const char* programName, const WindowLayout& layout);

}  // namespace cordalia
