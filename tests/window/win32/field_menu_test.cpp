// SPDX-License-Identifier: MIT
// The fields' context menu of the Win32 front end, inside its own process
// (wine tells no other process a menu's entries): the entries of the Qt
// build's Spanish menu, each enabled as there, and what they do, on a real
// Win32 edit field.
#include "field_menu.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

#include "tests/support/bad_texts.h"
#include "win32_text.h"

namespace cordalia {
namespace {

// One row of the menu as the tests compare it. Equality covers both members, and the text includes
// the accelerator mark and the shortcut after the tab, so a change in any of these fails a
// comparison.
struct Entry {
    std::wstring text;  // empty for a separator
    bool enabled;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Entry's namespace. The
// text is turned into UTF-8 because a narrow stream cannot print a std::wstring.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '"' << ToUtf8(entry.text) << '"' << (entry.enabled ? " enabled" : " grey");
}

// Empties the clipboard and, unless text is null, puts text on it. A failed ASSERT_TRUE leaves
// only this function, so the calling test goes on.
void SetClipboard(const wchar_t* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (text) {
        // The extra character is the terminating null that CF_UNICODETEXT requires: L"0,5" takes
        // (3 + 1) * 2 = 8 bytes.
        const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text, bytes);
        GlobalUnlock(memory);
        // Once the call succeeds the system owns the block, which is why it is not freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

class FieldMenu : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW parentClass{};
        parentClass.lpfnWndProc = DefWindowProcW;
        parentClass.hInstance = GetModuleHandleW(nullptr);
        parentClass.lpszClassName = L"FieldMenuTestParent";
        // The class stays registered for the life of the process, so in later tests this call
        // fails and the class already there serves. The result is therefore not checked.
        RegisterClassW(&parentClass);
        parent_ = CreateWindowExW(0, parentClass.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 300, 100, nullptr, nullptr,
                                  parentClass.hInstance, nullptr);
        // A fatal failure here skips the test's body, but TearDown still runs, hence its check for
        // a null parent.
        ASSERT_NE(parent_, nullptr);
        field_ = CreateWindowExW(0, WC_EDITW, L"abc", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 24, parent_,
                                 nullptr, parentClass.hInstance, nullptr);
        ASSERT_NE(field_, nullptr);
        menus_.Attach(field_);
        // The field tells its parent of each change, as in the window.
        SetWindowSubclass(parent_, ForwardChanges, 1, reinterpret_cast<DWORD_PTR>(&menus_));
        // The clipboard outlives a test, so whatever an earlier one left would otherwise enable
        // the paste entry.
        SetClipboard(nullptr);
    }
    void TearDown() override {
        if (parent_) {
            // The subclass holds the bare address of menus_, so it is taken off while the fixture
            // still exists. Destroying the parent then destroys the field, its child, as well.
            RemoveWindowSubclass(parent_, ForwardChanges, 1);
            DestroyWindow(parent_);
        }
    }

    static LRESULT CALLBACK ForwardChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR menus) {
        // For a control's WM_COMMAND the high word of wParam is the notification and lParam the
        // control's handle.
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
            reinterpret_cast<FieldMenus*>(menus)->NoteChange(reinterpret_cast<HWND>(lParam));
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    // Asks for a new menu on each call, so the states are those of the field and clipboard at that
    // moment. The handle is this function's to destroy.
    std::vector<Entry> Entries() const {
        HMENU menu = menus_.MenuFor(field_);
        std::vector<Entry> entries;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[128] = {};
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
            item.dwTypeData = text;
            // The call overwrites cch with the length it found, so the structure is set up again
            // for each entry.
            item.cch = 128;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
            // A separator has no string, so its text stays empty as the buffer was initialised.
            entries.push_back({text, (item.fState & MFS_GRAYED) == 0});
        }
        DestroyMenu(menu);
        return entries;
    }

    // Which entries are enabled, in the menu's order of its seven entries.
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (const Entry& entry : Entries()) {
            // With separators left out, index 0 is Undo, 1 is Redo and 6 is SelectAll.
            if (!entry.text.empty()) enabled.push_back(entry.enabled);
        }
        return enabled;
    }

    // SendMessageW returns after the field has handled the character, so tests can read the text
    // at once without a message loop.
    void Type(wchar_t character) { SendMessageW(field_, WM_CHAR, character, 0); }
    std::wstring Text() const { return WindowText(field_); }

    HWND parent_ = nullptr;
    HWND field_ = nullptr;
    FieldMenus menus_;
};

//                   Undo   Redo   Cut    Copy   Paste  Delete SelectAll
constexpr bool U = true, o = false;

TEST_F(FieldMenu, HasTheQtBuildsSpanishEntries) {
    // Selects only the "b", so cutting, copying and deleting have something to act on and
    // selecting all still has something to add.
    SendMessageW(field_, EM_SETSEL, 1, 2);
    SetClipboard(L"5");
    const std::vector<Entry> expected = {
        {L"&Deshacer\tControl+Z", false},
        {L"&Rehacer\tControl+Y", false},
        {L"", true},
        {L"Cor&tar\tControl+X", true},
        {L"&Copiar\tControl+C", true},
        {L"&Pegar\tControl+V", true},
        {L"Borrar", true},
        {L"", true},
        {L"Seleccionar todo\tControl+A", true},
    };
    std::vector<Entry> entries = Entries();
    // A separator's state means nothing.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text.empty()) entries[i].enabled = true;
    }
    EXPECT_EQ(entries, expected);
}

TEST_F(FieldMenu, OffersWhatTheSelectionAndClipboardAllow) {
    EXPECT_EQ(Enabled(), (std::vector<bool>{o, o, o, o, o, o, U})) << "a caret in a text, an empty clipboard";
    // From 0 to -1 is the whole text, which is why the last entry is now expected grey.
    SendMessageW(field_, EM_SETSEL, 0, -1);
    EXPECT_EQ(Enabled(), (std::vector<bool>{o, o, U, U, o, U, o})) << "all the text selected";
    SetClipboard(L"0,5");
    EXPECT_EQ(Enabled(), (std::vector<bool>{o, o, U, U, U, U, o})) << "text on the clipboard";
    SetWindowTextW(field_, L"");
    EXPECT_EQ(Enabled(), (std::vector<bool>{o, o, o, o, U, o, o})) << "an empty field";
}

TEST_F(FieldMenu, UndoesAndRedoesTheLastChange) {
    // Puts the caret after "abc"; otherwise the 9 would not land at the end.
    SendMessageW(field_, EM_SETSEL, 3, 3);
    Type(L'9');
    ASSERT_EQ(Text(), L"abc9");
    EXPECT_EQ(Enabled()[0], true) << "Deshacer after typing";
    EXPECT_EQ(Enabled()[1], false) << "Rehacer after typing";
    menus_.Run(field_, FieldMenus::Undo);
    EXPECT_EQ(Text(), L"abc");
    EXPECT_EQ(Enabled()[0], false) << "Deshacer after undoing the one step";
    EXPECT_EQ(Enabled()[1], true) << "Rehacer after undoing";
    menus_.Run(field_, FieldMenus::Redo);
    EXPECT_EQ(Text(), L"abc9");
    EXPECT_EQ(Enabled()[0], true);
    EXPECT_EQ(Enabled()[1], false);
}

TEST_F(FieldMenu, ATypedChangeEndsTheRedo) {
    SendMessageW(field_, EM_SETSEL, 3, 3);
    Type(L'9');
    menus_.Run(field_, FieldMenus::Undo);
    Type(L'7');
    EXPECT_EQ(Enabled()[1], false) << "Rehacer would undo the 7 instead";
    // Runs the command although its entry is grey: it must leave the 7 in place.
    menus_.Run(field_, FieldMenus::Redo);
    EXPECT_EQ(Text(), L"abc7");
}

TEST_F(FieldMenu, TheShortcutsItNamesDoWhatItDoes) {
    SendMessageW(field_, EM_SETSEL, 3, 3);
    Type(L'9');
    // Control with a letter arrives as the letter's place in the alphabet: Z gives 26, Y 25 and A
    // 1.
    Type(L'Z' - L'A' + 1);  // Control+Z
    EXPECT_EQ(Text(), L"abc");
    Type(L'Y' - L'A' + 1);  // Control+Y
    EXPECT_EQ(Text(), L"abc9");
    Type(L'A' - L'A' + 1);  // Control+A
    DWORD start = 0, end = 0;
    SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(FieldMenu, CutCopyPasteDeleteAndSelectAllActOnTheField) {
    SendMessageW(field_, EM_SETSEL, 0, 1);
    menus_.Run(field_, FieldMenus::Cut);
    EXPECT_EQ(Text(), L"bc");
    // The caret goes behind "bc", so the "a" that was cut comes back at the end.
    SendMessageW(field_, EM_SETSEL, 2, 2);
    menus_.Run(field_, FieldMenus::Paste);
    EXPECT_EQ(Text(), L"bca");
    menus_.Run(field_, FieldMenus::SelectAll);
    menus_.Run(field_, FieldMenus::Copy);
    menus_.Run(field_, FieldMenus::Delete);
    EXPECT_EQ(Text(), L"");
    // Brings back "bca", which shows that Delete left the clipboard as Copy had filled it.
    menus_.Run(field_, FieldMenus::Paste);
    EXPECT_EQ(Text(), L"bca");
}

// Every text of the bad-input table that the Qt build's fields keep as
// pasted (tests/window/qt/window_bad_input_test.cpp), pasted here over the
// field's text from the menu and with Control+V, as another Windows program
// puts it on the clipboard, with CR LF: the field holds it as pasted, with
// its line breaks, which is what Form1 reads.
TEST_F(FieldMenu, KeepsAPastedTextAsPasted) {
    for (const testing::BadText& bad : testing::BadTexts()) {
        std::wstring onClipboard;
        // Each LF becomes CR LF, so "1\n2" goes on the clipboard as "1\r\n2", while the expected
        // text keeps the table's bare LF.
        for (const wchar_t c : ToWide(bad.text)) onClipboard += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        const std::wstring expected = ToWide(bad.text);
        for (const bool fromMenu : {true, false}) {
            // Both routes start from "abc" fully selected, so the paste replaces it and nothing
            // from the pass before can make the comparison succeed.
            SetWindowTextW(field_, L"abc");
            SendMessageW(field_, EM_SETSEL, 0, -1);
            SetClipboard(onClipboard.c_str());
            if (fromMenu) {
                menus_.Run(field_, FieldMenus::Paste);
            } else {
                Type(L'V' - L'A' + 1);  // Control+V
            }
            EXPECT_EQ(Text(), expected) << bad.name << (fromMenu ? ", from the menu" : ", with Control+V");
        }
    }
}

}  // namespace
}  // namespace cordalia
