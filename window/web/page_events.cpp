// SPDX-License-Identifier: MIT
// The page's events, called by the worker's script (site/worker.js) one at
// a time, in the order the page queued them; each returns when its handler
// has ended, and the worker then tells the page it may send the next.
#include <emscripten.h>
#include <memory>
#include <optional>
#include <string>

#include "window/web/page_front_end.h"
#include "window/web/run_program.h"

namespace cordalia {
namespace {

const WindowLayout* programLayout = nullptr;
std::unique_ptr<web::PageFrontEnd> page;

}  // namespace

int RunWebProgram(const WindowLayout& layout) {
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

// Kinds of event as site/worker.js names them.
enum EventKind { kLoad = 0, kCommand1 = 1, kCommand2 = 2, kPress = 3 };

// A press comes as its position in CSS pixels from the plot's corner.
EMSCRIPTEN_KEEPALIVE void cordalia_event(int kind, double density, double x, double y) {
    using namespace cordalia;
    page->SetDensity(density);
    Form1& form = page->Window();
    switch (kind) {
    case kLoad: form.Load(); break;
    case kCommand1: form.Command1Click(); break;
    case kCommand2: form.Command2Click(); break;
    case kPress:
        if (const std::optional<PlotPixel> pressed = form.Picture1().PixelAt(x, y)) {
            form.Picture1MouseDown(*pressed);
        }
        break;
    default: break;
    }
}
}
