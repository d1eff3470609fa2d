// SPDX-License-Identifier: MIT
// How a message quotes the text as typed: as plain characters, with what
// cannot be seen made visible, isolated from the sentence's direction, and
// "vacío" for a text of blanks only.
#include "dynamics/failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "dynamics/parameter_fields.h"

namespace cordalia {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The quote as the sentence holds it, between its two isolate marks.
std::string Quoted(const std::string& shown) { return "\u2068«" + shown + "»\u2069"; }

// Most suites here go through this one sentence, with kind and field held fixed, so a difference
// between two messages can come only from the typed text. The field is the one the message calls
// «Escala».
std::string NotANumberMessage(const std::string& typed) {
    return FailureMessage(Failure(FailureKind::NotANumber, kScaleField, typed));
}

// Shared by Quote and QuoteLimit. The texts are std::string because some rows hold a NUL or bytes
// that are not UTF-8. The name becomes part of the test name through the lambda of each suite, so
// it must be unique within its suite and hold only ASCII letters, digits and underscores.
struct ShownCase {
    const char* name;
    std::string typed;
    std::string shown;  // what the quote shows between its guillemets
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownCase. Without it a failing case would be listed as a dump of the struct's bytes.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class Quote : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Quote, AsTyped) {
    const ShownCase& c = GetParam();
    // The whole sentence is compared, not just the quote, so a change of wording, of the field's
    // name or of the isolate marks fails every row.
    EXPECT_EQ(NotANumberMessage(c.typed), "El campo «Escala» contiene " + Quoted(c.shown) + ", que no es un número.");
}

// Typed and shown are equal in each row: tags are not stripped and entities are neither decoded
// nor escaped again. "&lt;5" stays five characters and does not turn into "<5" or "&amp;lt;5".
INSTANTIATE_TEST_SUITE_P(
    Markup, Quote,
    ::testing::Values(ShownCase{"bold", "<b>5</b>", "<b>5</b>"},
                      ShownCase{"image", "<img src=/tmp/picture.png>", "<img src=/tmp/picture.png>"},
                      ShownCase{"table", "<table><tr><td>5", "<table><tr><td>5"}, ShownCase{"entity", "&lt;5", "&lt;5"},
                      ShownCase{"ampersand_entity", "&amp;", "&amp;"}, ShownCase{"line_break", "5<br>5", "5<br>5"},
                      ShownCase{"script", "<script>alert(5)</script>", "<script>alert(5)</script>"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Spaces, Quote,
                         ::testing::Values(ShownCase{"ordinary_space_stays", "1 2", "1 2"},
                                           ShownCase{"no_break_space", "\u00A05", "⟨U+00A0⟩5"},
                                           ShownCase{"narrow_no_break_space", "5\u202F", "5⟨U+202F⟩"},
                                           ShownCase{"em_space", "\u20035", "⟨U+2003⟩5"},
                                           ShownCase{"ideographic_space", "\u30005", "⟨U+3000⟩5"},
                                           ShownCase{"ogham_space", "\u16805", "⟨U+1680⟩5"},
                                           ShownCase{"line_separator", "1\u20282", "1⟨U+2028⟩2"},
                                           ShownCase{"paragraph_separator", "1\u20292", "1⟨U+2029⟩2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A test for Unicode's format category alone would not satisfy these rows: the variation selector
// is classed as a mark and the Hangul filler as a letter, yet both must be made visible. Four hex
// digits are the minimum and not a fixed width, so U+E0041 shows five.
INSTANTIATE_TEST_SUITE_P(Format, Quote,
                         ::testing::Values(ShownCase{"zero_width_space", "\u200B5", "⟨U+200B⟩5"},
                                           ShownCase{"zero_width_joiner", "1\u200D2", "1⟨U+200D⟩2"},
                                           ShownCase{"word_joiner", "1\u20602", "1⟨U+2060⟩2"},
                                           ShownCase{"byte_order_mark", "\uFEFF5", "⟨U+FEFF⟩5"},
                                           ShownCase{"soft_hyphen", "1\u00AD2", "1⟨U+00AD⟩2"},
                                           ShownCase{"mongolian_vowel_separator", "\u180E5", "⟨U+180E⟩5"},
                                           ShownCase{"interlinear_annotation", "\uFFF95", "⟨U+FFF9⟩5"},
                                           ShownCase{"arabic_number_sign", "\u06005", "⟨U+0600⟩5"},
                                           ShownCase{"variation_selector", "5\uFE0F", "5⟨U+FE0F⟩"},
                                           ShownCase{"hangul_filler", "\u31645", "⟨U+3164⟩5"},
                                           ShownCase{"tag_beyond_four_digits", "5\U000E0041", "5⟨U+E0041⟩"}),
                         [](const auto& info) { return std::string(info.param.name); });

// No bidirectional control of the text reaches the sentence; a pop of the
// isolate, above all, would end the quote's isolation early.
INSTANTIATE_TEST_SUITE_P(Direction, Quote,
                         ::testing::Values(ShownCase{"right_to_left_override", "\u202E5", "⟨U+202E⟩5"},
                                           ShownCase{"left_to_right_embedding", "\u202A5", "⟨U+202A⟩5"},
                                           ShownCase{"pop_directional_formatting", "5\u202C", "5⟨U+202C⟩"},
                                           ShownCase{"right_to_left_isolate", "\u20675", "⟨U+2067⟩5"},
                                           ShownCase{"pop_directional_isolate", "5\u2069", "5⟨U+2069⟩"},
                                           ShownCase{"right_to_left_mark", "\u200F5", "⟨U+200F⟩5"},
                                           ShownCase{"arabic_letter_mark", "\u061C5", "⟨U+061C⟩5"},
                                           ShownCase{"hebrew_letters_stay", "\u05D0\u05D1", "\u05D0\u05D1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The NUL row needs the explicit length 3, because a std::string built from a plain literal stops
// at the first NUL. Its literal is split because "\02" would be read as one octal escape. In the
// escape row only the control byte is replaced; the "[1m" after it is ordinary text and stays.
INSTANTIATE_TEST_SUITE_P(Controls, Quote,
                         ::testing::Values(ShownCase{"tab", "1\t2", "1⟨U+0009⟩2"},
                                           ShownCase{"line_feed", "1\n2", "1⟨U+000A⟩2"},
                                           ShownCase{"carriage_return", "1\r", "1⟨U+000D⟩"},
                                           ShownCase{"nul",
                                                     std::string("1\0"
                                                                 "2",
                                                                 3),
                                                     "1⟨U+0000⟩2"},
                                           ShownCase{"escape", "\x1B[1m5", "⟨U+001B⟩[1m5"},
                                           ShownCase{"delete", "5\x7F", "5⟨U+007F⟩"},
                                           ShownCase{"next_line", "1\u00852", "1⟨U+0085⟩2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window hands well-formed UTF-8; the core says what it got anyway.
INSTANTIATE_TEST_SUITE_P(Bytes, Quote,
                         ::testing::Values(ShownCase{"stray_continuation",
                                                     "\x80"
                                                     "5",
                                                     "⟨0x80⟩5"},
                                           ShownCase{"cut_sequence",
                                                     "\xE2\x82"
                                                     "5",
                                                     "⟨0xE2⟩⟨0x82⟩5"},
                                           ShownCase{"sequence_at_the_end", "5\xE2\x82", "5⟨0xE2⟩⟨0x82⟩"},
                                           ShownCase{"overlong_slash", "\xC0\xAF", "⟨0xC0⟩⟨0xAF⟩"},
                                           ShownCase{"surrogate", "\xED\xA0\x80", "⟨0xED⟩⟨0xA0⟩⟨0x80⟩"},
                                           ShownCase{"beyond_unicode", "\xF4\x90\x80\x80", "⟨0xF4⟩⟨0x90⟩⟨0x80⟩⟨0x80⟩"},
                                           ShownCase{"never_a_lead", "\xFF", "⟨0xFF⟩"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing here is rewritten. A combining accent stays because it shows on its base letter, and
// typed guillemets or a typed "⟨U+00A0⟩" get no escaping. The last row therefore shows the same
// quote as a real no-break space before a 5.
INSTANTIATE_TEST_SUITE_P(Visible, Quote,
                         ::testing::Values(ShownCase{"accented", "cinco,ñ", "cinco,ñ"},
                                           ShownCase{"combining_accent", "e\u0301", "e\u0301"},
                                           ShownCase{"arabic_indic_digits", "\u0661\u0662", "\u0661\u0662"},
                                           ShownCase{"ideograph", "五", "五"},
                                           ShownCase{"outside_the_basic_plane", "😀", "😀"},
                                           ShownCase{"guillemets_typed", "«5»", "«5»"},
                                           ShownCase{"visible_form_typed", "⟨U+00A0⟩5", "⟨U+00A0⟩5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds no expected text, since every blank text must give the same sentence.
struct BlankCase {
    const char* name;
    std::string typed;
};

void PrintTo(const BlankCase& c, std::ostream* out) { *out << c.name; }

class BlankText : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankText, IsEmpty) {
    // The sentence for a blank text has no quote and therefore no isolate marks; the random test
    // below has to skip this sentence for that reason.
    EXPECT_EQ(NotANumberMessage(GetParam().typed), "El campo «Escala» está vacío: escriba un número.");
}

// The zero width space, the word joiner and the byte order mark count as blanks when nothing else
// is typed, although the Format rows show them as visible forms beside a 5. Blankness is thus a
// property of the whole text, as the mixed row checks.
INSTANTIATE_TEST_SUITE_P(, BlankText,
                         ::testing::Values(BlankCase{"nothing", ""}, BlankCase{"space", " "}, BlankCase{"tab", "\t"},
                                           BlankCase{"line_ends", "\r\n"}, BlankCase{"no_break_space", "\u00A0"},
                                           BlankCase{"em_space", "\u2003"}, BlankCase{"ideographic_space", "\u3000"},
                                           BlankCase{"zero_width_space", "\u200B"},
                                           BlankCase{"byte_order_mark", "\uFEFF"}, BlankCase{"word_joiner", "\u2060"},
                                           BlankCase{"line_separator", "\u2028"},
                                           BlankCase{"mixed", " \u00A0\t\u200B\u202F "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Invisible, but no blank: the message shows what is there.
TEST(InvisibleText, IsNoBlank) {
    // The first entry names the pair type and the braces after it rely on that. In the last row
    // one stray byte is enough to make the text not blank, and the space before it is then quoted
    // as typed.
    for (const auto& [typed, shown] : {std::pair<std::string, std::string>{"\u202E", "⟨U+202E⟩"},
                                       {"\u200D", "⟨U+200D⟩"},
                                       {"\u00AD", "⟨U+00AD⟩"},
                                       {" \x80", " ⟨0x80⟩"}}) {
        EXPECT_EQ(NotANumberMessage(typed), "El campo «Escala» contiene " + Quoted(shown) + ", que no es un número.");
    }
}

// Every message that quotes a text isolates it, and only there.
TEST(QuotedText, IsIsolatedInEveryMessageThatQuotesIt) {
    // Holds both kinds of direction: an override, which must become visible, and a Hebrew letter,
    // which runs right to left by itself and must stay as typed.
    const std::string typed = "\u202E\u05D0 5";
    // The sentences differ by kind, so only the part from " contiene " to the closing mark is
    // compared. The fields vary too, which shows that the quoting does not hang on the scale
    // field.
    for (const auto& [kind, field] :
         {std::pair{FailureKind::NotANumber, FieldId::Text20}, std::pair{FailureKind::OutOfRange, FieldId::Text16},
          std::pair{FailureKind::ZeroScale, kScaleField},
          std::pair{FailureKind::CoordinateOutOfRange, kCentreXField}}) {
        const std::string message = FailureMessage(Failure(kind, field, typed));
        EXPECT_THAT(message, HasSubstr(" contiene " + Quoted("⟨U+202E⟩\u05D0 5"))) << message;
        // Equal first and last positions mean at most one mark. They would also be equal if there
        // were none, so it takes the substring check above to make this exactly one.
        EXPECT_EQ(message.find("\u2068"), message.rfind("\u2068")) << message;
        EXPECT_EQ(message.find("\u2069"), message.rfind("\u2069")) << message;
        EXPECT_THAT(message, Not(HasSubstr("\u202E"))) << message;
    }
}

TEST(QuotedText, AMessageWithoutATextHasNoIsolate) {
    // CoordinateOutOfRange also appears in the test above, there with a text. The isolate
    // therefore follows from the text being present and not from the kind of failure.
    for (const FailureKind kind : {FailureKind::Overflow, FailureKind::CoordinateOutOfRange}) {
        EXPECT_THAT(FailureMessage(Failure(kind, std::nullopt, {})), Not(HasSubstr("\u2068")));
    }
}

// Repeats a whole string, which the fill constructor of std::string cannot do for "ñ" or a visible
// form of several bytes.
std::string Times(int count, const std::string& piece) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

class QuoteLimit : public ::testing::TestWithParam<ShownCase> {};

// "⟨U+00AD⟩" counts as eight characters, so five of them fill the forty exactly. Six need 48, so
// the limit drops to 39: four forms take 32, a fifth would reach 40, and the quote ends after four
// with "…". "⟨0xFF⟩" counts as six: seven need 42, so six are kept, 36 characters plus the "…".
TEST_P(QuoteLimit, CountsWhatIsShown) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(NotANumberMessage(c.typed), "El campo «Escala» contiene " + Quoted(c.shown) + ", que no es un número.");
}

// Forty characters are shown; a text that needs more shows thirty-nine
// and "…". A visible form counts as the characters it shows, whole.
INSTANTIATE_TEST_SUITE_P(
    , QuoteLimit,
    ::testing::Values(ShownCase{"forty_letters", Times(40, "x"), Times(40, "x")},
                      ShownCase{"forty_one_letters", Times(41, "x"), Times(39, "x") + "…"},
                      ShownCase{"forty_2byte_letters", Times(40, "ñ"), Times(40, "ñ")},
                      ShownCase{"forty_one_2byte_letters", Times(41, "ñ"), Times(39, "ñ") + "…"},
                      ShownCase{"forty_4byte_characters", Times(40, "😀"), Times(40, "😀")},
                      ShownCase{"five_visible_forms", Times(5, "\u00AD"), Times(5, "⟨U+00AD⟩")},
                      ShownCase{"six_visible_forms", Times(6, "\u00AD"), Times(4, "⟨U+00AD⟩") + "…"},
                      ShownCase{"a_form_that_fits", Times(32, "1") + "\u00A0", Times(32, "1") + "⟨U+00A0⟩"},
                      ShownCase{"a_form_that_is_not_cut",
                                Times(32, "1") + "\u00A0"
                                                 "1",
                                Times(32, "1") + "…"},
                      ShownCase{"stray_bytes", Times(7, "\xFF"), Times(6, "⟨0xFF⟩") + "…"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code points of a well-formed UTF-8 text; empty when it is not one.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The count of leading one bits gives the length. A continuation byte, 0x80 to 0xBF,
        // matches no branch and gets 0, as do 0xF8 and above. Leads such as 0xC0 and 0xF5 still
        // get a length here and are refused by the range check below.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Must come before the continuation bytes are read, or a sequence cut off at the end would
        // be read past the text.
        if (length == 0 || at + length > text.size()) return {};
        // The mask keeps the payload of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. A single byte is taken whole, because the same formula would give 0x3F and turn
        // "x", 0x78, into 0x38.
        char32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return {};
            // Each continuation byte adds six bits: "ñ" is 0xC3 0xB1, so 0x03 shifted by six,
            // joined with 0x31, gives 0xF1.
            code = (code << 6) | (next & 0x3Fu);
        }
        // The smallest code point that needs each length, indexed by that length. 0xC0 0xAF
        // decodes to 0x2F, below 0x80, and is refused as overlong; 0xED 0xA0 0x80 decodes to the
        // surrogate 0xD800.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
        out.push_back(code);
        at += length;
    }
    return out;
}

// The ranges include the isolate pair U+2068 and U+2069 as well, so a caller that allows those two
// has to sort them out first.
bool IsExplicitDirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Random texts of stray bytes and of the characters that matter here, the
// same every run: whatever the text, the message is well-formed UTF-8 with
// no control and no directional character but the one isolate pair around
// the quote, and the quote shows at most forty characters.
TEST(QuotedText, AnyBytesGiveAWellFormedIsolatedShortQuote) {
    // Whole characters stand beside broken sequences, and neighbours can join: 0xE2 0x81 followed
    // by 0x80 is the valid U+2040. The NUL is built by count because a plain "\0" literal would
    // give an empty string.
    const std::vector<std::string> pieces = {
        "5",      "x",        " ",      "ñ",      "\u05D0", "\u0627",   "\u0661",       "😀",
        "«",      "»",        "…",      "\u00A0", "\u200B", "\u202E",   "\u2066",       "\u2069",
        "\u200F", "\u061C",   "\uFEFF", "\u2028", "\t",     "\n",       "\r",           std::string(1, '\0'),
        "\x7F",   "\xC2\x85", "\x80",   "\xFF",   "\xC0",   "\xE2\x81", "\xED\xA0\x80",
    };
    // The fixed seed makes a failure repeatable. The standard fixes the engine's numbers but not
    // how the distributions use them, so another standard library may draw other texts.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 60);
    // Drawn as int and cast later, because the standard does not allow character types for this
    // distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        std::string typed;
        for (int n = length(random); n > 0; --n) {
            // Odd rounds join listed pieces, even rounds draw raw bytes, which are mostly
            // malformed.
            typed += round % 2 ? pieces[pick(random)] : std::string(1, static_cast<char>(byte(random)));
        }
        const std::string message = FailureMessage(Failure(FailureKind::NotANumber, kScaleField, typed));
        const std::vector<char32_t> codes = CodePoints(message);
        ASSERT_FALSE(codes.empty()) << "not UTF-8: " << ::testing::PrintToString(message);
        int isolates = 0, pops = 0;
        std::size_t shownBegins = 0, shownEnds = 0;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const char32_t c = codes[i];
            ASSERT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0x9F)) << ::testing::PrintToString(message);
            if (c == 0x2068) {
                ++isolates;
                // These are indexes into code points, not bytes. For "5x" the isolate is at 27, «
                // at 28, » at 31 and the pop at 32, so the quote runs from 29 up to but not
                // including 31: two characters.
                shownBegins = i + 2;  // after the isolate and the «
            } else if (c == 0x2069) {
                ++pops;
                shownEnds = i - 1;  // before the »
            } else {
                ASSERT_FALSE(IsExplicitDirectionalControl(c)) << ::testing::PrintToString(message);
            }
        }
        // A draw of blanks only has no quote to measure. The checks for controls and direction
        // have already run on it.
        if (message == "El campo «Escala» está vacío: escriba un número.") continue;
        ASSERT_EQ(isolates, 1) << ::testing::PrintToString(message);
        ASSERT_EQ(pops, 1) << ::testing::PrintToString(message);
        // The subtraction is unsigned, so a pop standing before the isolate would wrap to a huge
        // value and fail here too.
        ASSERT_LE(shownEnds - shownBegins, 40u) << ::testing::PrintToString(message);
    }
}

}  // namespace
}  // namespace cordalia
