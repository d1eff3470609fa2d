// SPDX-License-Identifier: MIT
#pragma once

#include <unordered_map>
#include <windows.h>

namespace cordalia {

// The text fields' context menu of the program's own, in Spanish whatever
// the language of Windows: the entries of the Qt build's, enabled as there.
// A Win32 edit field keeps one step of undo, which its second undo takes
// back; that second step is offered as "Rehacer" until the text changes
// in any other way.
class FieldMenus {
public:
    FieldMenus() = default;
    FieldMenus(const FieldMenus&) = delete;
    FieldMenus& operator=(const FieldMenus&) = delete;
    ~FieldMenus();

    // Gives the edit field the menu, and Control+Z, Control+Y and
    // Control+A as the menu names them.
    void Attach(HWND field);
    // The field's text changed (EN_CHANGE, which goes to the parent).
    void NoteChange(HWND field);

    enum Command : UINT { Undo = 1, Redo, Cut, Copy, Paste, Delete, SelectAll };
    // The menu as it would open now over the field; the caller destroys it.
    HMENU MenuFor(HWND field) const;
    // What choosing an entry does.
    void Run(HWND field, UINT command);

private:
    static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    void OpenAt(HWND field, LPARAM screenPoint);

    struct UndoState {
        bool redoable = false;  // the last change was an undo
        bool undoing = false;   // an undo or redo of the menu's is changing the text
    };
    std::unordered_map<HWND, UndoState> fields_;
};

}  // namespace cordalia
