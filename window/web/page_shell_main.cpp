// SPDX-License-Identifier: MIT
// Writes the page of one program and its style sheet, at build time:
//   page_shell <program> <layout: large | compact> <page.html> <page.css>
#include "window/web/page_shell.h"

#include <cstdio>
#include <fstream>
#include <string_view>

#include "window/window_layout.h"

namespace {

bool Write(const char* file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: page_shell <program> <large | compact> <page.html> <page.css>\n", stderr);
        return 2;
    }
    const std::string_view which = argv[2];
    if (which != "large" && which != "compact") return 2;
    const cordalia::WindowLayout& layout = which == "large" ? cordalia::LargeLayout() : cordalia::CompactLayout();
    return Write(argv[3], cordalia::web::PageHtml(layout, argv[1])) && Write(argv[4], cordalia::web::PageCss(layout))
               ? 0
               : 1;
}
