// SPDX-License-Identifier: MIT
#include "window/win32/run_program.h"

#include <stdexcept>

#include "window/win32/form1_window.h"

namespace cordalia {

// Builds and shows the window, then pumps the thread's messages, offering each to TakeKey first,
// until GetMessageW returns 0 or fails.
int RunWin32Program(const WindowLayout& layout) {
    // Declared outside the try so it outlives the form, even when an exception unwinds.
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
        // Zero means WM_QUIT, whose wParam is the exit code; -1 is an error.
        return got == 0 ? static_cast<int>(message.wParam) : 1;
    } catch (const std::runtime_error&) {
        return 1;
    }
}

}  // namespace cordalia
