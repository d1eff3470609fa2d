// SPDX-License-Identifier: MIT
#include "window/web/page_shell.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "window/colour_scheme.h"
#include "window/controls.h"
#include "window/font_rule.h"
#include "window/web/unsupported_sentence.h"

namespace cordalia::web {
namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// "Label1(12)" is a valid id; a selector needs its brackets escaped.
std::string Selector(std::string_view name) {
    std::string out = "#";
    for (const char c : name) {
        if (c == '(' || c == ')') out += '\\';
        out += c;
    }
    return out;
}

std::string Css(Rgb c) {
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

std::string Px(int twips) { return std::to_string(ToPixels(twips)) + "px"; }

// CSS points are 1/72 of a CSS inch of 96 CSS pixels, as the desktop
// builds' points are at 96 dpi.
std::string Points(double points) {
    std::string text = std::to_string(points);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "pt";
}

// The font rule's faces in its order, every one a page may find on the
// user's system: the design's own, then those with its widths (Liberation
// Sans and Arimo have Arial's metrics), the narrow ones last, and the
// browser's sans-serif when none is there.
std::string FontFamilies() {
    std::string families;
    for (const std::string& face : CandidateFaces([](std::string_view) { return true; }, "sans-serif")) {
        if (face == "sans-serif") continue;
        families += "\"" + face + "\", ";
    }
    return families + "sans-serif";
}

// The font rule's role of a control, as the page's script reads it.
const char* RoleName(FontRole role) {
    switch (role) {
    case FontRole::Caption: return "caption";
    case FontRole::Title: return "title";
    case FontRole::RunButton: return "run";
    case FontRole::Window: break;
    }
    return "window";
}

int TabIndexOf(const std::string& name) {
    const std::vector<std::string> ring = FocusRing();
    const auto at = std::find(ring.begin(), ring.end(), name);
    return at == ring.end() ? 0 : static_cast<int>(at - ring.begin()) + 1;
}

// The browser's own colour scheme, as the desktop's is read in the Qt
// build: its canvas colour and its text. Chromium's dark canvas is
// RGB(18, 18, 18); every browser's text there is white.
const Scheme kLightPage{kWhite, kBlack, kBlack};
const Scheme kDarkPage{{18, 18, 18}, kWhite, kWhite};

std::string SchemeRules(const Scheme& scheme) {
    const WindowColours colours = ColoursUnder(scheme);
    std::string css = "html, body, #Form1 { background: " + Css(colours.background) + "; }\n";
    css += "#Form1 .caption { color: " + Css(colours.captions) + "; }\n";
    css += "#Form1 .credit { color: " + Css(colours.creditText.value_or(scheme.text)) + "; }\n";
    css += "#unsupported, #failure { color: " + Css(scheme.text) + "; }\n";
    return css;
}

}  // namespace

std::string PageHtml(const WindowLayout& layout, std::string_view program) {
    std::string html =
        "<!doctype html>\n"
        "<!-- SPDX-License-Identifier: MIT -->\n"
        "<html lang=\"es\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        // Nothing from elsewhere: the page, its style, its scripts and its
        // module come from where the page came from, and it sends nothing.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'self' "
        "'wasm-unsafe-eval'; worker-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'\">\n"
        "<meta name=\"viewport\" content=\"width=device-width\">\n"
        "<title>Cordalia de Fase</title>\n"
        "<link rel=\"stylesheet\" href=\"page.css\">\n"
        "<link rel=\"stylesheet\" href=\"" +
        std::string(program) +
        ".css\">\n"
        "<script src=\"page.js\" defer></script>\n"
        "</head>\n"
        "<body>\n"
        "<div id=\"Form1\" data-program=\"" +
        std::string(program) + "\">\n";
    const std::vector<Control> controls = ControlsOf(layout);
    for (const Control& control : controls) {
        const std::string id = Escaped(control.name);
        const int tabIndex = TabIndexOf(control.name);
        const std::string tab = tabIndex > 0 ? " tabindex=\"" + std::to_string(tabIndex) + "\"" : "";
        std::string role = std::string(" data-font=\"") + RoleName(control.font) + "\"";
        // What a press of it does, as the page hands it to Form1::Dispatch.
        if (control.action != ControlAction::None) {
            role += " data-action=\"" + std::to_string(static_cast<int>(control.action)) + "\"";
        }
        // Captions it shows besides its own, which must fit as well.
        for (const CaptionFit& fit : CaptionsIn(control.font, controls)) {
            if (fit.control == control.name && fit.caption != control.text) {
                role += " data-also=\"" + Escaped(fit.caption) + "\"";
            }
        }
        switch (control.kind) {
        case ControlKind::Label: {
            const char* kind = control.colour == TextColour::Caption  ? "label caption"
                               : control.colour == TextColour::Credit ? "label credit"
                                                                      : "label";
            html += "<div id=\"" + id + "\" class=\"" + kind + "\"" + role + ">" + Escaped(control.text) + "</div>\n";
            break;
        }
        case ControlKind::Plot:
            html += "<canvas id=\"" + id + "\" role=\"img\" aria-label=\"" + Escaped(control.accessibleName) + "\"" +
                    tab + role + "></canvas>\n";
            break;
        case ControlKind::Button:
            html +=
                "<button id=\"" + id + "\" type=\"button\"" + tab + role + ">" + Escaped(control.text) + "</button>\n";
            break;
        case ControlKind::Field:
            html += "<input id=\"" + id + "\" type=\"text\" value=\"" + Escaped(control.text) + "\" aria-label=\"" +
                    Escaped(control.accessibleName) + "\"" + tab + role +
                    " spellcheck=\"false\" autocomplete=\"off\">\n";
            break;
        }
    }
    html +=
        "</div>\n"
        // The failure box: the page's own, so that its button speaks
        // Spanish whatever the browser's language.
        "<dialog id=\"failure\"><p id=\"failureText\"></p><button id=\"failureOk\" type=\"button\">Aceptar</button>"
        "</dialog>\n"
        "<p id=\"unsupported\" hidden>" +
        Escaped(kUnsupportedSentence) +
        "</p>\n"
        "<p id=\"notLoaded\" hidden>" +
        Escaped(kNotLoadedSentence) +
        "</p>\n"
        "</body>\n"
        "</html>\n";
    return html;
}

std::string PageCss(const WindowLayout& layout) {
    std::string css = "/* SPDX-License-Identifier: MIT */\n#Form1 { width: " + Px(layout.client.width) +
                      "; height: " + Px(layout.client.height) + "; }\n";
    css += "#Form1 > *, #failure { font-family: " + FontFamilies() + "; }\n";
    for (const Control& control : ControlsOf(layout)) {
        const TwipsRect& r = control.rect;
        css += Selector(control.name) + " { left: " + Px(r.left) + "; top: " + Px(r.top) + "; width: " + Px(r.width) +
               "; height: " + Px(r.height);
        // The plot's size is the canvas's device pixels at its density,
        // which only the page knows.
        if (control.kind != ControlKind::Plot) {
            css += "; font-size: " + Points(control.points) + "; font-weight: " + (control.bold ? "bold" : "normal");
        }
        css += "; }\n";
    }
    css += SchemeRules(kLightPage);
    css += "@media (prefers-color-scheme: dark) {\n" + SchemeRules(kDarkPage) + "}\n";
    return css;
}

}  // namespace cordalia::web
