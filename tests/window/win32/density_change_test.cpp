// SPDX-License-Identifier: MIT
// The Win32 window told that it is now on a monitor of another density, as
// Windows tells it when the window moves there (wine gives every monitor
// one density, so the message is sent here by hand): the window, its
// controls and the plot's square take up the new density at once, the
// picture drawn before is shown scaled, and the next clear takes up a
// canvas of the new density, shown pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include <windows.h>

#include "dynamics/parameter_sheet.h"
#include "form1_window.h"
#include "plot/raster_canvas.h"
#include "plot/viewport.h"

namespace cordalia {
namespace {

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

HWND ChildOfClass(HWND window, const wchar_t* kind, const wchar_t* text = nullptr) {
    return FindWindowExW(window, nullptr, kind, text);
}

// What the plot shows, as grey levels, row by row.
std::vector<std::uint8_t> Shown(HWND plot) {
    UpdateWindow(plot);
    const SIZE size = ClientSize(plot);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    HDC screen = GetDC(plot);
    BitBlt(memory, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
    ReleaseDC(plot, screen);
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<std::uint8_t>(pixels[i] & 0xFF);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return grey;
}

std::vector<std::uint8_t> StartPicture(int side) {
    RasterCanvas canvas(side, side);
    ResetPlot(ParameterSheet(), canvas);
    std::vector<std::uint8_t> rows;
    for (int row = 0; row < side; ++row) {
        const std::uint8_t* first = canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride();
        rows.insert(rows.end(), first, first + side);
    }
    return rows;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(DensityChange, TheWindowAtOnceAndTheCanvasAtTheNextClear) {
    const WindowThread thread;
    Form1Window form(GetModuleHandleW(nullptr), LargeLayout());
    form.ShowInStartState();
    Pump();
    HWND window = FindWindowW(L"CordaliaForm1", nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(GetDpiForWindow(window), 96u) << "the session runs at 96 dpi";
    HWND plot = ChildOfClass(window, L"CordaliaPicture1");
    HWND clear = ChildOfClass(window, L"Button", L"Borrar Todo");
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(Shown(plot), StartPicture(533));

    RECT suggested{10, 10, 10 + 1500, 10 + 1000};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    // The outer window is the one that holds the layout's client area at
    // 1.5 in a frame of 144 dpi. Wine keeps drawing its frame at 96 dpi,
    // so only the client area's width, between borders of one width at
    // both densities, can be held to the layout here.
    RECT outer{0, 0, 1491, 968};  // 994 × 645 pixels at 1.5, rounded up
    AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), 144);
    RECT placed{};
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.left, suggested.left);
    EXPECT_EQ(placed.top, suggested.top);
    EXPECT_EQ(placed.right - placed.left, outer.right - outer.left);
    EXPECT_EQ(placed.bottom - placed.top, outer.bottom - outer.top);
    EXPECT_EQ(ClientSize(window).cx, 1491);
    RECT button{};
    GetWindowRect(clear, &button);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, 1128) << "752 pixels at 1.5";
    EXPECT_EQ(button.right - button.left, 122) << "81 pixels at 1.5, from edge to edge";
    EXPECT_EQ(ClientSize(plot).cx, 800) << "the square at the new density";
    EXPECT_EQ(ClientSize(plot).cy, 800);
    const std::vector<std::uint8_t> scaled = Shown(plot);
    EXPECT_NE(scaled, StartPicture(800)) << "the picture of 533 pixels, scaled";

    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(clear), BN_CLICKED), reinterpret_cast<LPARAM>(clear));
    Pump();
    EXPECT_EQ(Shown(plot), StartPicture(800)) << "a canvas of 800 pixels, one to one";
}

}  // namespace
}  // namespace cordalia
