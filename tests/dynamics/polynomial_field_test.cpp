// SPDX-License-Identifier: MIT
#include "dynamics/polynomial_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/parameter_sheet.h"
#include "tests/support/expect_failure.h"

namespace cordalia {
namespace {

using testing::ExpectFailure;

// Checks that coefficients typed into a ParameterSheet reach the right monomials and that
// EvaluateField rounds in one fixed order. A sheet goes through ReadCoefficients to
// FieldCoefficients, and EvaluateField turns these and a point into the components p and q.
// ExpectBits compares results bit for bit, so a change in the order of sums or products shows even
// when it alters only the last bit or the sign of a zero.
void ExpectBits(double actual, double expected) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << std::hexfloat << actual << " instead of " << expected;
}

ParameterSheet ZeroSheet() {
    ParameterSheet sheet;
    for (FieldId id : kPFields) sheet.SetText(id, "0");
    for (FieldId id : kQFields) sheet.SetText(id, "0");
    return sheet;
}

TEST(EvaluateField, DefaultSystem) {
    // ẋ = x + y + x³ − 2xy², ẏ = 2x − y + 4x²y − 2y³
    const FieldCoefficients c = ReadCoefficients(ParameterSheet());
    struct Row {
        double x, y, p, q;
    };
    // At (−2, 0.5), p is −2 + 0.5 − 8 + 1 = −8.5 and q is −4 − 0.5 + 8 − 0.25 = 3.25. Every term
    // in these rows is exact in binary, so rounding plays no part.
    for (const Row& r :
         {Row{0, 0, 0, 0}, Row{1, 0, 2, 2}, Row{0, 1, 1, -3}, Row{1, 1, 1, 3}, Row{-2, 0.5, -8.5, 3.25}}) {
        const FieldValue f = EvaluateField(c, r.x, r.y);
        ExpectBits(f.p, r.p);
        ExpectBits(f.q, r.q);
    }
}

// Each field multiplies the monomial its caption names, in the component of
// its block: one coefficient at a time, at a point where every monomial has
// a different value.
TEST(EvaluateField, EachFieldMultipliesItsOwnMonomial) {
    const double x = 2.0, y = 3.0;
    // The order has to match kPFields and kQFields, with y³ before xy². At (2, 3) the values are
    // 1, 2, 3, 4, 6, 9, 8, 12, 27 and 18, so a swapped pair cannot go unnoticed.
    const double monomials[kMonomialCount] = {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, y * y * y, x * y * y};
    for (std::size_t i = 0; i < kMonomialCount; ++i) {
        for (bool isP : {true, false}) {
            ParameterSheet sheet = ZeroSheet();
            const FieldId field = isP ? kPFields[i] : kQFields[i];
            sheet.SetText(field, "1");
            const FieldValue f = EvaluateField(ReadCoefficients(sheet), x, y);
            EXPECT_EQ(isP ? f.p : f.q, monomials[i]) << InfoOf(field).name;
            EXPECT_EQ(isP ? f.q : f.p, 0.0) << InfoOf(field).name;
        }
    }
}

TEST(EvaluateField, ConstantJoinsAfterTheLinearTerms) {
    ParameterSheet sheet = ZeroSheet();
    sheet.SetText(FieldId::Text17, "1");
    sheet.SetText(FieldId::Text1, "1e-16");
    sheet.SetText(FieldId::Text3, "1e-16");
    const FieldValue f = EvaluateField(ReadCoefficients(sheet), 1.0, 1.0);
    // 1e-16 + 1e-16 is 2e-16, enough to move 1 to the next double. Added to 1 one at a time, each
    // would be lost and the sum would stay 1.
    ExpectBits(f.p, 1.0000000000000002);
}

TEST(EvaluateField, XYSquaredIsFormedInAnotherOrderForQ) {
    ParameterSheet sheet = ZeroSheet();
    sheet.SetText(FieldId::Text25, "0,3");
    sheet.SetText(FieldId::Text22, "0,3");
    const FieldValue f = EvaluateField(ReadCoefficients(sheet), 0.4, 1.8);
    ExpectBits(f.p, 0.3888);
    ExpectBits(f.q, 0.38880000000000003);
}

TEST(EvaluateField, CubesAreMultipliedOneCoordinateAtATime) {
    // (c·x)·x·x rounds differently from c·(x·x·x) for these values.
    ParameterSheet sheet = ZeroSheet();
    sheet.SetText(FieldId::Text20, "0,1");
    const double x = 1.1;
    const FieldValue f = EvaluateField(ReadCoefficients(sheet), x, 0.0);
    ExpectBits(f.p, ((0.1 * x) * x) * x);
}

TEST(ReadCoefficients, FailsOnTheFirstBadInCanonicalOrder) {
    // Both texts set below are bad, so the field reported shows which was read first.
    ParameterSheet sheet;
    sheet.SetText(FieldId::Text24, "");    // P_xxy
    sheet.SetText(FieldId::Text2, "dos");  // Q_x, read later
    const std::optional<Failure> failure = ExpectFailure([&] { ReadCoefficients(sheet); });
    if (failure) {
        EXPECT_EQ(failure->Field(), FieldId::Text24);
    }
}

}  // namespace
}  // namespace cordalia
