// SPDX-License-Identifier: MIT
// The window's colours: WCAG's contrast, the dark-scheme rule and the
// credit line's fallback, on plain colours.
#include <gtest/gtest.h>

#include <ostream>

#include "window/colour_scheme.h"

namespace cordalia {
namespace {

// One pair of colours and the ratio expected for it; the name doubles as the test's suffix, so it
// must be unique and hold only letters, digits and underscores.
struct ContrastCase {
    const char* name;
    Rgb a, b;
    double ratio;  // as WCAG's own examples and checkers give it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContrastCase; without it a failure would show the struct's raw bytes.
void PrintTo(const ContrastCase& c, std::ostream* out) { *out << c.name; }

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

// The tolerance is half a unit in the second decimal, to suit ratios written rounded: green on
// black works out as (0.7152 + 0.05) / 0.05 = 15.304 and passes against 15.3.
TEST_P(Contrast, FollowsWcag) { EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.005); }

// The first two rows swap the same colours, so the ratio must not depend on their order; equal
// colours give 1, the lowest ratio there is.
INSTANTIATE_TEST_SUITE_P(Pairs, Contrast,
                         ::testing::Values(ContrastCase{"black_on_white", kBlack, kWhite, 21.0},
                                           ContrastCase{"white_on_black_the_same", kWhite, kBlack, 21.0},
                                           ContrastCase{"one_colour", {119, 119, 119}, {119, 119, 119}, 1.0},
                                           ContrastCase{"grey_777777_on_white", {119, 119, 119}, kWhite, 4.48},
                                           ContrastCase{"red_on_white", kCaptionRed, kWhite, 4.0},
                                           ContrastCase{"red_on_the_designed_grey", kCaptionRed, kLightBackground,
                                                        3.03},
                                           ContrastCase{"red_on_the_dark_grey", kCaptionRed, kDarkBackground, 4.12},
                                           ContrastCase{"green_is_the_bright_primary", {0, 255, 0}, kBlack, 15.3},
                                           ContrastCase{"blue_the_dark_one", {0, 0, 255}, kBlack, 2.44}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scheme and the colours expected under it; a credit of nullopt means that no replacement colour
// is expected for the credit line.
struct SchemeCase {
    const char* name;
    Scheme scheme;
    Rgb background;
    std::optional<Rgb> credit;
};

void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }

class ColoursUnderScheme : public ::testing::TestWithParam<SchemeCase> {};

// The grey follows the scheme, the captions stay red and the credit line
// reads against the grey.
TEST_P(ColoursUnderScheme, GreyCaptionsAndCredit) {
    const WindowColours colours = ColoursUnder(GetParam().scheme);
    EXPECT_EQ(colours.background, GetParam().background);
    EXPECT_EQ(colours.captions, kCaptionRed);
    EXPECT_EQ(colours.creditText, GetParam().credit);
}

// The last row differs from the first in its third colour alone, yet expects black for the credit
// line: a pale third colour is enough to bring in the fallback.
INSTANTIATE_TEST_SUITE_P(
    Schemes, ColoursUnderScheme,
    ::testing::Values(
        SchemeCase{"light_dark_text_kept", {{239, 239, 239}, kBlack, kBlack}, kLightBackground, std::nullopt},
        SchemeCase{"dark_light_text_kept", {{53, 53, 53}, kWhite, kWhite}, kDarkBackground, std::nullopt},
        SchemeCase{
            "light_pale_text_black", {{250, 250, 250}, {200, 200, 200}, {200, 200, 200}}, kLightBackground, kBlack},
        SchemeCase{"dark_dim_text_white", {{10, 10, 10}, {60, 60, 60}, {60, 60, 60}}, kDarkBackground, kWhite},
        SchemeCase{"light_inactive_text_pale", {{239, 239, 239}, kBlack, {200, 200, 200}}, kLightBackground, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

// The grey has three equal channels and cannot show a swapped order; {1, 2, 3} can, with red 1 in
// the lowest byte and blue 3 in the third.
TEST(ColourRef, IsBlueGreenRedFromTheHighByteDown) {
    EXPECT_EQ(ToColourRef(kLightBackground), 0x00E0E0E0u);
    EXPECT_EQ(ToColourRef(kCaptionRed), 0x000000FFu);
    EXPECT_EQ(ToColourRef({1, 2, 3}), 0x00030201u);
}

}  // namespace
}  // namespace cordalia
