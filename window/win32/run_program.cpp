// SPDX-License-Identifier: MIT
#include "window/run_program.h"

#include <stdexcept>

#include "window/win32/form1_window.h"

namespace cordalia {

// The window with the program's layout, shown in its start state, until it
// is closed; 1 when the system refuses a window. Windows hands a program no
// display to find and the program reads no command line, so the name and
// the arguments are not needed here.
int RunProgram(int, char**, const char*, const WindowLayout& layout) {
    const WindowThread thread;
    try {
        Form1Window form(GetModuleHandleW(nullptr), layout);
        form.ShowInStartState();
        MSG message;
        BOOL got;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
            if (form.TakeKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return got == 0 ? static_cast<int>(message.wParam) : 1;
    } catch (const std::runtime_error&) {
        return 1;
    }
}

}  // namespace cordalia
