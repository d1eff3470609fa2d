// SPDX-License-Identifier: MIT
// The page's events, called by the worker's script (site/worker.js) one at
// a time, in the order the page queued them; each returns when its handler
// has ended, and the worker then tells the page it may send the next.
#include <emscripten.h>
#include <memory>
#include <optional>
#include <string>

#include "window/run_program.h"
#include "window/web/page_front_end.h"

namespace cordalia {
namespace {

const WindowLayout* programLayout = nullptr;
std::unique_ptr<web::PageFrontEnd> page;

}  // namespace

// In a page's worker: keep the program's layout for the window that the
// page's first message makes, and return, leaving the module running for
// the page's events. The page has no command line, and the worker says
// nothing before there is a window.
int RunProgram(int, char**, const char*, const WindowLayout& layout) {
    programLayout = &layout;
    return 0;
}

}  // namespace cordalia

extern "C" {

// The window, made at the page's density with its decimal mark, and its
// Load event, with the default texts the page shows.
EMSCRIPTEN_KEEPALIVE void cordalia_load(const char* decimalMark, double density) {
    using namespace cordalia;
    page = std::make_unique<web::PageFrontEnd>(*programLayout, decimalMark, density);
}

EMSCRIPTEN_KEEPALIVE void cordalia_set_field(int index, const char* text) {
    cordalia::page->SetFieldText(static_cast<std::size_t>(index), text);
}

EMSCRIPTEN_KEEPALIVE double cordalia_showing_ms() { return cordalia::page->TakeShowingMs(); }

// Load, and then every press of a control, as its row in the table names
// its action (the page's data-action); a press of the plot comes with its
// position in CSS pixels from the plot's corner.
EMSCRIPTEN_KEEPALIVE void cordalia_load_event(double density) {
    cordalia::page->SetDensity(density);
    cordalia::page->Window().Load();
}

// The screen's density changed under the page: the present canvas, shown
// for it until the next clear takes it up.
EMSCRIPTEN_KEEPALIVE void cordalia_show(double density) {
    cordalia::page->SetDensity(density);
    cordalia::page->ShowPicture();
}

EMSCRIPTEN_KEEPALIVE void cordalia_dispatch(int action, double density, double x, double y) {
    using namespace cordalia;
    page->SetDensity(density);
    Form1& form = page->Window();
    const auto pressed = static_cast<ControlAction>(action);
    if (pressed == ControlAction::Picture1MouseDown) {
        // A position that names no pixel presses nothing.
        if (const std::optional<PlotPixel> pixel = form.Picture1().PixelAt(x, y)) form.Dispatch(pressed, *pixel);
        return;
    }
    form.Dispatch(pressed);
}
}
