// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include "window/colour_scheme.h"
#include "window/controls.h"
#include "window/font_rule.h"
#include "window/form1.h"
#include "window/front_end.h"
#include "window/win32/field_menu.h"
#include "window/window_layout.h"

namespace cordalia {

// Form1 shown with Win32's own controls: edit fields, push buttons and a
// window of the program's own for the plot, on a top-level window with a
// fixed border and the close box only. The labels are drawn by the window
// itself, transparent over its grey, so that where two labels' boxes
// overlap both captions show and where a field overlaps one it covers it.
// Per-monitor aware: every size is the layout's at the monitor's density.
// What the window's thread needs before the first window: COM, through
// which screen readers get the fields' names, and the version 6 controls
// the manifest asks for. For the life of the thread's windows.
class WindowThread {
public:
    WindowThread();
    ~WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

private:
    bool com_;
};

class Form1Window final : private FrontEnd {
public:
    // Makes the window and its controls, hidden, and runs Load. Throws
    // std::runtime_error when the system refuses a window.
    Form1Window(HINSTANCE instance, const WindowLayout& layout);
    ~Form1Window();
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Normal and centred, or maximised with its designed size, centred, as
    // the size it is restored to; the focus on the plot.
    void ShowInStartState();

    // Keys the window handles before the control with the focus sees them:
    // Tab and Shift+Tab move the focus round the window's ring, Enter and
    // Escape in a field do nothing. True when the message was taken.
    bool TakeKey(const MSG& message);

private:
    // The window made already, hidden, so that Form1 is made for the density
    // of the monitor it is on.
    Form1Window(HINSTANCE instance, const WindowLayout& layout, HWND window);
    static HWND MakeWindow(HINSTANCE instance);

    std::string FieldText(FieldId field) const override;
    std::string DecimalMark() const override;
    void ShowRunCaption(std::string_view caption) override;
    void ShowFailure(std::string_view message) override;
    void FocusField(FieldId field) override;
    void RepaintPlot() override;
    double PlotDensity() const override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PlotProc(HWND plot, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandlePlot(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void PlaceControls();
    void ChooseFaces();
    void MakeFonts();
    void ApplyColours();
    void Annotate();
    // The outer size that holds the layout's client area at a density.
    SIZE OuterSize(UINT dpi) const;
    void SizeWindow(const RECT* suggested);
    void PaintLabels(HDC dc);
    void PaintPlot(HDC dc);
    void PressPlot(LPARAM position);

    // A control's rectangle in the client area at the window's density.
    RECT DeviceRect(const Control& control) const;
    HFONT FontFor(const Control& control);

    HINSTANCE instance_;
    const WindowLayout& layout_;
    const std::vector<Control> controls_;  // lowest first
    HWND window_ = nullptr;
    HWND picture1_ = nullptr;
    HWND command1_ = nullptr;
    std::map<std::string, HWND> byName_;      // every control that is a window
    std::map<HWND, ControlAction> actions_;   // what a press of each fires
    std::array<HWND, kFieldCount> fields_{};  // by FieldIndex
    std::vector<HWND> focusRing_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    WindowFaces faces_;
    std::map<std::pair<double, FontRole>, HFONT> fonts_;  // at dpi_, by size and role
    WindowColours colours_{};
    HBRUSH background_ = nullptr;
    FieldMenus fieldMenus_;
    Form1 form_;
};

}  // namespace cordalia
