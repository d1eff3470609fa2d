// SPDX-License-Identifier: MIT
#include "dynamics/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace cordalia {
namespace {

// One row of the table for both the accepted and the refused texts. The separator is the locale's
// decimal mark as a string, since it can take several bytes, as U+066B does. Refused rows put 0 in
// value, which is not read.
struct NumberCase {
    const char* name;
    std::string text;
    std::string separator;
    NumberError error;
    double value;  // compared bit for bit when error is None
};

// GoogleTest prints a parameter through this operator, so a failing case is listed by its name.
std::ostream& operator<<(std::ostream& out, const NumberCase& c) { return out << c.name; }

class ReadsDouble : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadsDouble, AsWritten) {
    const NumberCase& c = GetParam();
    const ParsedNumber<double> parsed = ParseDouble(c.text, c.separator);
    // Stops the case on a wrong error, so that the value is compared only when parsing succeeded
    // as expected.
    ASSERT_EQ(parsed.error, c.error);
    if (c.error == NumberError::None) {
        // Compares bit patterns because == treats -0.0 and 0.0 as equal, and the rows
        // "negative_zero" and "underflow_keeps_sign" would then pass with the sign lost.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.value), std::bit_cast<std::uint64_t>(c.value))
            << parsed.value << " instead of " << c.value;
    }
}

constexpr auto kOk = NumberError::None;
// The parser's error for a malformed text, not a floating-point NaN.
constexpr auto kNaN = NumberError::NotANumber;
constexpr auto kRange = NumberError::OutOfRange;

// Comma and point are both accepted whatever the separator is; the separator can add a third mark.
// Range is judged on the whole value and not on the exponent alone: "0,000001e310" is 1e304 and
// fits. 9007199254740993 lies midway between two doubles and goes to the even one, ending in 992.
// Values too small to hold become a zero with their sign, without an error.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadsDouble,
    ::testing::Values(NumberCase{"comma_default_step", "0,0005", ",", kOk, 0.0005},
                      NumberCase{"comma_in_point_locale", "0,0005", ".", kOk, 0.0005},
                      NumberCase{"point_in_comma_locale", "0.0005", ",", kOk, 0.0005},
                      NumberCase{"negative_integer", "-2", ",", kOk, -2.0},
                      NumberCase{"blanks_around", " \t5 \t", ",", kOk, 5.0},
                      NumberCase{"leading_plus", "+5", ",", kOk, 5.0}, NumberCase{"exponent", "5e-1", ",", kOk, 0.5},
                      NumberCase{"exponent_capital_plus", "1,5E+3", ",", kOk, 1500.0},
                      NumberCase{"mark_first", ",5", ",", kOk, 0.5}, NumberCase{"mark_last", "5.", ",", kOk, 5.0},
                      NumberCase{"negative_zero", "-0", ",", kOk, -0.0},
                      NumberCase{"locale_mark_multibyte", "1\u066B5", "\u066B", kOk, 1.5},
                      NumberCase{"rounds_to_nearest", "0.1", ",", kOk, 0.1},
                      NumberCase{"tie_to_even", "9007199254740993", ",", kOk, 9007199254740992.0},
                      NumberCase{"underflow_to_zero", "1e-400", ",", kOk, 0.0},
                      NumberCase{"underflow_keeps_sign", "-1e-400", ",", kOk, -0.0},
                      NumberCase{"subnormal", "4.9e-324", ",", kOk, 4.9e-324},
                      NumberCase{"huge_negative_exponent", "7e-99999999999999999999", ",", kOk, 0.0},
                      NumberCase{"zero_huge_exponent", "0e99999999999999999999", ",", kOk, 0.0},
                      NumberCase{"leading_zeros_e308", "0000000000001e308", ",", kOk, 1e308},
                      NumberCase{"fraction_zeros_e310", "0,000001e310", ",", kOk, 1e304}),
    [](const auto& info) { return std::string(info.param.name); });

// OutOfRange is for a well-formed number whose size does not fit; any flaw in the form gives
// NotANumber. A number has at most one mark, so "1.000,5" is refused rather than read as grouped
// thousands. U+066B is refused here because the separator is a comma, while the accepted row
// passes it as the separator.
INSTANTIATE_TEST_SUITE_P(
    Refused, ReadsDouble,
    ::testing::Values(
        NumberCase{"empty", "", ",", kNaN, 0}, NumberCase{"blank", "  ", ",", kNaN, 0},
        NumberCase{"word", "abc", ",", kNaN, 0}, NumberCase{"two_commas", "1,2,3", ",", kNaN, 0},
        NumberCase{"two_points", "1.2.3", ",", kNaN, 0}, NumberCase{"point_and_comma", "1.2,3", ",", kNaN, 0},
        NumberCase{"double_sign", "--1", ",", kNaN, 0}, NumberCase{"trailing_sign", "1-", ",", kNaN, 0},
        NumberCase{"bare_exponent", "1e", ",", kNaN, 0}, NumberCase{"exponent_sign_only", "1e-", ",", kNaN, 0},
        NumberCase{"no_mantissa", "e5", ",", kNaN, 0}, NumberCase{"mark_only", ",", ",", kNaN, 0},
        NumberCase{"sign_only", "-", ",", kNaN, 0}, NumberCase{"infinity", "inf", ",", kNaN, 0},
        NumberCase{"not_a_number", "nan", ",", kNaN, 0}, NumberCase{"hexadecimal", "0x10", ",", kNaN, 0},
        NumberCase{"inner_blank", "1 2", ",", kNaN, 0}, NumberCase{"arabic_digits", "\u0661\u0662", ",", kNaN, 0},
        NumberCase{"grouping", "1.000,5", ",", kNaN, 0}, NumberCase{"trailing_letter", "5x", ",", kNaN, 0},
        NumberCase{"foreign_locale_mark", "1\u066B5", ",", kNaN, 0},
        NumberCase{"nul_inside",
                   std::string("1\0"
                               "2",
                               3),
                   ",", kNaN, 0},
        NumberCase{"too_large", "1e999", ",", kRange, 0}, NumberCase{"too_small_negative", "-1e999", ",", kRange, 0},
        NumberCase{"huge_exponent", "1e99999999999999999999", ",", kRange, 0},
        NumberCase{"ten_thousand_digits", std::string(10000, '9'), ",", kRange, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected value is given as the bits of the float, which pins the exact result and tells
// neighbours apart. Rows with an error put 0 there, and it is not compared.
struct SingleCase {
    const char* name;
    std::string text;
    NumberError error;
    std::uint32_t bits;
};

class ReadsSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(ReadsSingle, RoundedOnce) {
    const SingleCase& c = GetParam();
    const ParsedNumber<float> parsed = ParseSingle(c.text, ",");
    ASSERT_EQ(parsed.error, c.error);
    if (c.error == NumberError::None) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.value), c.bits);
    }
}

// The text of "no_double_rounding" is just above 1 + 2^-24, midway between 1 and the next float,
// so a single rounding goes up to 0x3f800001. 3.40282357e38 is just past the midpoint above the
// largest float and overflows, while 3.4028235e38 still rounds to it. 1e-46 is under half the
// smallest subnormal and becomes zero, not an error.
INSTANTIATE_TEST_SUITE_P(, ReadsSingle,
                         ::testing::Values(SingleCase{"ten", "10", kOk, 0x41200000u},
                                           SingleCase{"tenth", "0,1", kOk, std::bit_cast<std::uint32_t>(0.1f)},
                                           // Through a double this would land on the tie and round down to 1.
                                           SingleCase{"no_double_rounding", "1.0000000596046447753906250000001", kOk,
                                                      0x3f800001u},
                                           SingleCase{"largest_single", "3.4028235e38", kOk, 0x7f7fffffu},
                                           SingleCase{"beyond_single", "1e39", kRange, 0},
                                           SingleCase{"beyond_single_by_a_hair", "3.40282357e38", kRange, 0},
                                           SingleCase{"below_single_rounds_to_zero", "1e-46", kOk, 0u},
                                           SingleCase{"not_a_number", "diez", kNaN, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cordalia
