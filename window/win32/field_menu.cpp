// SPDX-License-Identifier: MIT
#include "window/win32/field_menu.h"

#include <commctrl.h>
#include <string>
#include <windowsx.h>

#include "window/win32/spanish.h"

namespace cordalia {
namespace {

// Subclasses edit fields to give them a context menu, undo and redo keys and a paste that keeps
// line breaks. FieldProc sees a field's messages first; the menu and the Control keys both end in
// Run, which sends the field ordinary edit messages, so a paste from the menu comes back through
// FieldProc as WM_PASTE. The map remembers for each field whether its one undo step would now
// redo, which holds only if the parent reports text changes to NoteChange.
constexpr UINT_PTR kSubclassId = 1;

// Control+letter, as an edit field receives it in WM_CHAR.
constexpr WPARAM Control(char letter) { return static_cast<WPARAM>(letter - 'A' + 1); }

bool HasSelection(HWND field) {
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

bool AllSelected(HWND field) {
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Also true of an empty field, where start, end and length are all 0.
    return start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(field));
}

// A single-line edit field pastes a text only up to its first line break,
// without a word; the text goes to the field whole instead, as the Qt
// build's fields take it, with Windows' CR LF read as one line break, as
// Qt reads the clipboard. false: no text with a line break to paste.
bool PasteWhole(HWND field) {
    // On false FieldProc passes WM_PASTE on, and the edit field pastes in its own way.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(field)) return false;
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The memory belongs to the clipboard, so the text is copied before it is unlocked and
            // the clipboard closed.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (text.find_first_of(L"\r\n") == std::wstring::npos) return false;
    std::wstring pasted;
    pasted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays.
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        pasted += text[i];
    }
    // TRUE lets the field undo the replacement.
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
    return true;
}

void Append(HMENU menu, FieldMenus::Command command, std::wstring_view text, bool enabled) {
    const std::wstring entry(text);
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, entry.c_str());
}

}  // namespace

FieldMenus::~FieldMenus() {
    // A field may outlive this object, and its subclass would then call through a dangling
    // pointer.
    for (const auto& [field, state] : fields_) RemoveWindowSubclass(field, FieldProc, kSubclassId);
}

void FieldMenus::Attach(HWND field) {
    fields_[field] = {};
    SetWindowSubclass(field, FieldProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void FieldMenus::NoteChange(HWND field) {
    const auto found = fields_.find(field);
    // Changes that Run's own EM_UNDO makes are passed over: Run sets the mark itself afterwards.
    if (found != fields_.end() && !found->second.undoing) found->second.redoable = false;
}

HMENU FieldMenus::MenuFor(HWND field) const {
    const auto found = fields_.find(field);
    const bool redoable = found != fields_.end() && found->second.redoable;
    // The field only tells that a step exists; the mark tells its direction, so the two entries
    // are never enabled together. After typing, Undo is offered; after that undo, Redo; after more
    // typing, Undo again.
    const bool canUndo = SendMessageW(field, EM_CANUNDO, 0, 0) != 0;
    const bool selection = HasSelection(field);
    const bool empty = GetWindowTextLengthW(field) == 0;
    HMENU menu = CreatePopupMenu();
    Append(menu, Undo, kUndoEntry, canUndo && !redoable);
    Append(menu, Redo, kRedoEntry, canUndo && redoable);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    Append(menu, Cut, kCutEntry, selection);
    Append(menu, Copy, kCopyEntry, selection);
    Append(menu, Paste, kPasteEntry, IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE);
    Append(menu, Delete, kDeleteEntry, selection);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    Append(menu, SelectAll, kSelectAllEntry, !empty && !AllSelected(field));
    return menu;
}

void FieldMenus::Run(HWND field, UINT command) {
    UndoState& state = fields_[field];
    const auto undoStep = [&](bool redo) {
        // The keys come here without the menu's greying, so a second Control+Z must stop here, or
        // EM_UNDO would bring the change back.
        if (SendMessageW(field, EM_CANUNDO, 0, 0) == 0 || state.redoable != redo) return;
        state.undoing = true;
        SendMessageW(field, EM_UNDO, 0, 0);
        state.undoing = false;
        state.redoable = !redo;
    };
    switch (command) {
    case Undo: undoStep(false); break;
    case Redo: undoStep(true); break;
    case Cut: SendMessageW(field, WM_CUT, 0, 0); break;
    case Copy: SendMessageW(field, WM_COPY, 0, 0); break;
    case Paste: SendMessageW(field, WM_PASTE, 0, 0); break;
    case Delete: SendMessageW(field, WM_CLEAR, 0, 0); break;
    case SelectAll: SendMessageW(field, EM_SETSEL, 0, -1); break;
    default: break;
    }
}

void FieldMenus::OpenAt(HWND field, LPARAM screenPoint) {
    // The caret belongs to the window with the focus, so this must come before its position is
    // asked for.
    SetFocus(field);
    POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    if (screenPoint == -1) {
        // From the keyboard: at the caret.
        GetCaretPos(&at);
        ClientToScreen(field, &at);
    }
    HMENU menu = MenuFor(field);
    // The choice is returned, not sent as WM_COMMAND; 0 means the menu was dismissed, which is why
    // the commands start at 1.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, field, nullptr));
    DestroyMenu(menu);
    if (chosen != 0) Run(field, chosen);
}

LRESULT CALLBACK FieldMenus::FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
    auto& menus = *reinterpret_cast<FieldMenus*>(self);
    switch (message) {
    case WM_CONTEXTMENU: menus.OpenAt(field, lParam); return 0;
    case WM_PASTE:
        if (PasteWhole(field)) return 0;
        break;
    // The window's last message: with its entry erased, the destructor no longer touches a handle
    // the system may give to another window.
    case WM_NCDESTROY:
        RemoveWindowSubclass(field, FieldProc, kSubclassId);
        menus.fields_.erase(field);
        break;
    case WM_CHAR:
        // Control('Z') is 26. Returning 0 keeps the character from the field's own handling.
        if (wParam == Control('Z')) {
            menus.Run(field, Undo);
            return 0;
        }
        if (wParam == Control('Y')) {
            menus.Run(field, Redo);
            return 0;
        }
        if (wParam == Control('A')) {
            menus.Run(field, SelectAll);
            return 0;
        }
        break;
    default: break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace cordalia
