// SPDX-License-Identifier: MIT
#include "window/win32/form1_window.h"

#include <algorithm>
#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>
#include <stdexcept>
#include <windowsx.h>

#include "identity/program_identity.h"
#include "window/placement.h"
#include "window/units.h"
#include "window/win32/failure_box.h"
#include "window/win32/gdi_fonts.h"
#include "window/win32/win32_text.h"

namespace cordalia {
namespace {

constexpr wchar_t kWindowClass[] = L"CordaliaForm1";
constexpr wchar_t kPlotClass[] = L"CordaliaPicture1";
// A fixed border, a title bar with the window menu and the close box, and
// neither a minimise nor a maximise button. The labels are painted by the
// window itself, beneath the controls.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = 0;
constexpr int kFirstControlId = 100;

Rgb FromColourRef(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

COLORREF ColourRefOf(Rgb colour) { return static_cast<COLORREF>(ToColourRef(colour)); }

// The system's colours as the colour rule takes a scheme: the window face
// and the text of labels on it, which is the same in a window in the
// background.
Scheme SystemScheme() {
    const Rgb text = FromColourRef(GetSysColor(COLOR_WINDOWTEXT));
    return {FromColourRef(GetSysColor(COLOR_3DFACE)), text, text};
}

// The canvas's rows of grey bytes as they are: an 8-bit top-down
// device-independent bitmap with a grey palette. Its width is
// the canvas's stride, which keeps each row on four bytes as a bitmap's
// rows must be.
struct GreyBitmap {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

GreyBitmap GreyBitmapOf(const RasterCanvas& canvas) {
    GreyBitmap bitmap{};
    bitmap.header.biSize = sizeof(BITMAPINFOHEADER);
    bitmap.header.biWidth = canvas.Stride();
    bitmap.header.biHeight = -canvas.Height();
    bitmap.header.biPlanes = 1;
    bitmap.header.biBitCount = 8;
    bitmap.header.biCompression = BI_RGB;
    bitmap.header.biClrUsed = 256;
    for (int grey = 0; grey < 256; ++grey) {
        const auto level = static_cast<BYTE>(grey);
        bitmap.colours[grey] = {level, level, level, 0};
    }
    return bitmap;
}

void RegisterClasses(HINSTANCE instance, WNDPROC windowProc, WNDPROC plotProc) {
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.lpfnWndProc = windowProc;
    window.hInstance = instance;
    window.hIcon = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                 GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    window.hIconSm = static_cast<HICON>(LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.lpszClassName = kWindowClass;
    RegisterClassExW(&window);

    // No double clicks: a second press seeds as the first did. The pointer
    // keeps its shape over the plot, as over the rest of the window.
    WNDCLASSEXW plot{};
    plot.cbSize = sizeof plot;
    plot.lpfnWndProc = plotProc;
    plot.hInstance = instance;
    plot.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    plot.lpszClassName = kPlotClass;
    RegisterClassExW(&plot);
}

bool AnyButtonDown(WPARAM keys) {
    return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
}

bool KeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

WindowThread::WindowThread() : com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

WindowThread::~WindowThread() {
    if (com_) CoUninitialize();
}

HWND Form1Window::MakeWindow(HINSTANCE instance) {
    RegisterClasses(instance, WindowProc, PlotProc);
    const std::wstring title = ToWide(kWindowTitle);
    // Its messages go to the system's own handling until the object that
    // handles them exists.
    HWND window = CreateWindowExW(kWindowExStyle, kWindowClass, title.c_str(), kWindowStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) throw std::runtime_error("the system made no window");
    return window;
}

Form1Window::Form1Window(HINSTANCE instance, const WindowLayout& layout, HWND window)
    : instance_(instance),
      layout_(layout),
      controls_(ControlsOf(layout)),
      window_(window),
      dpi_(GetDpiForWindow(window)),
      form_(layout, static_cast<FrontEnd&>(*this), DensityOfDpi(dpi_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The rest in the delegating constructor, so that the window is destroyed
// when a control cannot be made.
Form1Window::Form1Window(HINSTANCE instance, const WindowLayout& layout)
    : Form1Window(instance, layout, MakeWindow(instance)) {
    ApplyColours();
    SizeWindow(nullptr);
    CreateControls();
    PlaceControls();
    ChooseFaces();
    MakeFonts();
    Annotate();
    form_.Load();
}

Form1Window::~Form1Window() {
    if (window_) DestroyWindow(window_);
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    if (background_) DeleteObject(background_);
}

void Form1Window::CreateControls() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& control = controls_[i];
        const std::wstring text = ToWide(control.text);
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(i)));
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;
        HWND made = nullptr;
        switch (control.kind) {
        case ControlKind::Label: continue;  // painted by the window
        case ControlKind::Plot:
            // Its text is what a screen reader calls it.
            made = CreateWindowExW(0, kPlotClass, ToWide(control.accessibleName).c_str(), child, 0, 0, 0, 0, window_,
                                   id, instance_, this);
            picture1_ = made;
            actions_[made] = control.action;
            break;
        case ControlKind::Button:
            // BS_PUSHBUTTON, never BS_DEFPUSHBUTTON: Enter presses nothing.
            made = CreateWindowExW(0, WC_BUTTONW, text.c_str(), child | BS_PUSHBUTTON, 0, 0, 0, 0, window_, id,
                                   instance_, nullptr);
            if (control.action == ControlAction::Command1Click) command1_ = made;
            actions_[made] = control.action;
            break;
        case ControlKind::Field:
            made = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, text.c_str(), child | ES_LEFT | ES_AUTOHSCROLL, 0, 0, 0,
                                   0, window_, id, instance_, nullptr);
            // No length limit: 0 lifts the edit field's own of 32,767
            // characters to the most a single-line field holds.
            SendMessageW(made, EM_SETLIMITTEXT, 0, 0);
            fields_[FieldIndex(*control.field)] = made;
            fieldMenus_.Attach(made);
            break;
        }
        if (!made) throw std::runtime_error("the system made no control " + control.name);
        byName_[control.name] = made;
    }
    for (const std::string& name : FocusRing()) focusRing_.push_back(byName_.at(name));
}

RECT Form1Window::DeviceRect(const Control& control) const {
    const double density = DensityOfDpi(dpi_);
    const int left = ToPixels(control.rect.left), top = ToPixels(control.rect.top);
    const int width = ToPixels(control.rect.width), height = ToPixels(control.rect.height);
    RECT rect{ScaledPixels(left, density), ScaledPixels(top, density), ScaledPixels(left + width, density),
              ScaledPixels(top + height, density)};
    if (control.kind == ControlKind::Plot) {
        // As many device pixels as the canvas of this density has.
        const PlotSize square = form_.Picture1().DeviceSize(density);
        rect.right = rect.left + square.width;
        rect.bottom = rect.top + square.height;
    }
    return rect;
}

void Form1Window::PlaceControls() {
    for (const Control& control : controls_) {
        const auto found = byName_.find(control.name);
        if (found == byName_.end()) continue;
        const RECT r = DeviceRect(control);
        SetWindowPos(found->second, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Form1Window::ChooseFaces() {
    const GdiTextMeasure measure(dpi_, [this](const std::string& name) {
        const auto control =
            std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.name == name; });
        return DeviceRect(*control);
    });
    faces_ = cordalia::ChooseFaces(controls_, GdiCandidateFaces(), measure);
}

HFONT Form1Window::FontFor(const Control& control) {
    const std::pair<double, FontRole> key{control.points, control.font};
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    // The window's own font shows what is typed into a field, in any script.
    HFONT font = FontAt(faces_.For(control.font), control.points, control.bold, dpi_, control.font == FontRole::Window);
    fonts_[key] = font;
    return font;
}

void Form1Window::MakeFonts() {
    std::map<std::pair<double, FontRole>, HFONT> old;
    old.swap(fonts_);
    for (const Control& control : controls_) {
        const auto found = byName_.find(control.name);
        HFONT font = FontFor(control);
        if (found != byName_.end()) SendMessageW(found->second, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    for (const auto& [key, font] : old) DeleteObject(font);
}

void Form1Window::ApplyColours() {
    colours_ = ColoursUnder(SystemScheme());
    if (background_) DeleteObject(background_);
    background_ = CreateSolidBrush(ColourRefOf(colours_.background));
}

void Form1Window::Annotate() {
    // The fields' names for screen readers: their own text is what was
    // typed, and the captions beside them are painted, not controls.
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services)))) {
        return;
    }
    for (const Control& control : controls_) {
        if (control.kind != ControlKind::Field) continue;
        std::wstring name = ToWide(control.accessibleName);
        services->SetHwndPropStr(byName_.at(control.name), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_NAME, name.data());
    }
    services->Release();
}

SIZE Form1Window::OuterSize(UINT dpi) const {
    const double density = DensityOfDpi(dpi);
    RECT outer{0, 0, ScaledPixels(ToPixels(layout_.client.width), density),
               ScaledPixels(ToPixels(layout_.client.height), density)};
    AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, kWindowExStyle, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void Form1Window::SizeWindow(const RECT* suggested) {
    const SIZE outer = OuterSize(dpi_);
    const int width = outer.cx, height = outer.cy;
    if (suggested) {
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const ScreenPoint corner =
        CentredTopLeft({work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
    SetWindowPos(window_, nullptr, corner.x, corner.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::ShowInStartState() {
    // The designed size is the one a maximised window is restored to.
    ShowWindow(window_, layout_.start == StartState::Maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetFocus(picture1_);
}

bool Form1Window::TakeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
    if (message.wParam == VK_TAB && !KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
        const auto at = std::find(focusRing_.begin(), focusRing_.end(), GetFocus());
        const std::size_t count = focusRing_.size();
        const std::size_t from = at == focusRing_.end() ? 0 : static_cast<std::size_t>(at - focusRing_.begin());
        const std::size_t to = KeyHeld(VK_SHIFT) ? (from + count - 1) % count : (from + 1) % count;
        HWND next = focusRing_[to];
        SetFocus(next);
        // As a dialog does: a field reached by the keyboard has its text
        // selected, and the focus is shown from now on.
        if (std::find(fields_.begin(), fields_.end(), next) != fields_.end()) SendMessageW(next, EM_SETSEL, 0, -1);
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return true;
    }
    // Enter and Escape in a field run nothing, and make no sound either.
    const bool inField = std::find(fields_.begin(), fields_.end(), message.hwnd) != fields_.end();
    return inField && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

std::string Form1Window::FieldText(FieldId field) const { return ToUtf8(WindowText(fields_[FieldIndex(field)])); }

std::string Form1Window::DecimalMark() const {
    wchar_t mark[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, static_cast<int>(std::size(mark))) == 0) {
        return ".";
    }
    return ToUtf8(mark);
}

void Form1Window::ShowRunCaption(std::string_view caption) {
    SetWindowTextW(command1_, ToWide(caption).c_str());
    // The handler keeps the message loop waiting until it ends; only an
    // immediate repaint lets the busy caption be seen during a trace.
    RedrawWindow(command1_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Form1Window::ShowFailure(std::string_view message) {
    // The sentence isolates its quote of the typed text between U+2068 and
    // U+2069. The box draws through GDI, and GDI shows those marks as empty
    // boxes where its text stack does not know them (wine's, and Windows'
    // own before it learnt isolates), so the box leaves them out. Nothing
    // is lost that matters here: the sentence reads left to right from its
    // first word, the typed text's own direction and invisible characters
    // are already written out visibly (⟨U+202E⟩), so a right-to-left quote
    // can only reorder itself, between the guillemets that still enclose it.
    std::wstring shown = ToWide(message);
    std::erase_if(shown, [](wchar_t c) { return c == L'\u2068' || c == L'\u2069'; });
    ShowFailureBox(window_, ToWide(kTitleCaption), shown);
}

void Form1Window::FocusField(FieldId field) {
    HWND edit = fields_[FieldIndex(field)];
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void Form1Window::RepaintPlot() { InvalidateRect(picture1_, nullptr, FALSE); }

// The density of the monitor the window is on, as the last WM_DPICHANGED
// told it.
double Form1Window::PlotDensity() const { return DensityOfDpi(dpi_); }

void Form1Window::PaintLabels(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    const COLORREF credit = colours_.creditText ? ColourRefOf(*colours_.creditText) : GetSysColor(COLOR_WINDOWTEXT);
    for (const Control& control : controls_) {
        if (control.kind != ControlKind::Label) continue;
        SetTextColor(dc, control.colour == TextColour::Caption ? ColourRefOf(colours_.captions) : credit);
        const HGDIOBJ old = SelectObject(dc, FontFor(control));
        RECT box = DeviceRect(control);
        const std::wstring caption = ToWide(control.text);
        // Clipped to its box, broken at blanks onto further lines.
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
    }
}

void Form1Window::PaintPlot(HDC dc) {
    const PlotSurface& surface = form_.Picture1();
    const RasterCanvas& canvas = surface.Canvas();
    const GreyBitmap bitmap = GreyBitmapOf(canvas);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&bitmap);
    const PlotPicture picture = surface.PictureAt(PlotDensity());
    if (picture.oneToOne) {
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(canvas.Width()), static_cast<DWORD>(canvas.Height()), 0, 0, 0,
                          static_cast<UINT>(canvas.Height()), canvas.Pixels(), info, DIB_RGB_COLORS);
        return;
    }
    RECT client{};
    GetClientRect(picture1_, &client);
    if (picture.fillWhite) FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetStretchBltMode(dc, picture.smooth ? HALFTONE : COLORONCOLOR);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, 0, 0, picture.width, picture.height, 0, 0, canvas.Width(), canvas.Height(), canvas.Pixels(), info,
                  DIB_RGB_COLORS, SRCCOPY);
}

void Form1Window::PressPlot(LPARAM position) {
    const std::optional<PlotPixel> pressed =
        form_.Picture1().PixelAtDevice(GET_X_LPARAM(position), GET_Y_LPARAM(position), PlotDensity());
    if (pressed) form_.Dispatch(actions_.at(picture1_), *pressed);
}

LRESULT CALLBACK Form1Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        self->window_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT Form1Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        PaintLabels(dc);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_CTLCOLORBTN:
        // The corners a themed button leaves are the window's grey.
        return reinterpret_cast<LRESULT>(background_);
    case WM_COMMAND: {
        const auto from = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) == BN_CLICKED) {
            const auto action = actions_.find(from);
            if (action != actions_.end()) form_.Dispatch(action->second);
        }
        if (HIWORD(wParam) == EN_CHANGE) fieldMenus_.NoteChange(from);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        // The desktop's colours changed: the grey and the credit line follow.
        ApplyColours();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_GETMINMAXINFO: {
        // The client area is the layout's also on a screen too small for
        // it: the system's bound, the screen's size, would cut it.
        DefWindowProcW(window_, message, wParam, lParam);
        const SIZE outer = OuterSize(dpi_);
        auto* bounds = reinterpret_cast<MINMAXINFO*>(lParam);
        bounds->ptMaxTrackSize.x = std::max<LONG>(bounds->ptMaxTrackSize.x, outer.cx);
        bounds->ptMaxTrackSize.y = std::max<LONG>(bounds->ptMaxTrackSize.y, outer.cy);
        return 0;
    }
    case WM_GETDPISCALEDSIZE: {
        // The client area stays the layout's at the new density.
        *reinterpret_cast<SIZE*>(lParam) = OuterSize(static_cast<UINT>(wParam));
        return TRUE;
    }
    case WM_DPICHANGED:
        // Everything takes up the new density at once but the plot's
        // canvas, which Form1 replaces at the next clear; until then the
        // picture is shown scaled.
        dpi_ = HIWORD(wParam);
        SizeWindow(reinterpret_cast<const RECT*>(lParam));
        PlaceControls();
        MakeFonts();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_DESTROY:
        // Closing the window ends the program; nothing is asked or kept.
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK Form1Window::PlotProc(HWND plot, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(plot, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(plot, GWLP_USERDATA));
    // While it is being made the plot is not picture1_ yet, and the
    // system's own handling makes it.
    if (!self || plot != self->picture1_) return DefWindowProcW(plot, message, wParam, lParam);
    return self->HandlePlot(message, wParam, lParam);
}

LRESULT Form1Window::HandlePlot(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;  // every pixel comes from the canvas
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(picture1_, &paint);
        PaintPlot(dc);
        EndPaint(picture1_, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        // Any button, with any keys held, seeds. The plot keeps the pointer
        // while a button is down, so that a further button pressed after
        // the pointer has left the square seeds off it, where it is.
        SetFocus(picture1_);
        SetCapture(picture1_);
        PressPlot(lParam);
        return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        if (!AnyButtonDown(GET_KEYSTATE_WPARAM(wParam)) && GetCapture() == picture1_) ReleaseCapture();
        return message == WM_XBUTTONUP ? TRUE : 0;
    default: return DefWindowProcW(picture1_, message, wParam, lParam);
    }
}

}  // namespace cordalia
