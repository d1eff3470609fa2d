// SPDX-License-Identifier: MIT
#include "dynamics/parameter_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "tests/support/expect_failure.h"

namespace cordalia {
namespace {

using testing::ExpectFailure;
using ::testing::HasSubstr;
using ::testing::Not;

// Covers the path from a typed text to a number, or to a message the user can read. A
// ParameterSheet stores the text of each field; ReadDouble, ReadSingle and ReadScale convert it on
// demand, and a text they refuse ends in a Failure that carries the kind, the field and the text.
// The remaining tests build Failure objects directly and check the Spanish wording made from those
// three, as well as the names given to the fields.
TEST(ParameterSheet, StartsWithTheSettingsAsTheyAreWritten) {
    const ParameterSheet sheet;
    EXPECT_EQ(sheet.Text(kStepField), "0,0005");
    EXPECT_EQ(ReadDouble(sheet, kStepField), 0.0005);
    EXPECT_EQ(ReadDouble(sheet, kStepLimitField), 6000.0);
    EXPECT_EQ(ReadSingle(sheet, kScaleField), 10.0f);
    EXPECT_EQ(ReadDouble(sheet, kCentreXField), 0.0);
    EXPECT_EQ(ReadDouble(sheet, kCentreYField), 0.0);
}

TEST(ParameterSheet, KeepsATextExactlyAsTyped) {
    ParameterSheet sheet;
    sheet.SetText(FieldId::Text6, "  2,50 ");
    EXPECT_EQ(sheet.Text(FieldId::Text6), "  2,50 ");
    EXPECT_EQ(ReadDouble(sheet, FieldId::Text6), 2.5);
    // Reading ignores the surrounding spaces but must not write a trimmed text back into the
    // sheet.
    EXPECT_EQ(sheet.Text(FieldId::Text6), "  2,50 ");
}

TEST(ParameterSheet, ReadsUnderTheLocaleSeparatorGiven) {
    ParameterSheet sheet("\u066B");
    sheet.SetText(FieldId::Text5, "0\u066B25");
    EXPECT_EQ(ReadDouble(sheet, FieldId::Text5), 0.25);
    // The comma still counts as a decimal mark when the sheet was built with another separator.
    sheet.SetText(FieldId::Text5, "0,0005");
    EXPECT_EQ(ReadDouble(sheet, FieldId::Text5), 0.0005);
}

struct RefusedCase {
    const char* name;
    FieldId field;
    std::string text;
    // Selects ReadScale instead of ReadDouble. ReadScale takes no field, so such a row has to name
    // the scale's own field, Text9.
    bool single;
    FailureKind kind;
};

class RefusesText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusesText, NamesFieldKeepsText) {
    const RefusedCase& c = GetParam();
    ParameterSheet sheet;
    sheet.SetText(c.field, c.text);
    const std::optional<Failure> failure = ExpectFailure([&] {
        if (c.single) {
            ReadScale(sheet);
        } else {
            ReadDouble(sheet, c.field);
        }
    });
    if (failure) {
        EXPECT_EQ(failure->Kind(), c.kind);
        EXPECT_EQ(failure->Field(), c.field);
        EXPECT_EQ(failure->TypedText(), c.text);
    }
    EXPECT_EQ(sheet.Text(c.field), c.text);
}

// 1e400 is past the largest double, about 1.8e308, while 1e39 fits a double but not a single,
// whose limit is about 3.4e38. 1e-50 is below the smallest single, about 1.4e-45, so it becomes
// zero and counts as ZeroScale, not OutOfRange. The names become part of the test names, so they
// have to be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , RefusesText,
    ::testing::Values(RefusedCase{"empty_step", FieldId::Text5, "", false, FailureKind::NotANumber},
                      RefusedCase{"word_limit", FieldId::Text8, "seis", false, FailureKind::NotANumber},
                      RefusedCase{"huge_centre", FieldId::Text6, "1e400", false, FailureKind::OutOfRange},
                      RefusedCase{"coefficient", FieldId::Text25, "-2,,", false, FailureKind::NotANumber},
                      RefusedCase{"scale_beyond_single", FieldId::Text9, "1e39", true, FailureKind::OutOfRange},
                      RefusedCase{"zero_scale", FieldId::Text9, "0", true, FailureKind::ZeroScale},
                      RefusedCase{"negative_zero_scale", FieldId::Text9, "-0,0", true, FailureKind::ZeroScale},
                      RefusedCase{"scale_underflows", FieldId::Text9, "1e-50", true, FailureKind::ZeroScale}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailureMessage, NamesTheFieldAsTheUserSeesIt) {
    struct Row {
        FieldId field;
        std::string text;
        FailureKind kind;
        // Fragments that must all occur in the message; the rest of its wording is left free.
        std::vector<std::string> mentions;
    };
    const std::vector<Row> rows = {
        {FieldId::Text9, "abc", FailureKind::NotANumber, {"«Escala»", "«abc»", "no es un número"}},
        {FieldId::Text8, "", FailureKind::NotANumber, {"«Limite de Integracion»", "vacío"}},
        {FieldId::Text20, "x", FailureKind::NotANumber, {"coeficiente de X^3 en X Punto", "«x»"}},
        {FieldId::Text22, "1e999", FailureKind::OutOfRange, {"coeficiente de X Y^2 en Y Punto", "«1e999»"}},
        {FieldId::Text16, "?", FailureKind::NotANumber, {"término constante de Y Punto"}},
        {FieldId::Text9, "0", FailureKind::ZeroScale, {"escala", "cero", "«0»"}},
    };
    for (const Row& row : rows) {
        const std::string message = Failure(row.kind, row.field, row.text).what();
        for (const std::string& mention : row.mentions) EXPECT_THAT(message, HasSubstr(mention)) << message;
    }
}

TEST(FailureMessage, QuotesOnlyTheBeginningOfAHugeText) {
    const std::string text = std::string(10000, '9');
    const Failure failure(FailureKind::OutOfRange, FieldId::Text1, text);
    // The Failure keeps all 10000 digits; only the message is shortened, with the ellipsis inside
    // the closing quote.
    EXPECT_EQ(failure.TypedText(), text);
    EXPECT_LT(std::string(failure.what()).size(), 200u);
    EXPECT_THAT(std::string(failure.what()), HasSubstr("…»"));
}

TEST(FailureMessage, NeverCutsACharacterInTwo) {
    // The digits fill 39 bytes and each U+0662 takes two, D9 A2, so a cut after 40 bytes would
    // leave a lone D9. The quotation has to stop after the digits instead.
    const std::string text = std::string(39, '1') + "\u0662\u0662\u0662";
    const std::string message = Failure(FailureKind::NotANumber, FieldId::Text1, text).what();
    EXPECT_THAT(message, HasSubstr(std::string(39, '1') + "…»"));
    EXPECT_THAT(message, Not(HasSubstr("\xD9…")));
}

TEST(FailureMessage, ExplainsOverflowWithoutAField) {
    const std::string message = Failure(FailureKind::Overflow, std::nullopt, {}).what();
    EXPECT_THAT(message, HasSubstr("desbordaron"));
}

TEST(AccessibleName, SaysWhatTheFieldHolds) {
    EXPECT_EQ(AccessibleName(FieldId::Text9), "Escala");
    EXPECT_EQ(AccessibleName(FieldId::Text20), "Coeficiente de X^3 en X Punto");
    EXPECT_EQ(AccessibleName(FieldId::Text19), "Coeficiente de Y X^2 en Y Punto");
    EXPECT_EQ(AccessibleName(FieldId::Text17), "Término constante de X Punto");
}

TEST(FieldAsSubject, NamesTheFieldAsTheMessageStartsWithIt) {
    EXPECT_EQ(FieldAsSubject(FieldId::Text9), "El campo «Escala»");
    EXPECT_EQ(FieldAsSubject(FieldId::Text20), "El coeficiente de X^3 en X Punto");
    EXPECT_EQ(FieldAsSubject(FieldId::Text16), "El término constante de Y Punto");
}

}  // namespace
}  // namespace cordalia
