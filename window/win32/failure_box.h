// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <windows.h>

namespace cordalia {

// The failure box: modal over the owner, which takes no input while it is
// open, a warning sign, the message as plain text, and one button,
// "Aceptar", which Enter, Escape and the close box press as well. A box of
// the program's own, as the system's message box names its button in the
// language of Windows. Returns when the box is closed.
void ShowFailureBox(HWND owner, std::wstring_view title, std::wstring_view message);

}  // namespace cordalia
