// SPDX-License-Identifier: MIT
#include "dynamics/failure.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

// How a typed text is quoted. The message is plain text, and the quote must
// show what was typed, as typed, without letting it reshape the sentence:
//
// - Isolated: U+2068 FIRST STRONG ISOLATE before the opening «, U+2069 POP
//   DIRECTIONAL ISOLATE after the closing ». The quote takes its direction
//   from its first strong letter, as the field shows the text, and nothing
//   in it can reorder the sentence around it. The marks stand outside the
//   guillemets so that «text» stays one piece of the sentence; inside a
//   right-to-left quote the guillemets are mirrored and still open it.
// - Characters that show nothing, or that move, join or break what stands
//   around them, are written as ⟨U+XXXX⟩ (hexadecimal, at least four
//   digits): controls (Cc), format characters (Cf: every bidirectional
//   control, the zero-width spaces and joiners, the soft hyphen, the byte
//   order mark), spaces other than U+0020 (Zs), the line and paragraph
//   separators (Zl, Zp), and the other default-ignorable code points
//   (variation selectors, Hangul fillers, tags). No such character of the
//   text reaches the message itself, so none can close the isolate early.
// - A byte that is not part of well-formed UTF-8 is written as ⟨0xNN⟩.
// - At most kQuotedTextLimit characters are shown, counted as they are seen:
//   a visible form counts all its characters and is never cut. A text that
//   does not fit ends in "…", which takes the last place. A 10,000-digit
//   text would make the message unreadable, and the failure keeps the
//   whole text anyway.
constexpr std::size_t kQuotedTextLimit = 40;
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

struct CodeRange {
    char32_t first, last;
};

// Cc, Cf, Zs except U+0020, Zl, Zp and Default_Ignorable_Code_Point, as of
// Unicode 15.0, merged into sorted ranges.
constexpr CodeRange kInvisible[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// What a field that looks empty holds: the White_Space characters and the
// zero-width spaces (U+180E, U+200B, U+2060, U+FEFF).
constexpr CodeRange kBlank[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x180E, 0x180E},
    {0x2000, 0x200B}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x2060}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF},
};

template <std::size_t N>
bool In(const CodeRange (&ranges)[N], char32_t code) {
    const auto after = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                                        [](char32_t c, const CodeRange& r) { return c < r.first; });
    return after != std::begin(ranges) && code <= std::prev(after)->last;
}

// One code point of well-formed UTF-8, or one byte that is not part of any.
struct Decoded {
    char32_t code;
    std::size_t bytes;
    bool wellFormed;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const Decoded stray{lead, 1, false};
    if (lead < 0x80) return {lead, 1, true};
    // Lead bytes C0, C1 and F5 to FF begin no well-formed sequence.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return stray;
    constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code = lead & (0x7Fu >> length);
    if (text.size() - at < length) return stray;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return stray;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if (code < kLowest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return stray;
    return {code, length, true};
}

std::string Hex(std::uint32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    while (digits-- > 0 || value != 0) {
        out.insert(out.begin(), kDigits[value & 0xFu]);
        value >>= 4;
    }
    return out;
}

// What the quote shows for the code point or byte at the start of a text,
// and how many characters that is.
struct Shown {
    std::string text;
    std::size_t characters;
};

Shown ShownFor(std::string_view text, const Decoded& d) {
    std::string form;
    if (!d.wellFormed) {
        form = "⟨0x" + Hex(d.code, 2) + "⟩";
    } else if (In(kInvisible, d.code)) {
        form = "⟨U+" + Hex(d.code, 4) + "⟩";
    } else {
        return {std::string(text.substr(0, d.bytes)), 1};
    }
    // "⟨" and "⟩" take three bytes each and show as one character.
    return {form, form.size() - 4};
}

std::string Quote(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    // How much of shown leaves room for the "…" of a text that is cut.
    std::size_t beforeEllipsis = std::string::npos;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        const Shown piece = ShownFor(text.substr(at), d);
        if (beforeEllipsis == std::string::npos && characters + piece.characters >= kQuotedTextLimit) {
            beforeEllipsis = shown.size();
        }
        if (characters + piece.characters > kQuotedTextLimit) {
            shown.resize(beforeEllipsis);
            shown += "…";
            break;
        }
        shown += piece.text;
        characters += piece.characters;
        at += d.bytes;
    }
    return std::string(kFirstStrongIsolate) + "«" + shown + "»" + std::string(kPopDirectionalIsolate);
}

bool IsBlank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (!d.wellFormed || !In(kBlank, d.code)) return false;
        at += d.bytes;
    }
    return true;
}

std::string Compose(FailureKind kind, std::optional<FieldId> field, const std::string& text) {
    const std::string subject = field ? FieldAsSubject(*field) : std::string();
    switch (kind) {
    case FailureKind::NotANumber:
        if (IsBlank(text)) return subject + " está vacío: escriba un número.";
        return subject + " contiene " + Quote(text) + ", que no es un número.";
    case FailureKind::OutOfRange:
        return subject + " contiene " + Quote(text) + ", un número demasiado grande para las cuentas del programa.";
    case FailureKind::ZeroScale:
        if (!field) return "La escala no puede ser cero.";
        return subject + " contiene " + Quote(text) +
               ": la escala no puede ser cero, no dejaría ningún cuadrado visible.";
    case FailureKind::Overflow:
        return "Las cuentas se desbordaron: la trayectoria creció más allá de lo que el "
               "programa puede calcular y se detuvo.";
    case FailureKind::CoordinateOutOfRange:
        if (field) {
            return subject + " contiene " + Quote(text) +
                   ", que deja el cuadrado visible demasiado lejos para dibujarlo.";
        }
        return "Un punto queda demasiado lejos para dibujarlo: el centro, la escala o la "
               "trayectoria salen del rango del dibujo, y el dibujo se detuvo.";
    }
    return {};
}

}  // namespace

Failure::Failure(FailureKind kind, std::optional<FieldId> field, std::string typedText)
    : std::runtime_error(Compose(kind, field, typedText)),
      kind_(kind),
      field_(field),
      typedText_(std::move(typedText)) {}

std::string FailureMessage(const Failure& failure) { return failure.what(); }

void ThrowOverflow() { throw Failure(FailureKind::Overflow, std::nullopt, {}); }

void ThrowCoordinateOutOfRange() { throw Failure(FailureKind::CoordinateOutOfRange, std::nullopt, {}); }

}  // namespace cordalia
