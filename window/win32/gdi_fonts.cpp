// SPDX-License-Identifier: MIT
#include "window/win32/gdi_fonts.h"

#include "window/units.h"
#include "window/win32/win32_text.h"

namespace cordalia {
namespace {

// A push button's edge, and beside the caption the focus rectangle with
// its gap, per side; above and below the caption only the edge.
constexpr int kButtonEdgePixels = 2;
constexpr int kButtonSidePixels = 4;

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Only a family of that very name: GDI would quietly substitute another
// face for a missing one, and a caption drawn in it may no longer fit.
bool FamilyPresent(HDC dc, std::string_view face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = ToWide(face);
    if (name.size() >= LF_FACESIZE) return false;
    name.copy(wanted.lfFaceName, name.size());
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::string MessageFontFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return ToUtf8(metrics.lfMessageFont.lfFaceName);
}

}  // namespace

std::vector<std::string> GdiCandidateFaces() {
    HDC dc = GetDC(nullptr);
    std::vector<std::string> faces =
        CandidateFaces([dc](std::string_view face) { return FamilyPresent(dc, face); }, MessageFontFace());
    ReleaseDC(nullptr, dc);
    return faces;
}

int CharacterPixels(double points, UINT dpi) { return ScaledPixels(PixelsOfPoints(points), DensityOfDpi(dpi)); }

HFONT FontAt(const std::string& face, double points, bool bold, UINT dpi, bool anyCharacters) {
    LOGFONTW font{};
    font.lfHeight = -CharacterPixels(points, dpi);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = FALSE;
    font.lfUnderline = FALSE;
    font.lfStrikeOut = FALSE;
    font.lfCharSet = anyCharacters ? DEFAULT_CHARSET : ANSI_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring name = ToWide(face);
    name.copy(font.lfFaceName, std::min<std::size_t>(name.size(), LF_FACESIZE - 1));
    return CreateFontIndirectW(&font);
}

RECT ButtonCaptionRoom(RECT button, UINT dpi) {
    const int side = ScaledPixels(kButtonSidePixels, DensityOfDpi(dpi)),
              edge = ScaledPixels(kButtonEdgePixels, DensityOfDpi(dpi));
    return {button.left + side, button.top + edge, button.right - side, button.bottom - edge};
}

GdiTextMeasure::GdiTextMeasure(UINT dpi, std::function<RECT(const std::string& control)> rectOf)
    : dpi_(dpi), rectOf_(std::move(rectOf)), dc_(CreateCompatibleDC(nullptr)) {}

GdiTextMeasure::~GdiTextMeasure() { DeleteDC(dc_); }

bool GdiTextMeasure::Fits(const std::string& face, const CaptionFit& fit) const {
    RECT box = rectOf_(fit.control);
    if (fit.oneLine) box = ButtonCaptionRoom(box, dpi_);
    const int width = box.right - box.left, height = box.bottom - box.top;
    HFONT font = FontAt(face, fit.points, fit.bold, dpi_, false);
    const HGDIOBJ old = SelectObject(dc_, font);
    // GDI gives a bitmap face only in the sizes it was drawn in, and
    // quietly the nearest one for any other, or another face: a face that
    // comes at another size (a bitmap one) or without the weight asked for
    // is not the face asked for, and does not count.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, given);
    const bool scalable = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
    const bool asked =
        CompareStringOrdinal(given, -1, ToWide(face).c_str(), -1, TRUE) == CSTR_EQUAL &&
        (scalable || metrics.tmHeight - metrics.tmInternalLeading == CharacterPixels(fit.points, dpi_)) &&
        (!fit.bold || metrics.tmWeight >= FW_BOLD);
    const std::wstring caption = ToWide(fit.caption);
    RECT bounds{0, 0, width, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | DT_LEFT | (fit.oneLine ? DT_SINGLELINE : DT_WORDBREAK);
    DrawTextW(dc_, caption.c_str(), static_cast<int>(caption.size()), &bounds, format);
    SelectObject(dc_, old);
    DeleteObject(font);
    return asked && bounds.right - bounds.left <= width && bounds.bottom - bounds.top <= height;
}

}  // namespace cordalia
