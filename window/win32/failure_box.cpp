// SPDX-License-Identifier: MIT
#include "window/win32/failure_box.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "window/units.h"
#include "window/win32/spanish.h"

namespace cordalia {
namespace {

// Device-independent pixels, as the system's message box is laid out.
constexpr int kMargin = 11;
constexpr int kGap = 10;
constexpr int kIconSide = 32;
constexpr int kMostTextWidth = 400;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// The button is IDOK, which Enter presses.
constexpr int kIconId = 100;
constexpr int kMessageId = 101;

struct Box {
    std::wstring_view message;
    HFONT font = nullptr;
    HICON icon = nullptr;
};

int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), kDesignDpi); }

// The message's size in the box's font, wrapped at the widest the box
// allows; a word too long for it is broken, as an edit field breaks it.
SIZE TextSize(HWND box, HFONT font, std::wstring_view message, int mostWidth) {
    HDC dc = GetDC(box);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{0, 0, mostWidth, 0};
    DrawTextW(dc, message.data(), static_cast<int>(message.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

HWND Child(HWND box, const wchar_t* kind, std::wstring_view text, DWORD style, int id, HFONT font) {
    const std::wstring caption(text);
    HWND child = CreateWindowExW(0, kind, caption.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void LayOut(HWND box, Box& state) {
    const UINT dpi = GetDpiForWindow(box);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    if (state.font) DeleteObject(state.font);
    state.font = CreateFontIndirectW(&metrics.lfMessageFont);
    const int iconSide = Scaled(kIconSide, dpi);
    // The system's own warning sign at this size, shared: never destroyed.
    state.icon = static_cast<HICON>(LoadImageW(nullptr, IDI_WARNING, IMAGE_ICON, iconSide, iconSide, LR_SHARED));

    const int margin = Scaled(kMargin, dpi), gap = Scaled(kGap, dpi);
    const SIZE text = TextSize(box, state.font, state.message, Scaled(kMostTextWidth, dpi));
    const int buttonWidth = Scaled(kButtonWidth, dpi), buttonHeight = Scaled(kButtonHeight, dpi);
    const int textLeft = margin + iconSide + gap;
    const int upper = std::max<int>(iconSide, text.cy);
    const int width = std::max<int>(textLeft + text.cx + margin, buttonWidth + 2 * margin);
    const int height = margin + upper + gap + buttonHeight + margin;

    HWND icon = GetDlgItem(box, kIconId);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(state.icon), 0);
    SetWindowPos(icon, nullptr, margin, margin, iconSide, iconSide, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND message = GetDlgItem(box, kMessageId);
    SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    SetWindowPos(message, nullptr, textLeft, margin + (upper - text.cy) / 2, text.cx, text.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    HWND button = GetDlgItem(box, IDOK);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    SetWindowPos(button, nullptr, width - margin - buttonWidth, height - margin - buttonHeight, buttonWidth,
                 buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);

    // The outer size for that client area, centred over the owner and kept
    // on the owner's monitor.
    RECT outer{0, 0, width, height};
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)), dpi);
    const int outerWidth = outer.right - outer.left, outerHeight = outer.bottom - outer.top;
    RECT owner{};
    GetWindowRect(GetWindow(box, GW_OWNER), &owner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int left = std::clamp<int>((owner.left + owner.right - outerWidth) / 2, area.left,
                                     std::max<int>(area.left, area.right - outerWidth));
    const int top = std::clamp<int>((owner.top + owner.bottom - outerHeight) / 2, area.top,
                                    std::max<int>(area.top, area.bottom - outerHeight));
    SetWindowPos(box, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<Box*>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<Box*>(lParam);
        SetWindowLongPtrW(box, DWLP_USER, lParam);
        Child(box, L"STATIC", {}, SS_ICON, kIconId, nullptr);
        Child(box, L"STATIC", state->message, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMessageId, nullptr);
        HWND button = Child(box, L"BUTTON", kAcceptWord, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, nullptr);
        LayOut(box, *state);
        MessageBeep(MB_ICONWARNING);
        SetFocus(button);
        return FALSE;  // the focus is set
    }
    case WM_DPICHANGED: LayOut(box, *state); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, IDOK);
        return TRUE;
    default: return FALSE;
    }
}

// A dialog template with no controls: they are made and placed when the
// box knows its density. Words after the header: menu, class, title.
std::vector<WORD> EmptyTemplate(std::wstring_view title) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    header->cdit = 0;
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

}  // namespace

void ShowFailureBox(HWND owner, std::wstring_view title, std::wstring_view message) {
    // Copied to end in a zero, as the dialog takes its texts.
    const std::wstring text(message);
    Box state{text};
    std::vector<WORD> dialog = EmptyTemplate(title);
    // A press held on the plot would keep the pointer's input from the box.
    ReleaseCapture();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                            BoxProc, reinterpret_cast<LPARAM>(&state));
    if (state.font) DeleteObject(state.font);
}

}  // namespace cordalia
