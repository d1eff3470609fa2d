// SPDX-License-Identifier: MIT
// Grid runs and presses on the program's own canvas, the traces stepped side
// by side in each code of the lanes, against one trace after another on the
// plain canvas: the same pixels, the same failure struck at the same place
// with the same message, and the run button busy once per action.

#include "plot/side_by_side.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dynamics/failure.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/parameter_fields.h"
#include "plot/plain_raster_canvas.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "plot/viewport.h"
#include "tests/support/lane_codes.h"
#include "tests/support/picture.h"
#include "tests/support/portrait_cases.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

using testing::FastPathPortraits;
using testing::Picture;
using testing::PortraitCase;
using testing::RecordingCaption;

const std::vector<std::string> kOneBusySpell = {std::string(kBusyCaption), std::string(kRunCaption)};

// How an action ended, as the window would tell the user.
struct Outcome {
    std::optional<FailureKind> kind;
    std::optional<FieldId> field;
    std::string message;
    std::vector<std::string> captions;
};

// Presses are given in the user system of the canvas, as the window reads them.
struct Press {
    float x, y;
};

// Start-up, then each press, or a grid run where none is given.
std::vector<Outcome> Play(const ParameterSheet& sheet, PlotCanvas& canvas,
                          const std::vector<std::optional<Press>>& actions) {
    std::vector<Outcome> outcomes;
    const auto attempt = [&](const std::function<void(const Portrait&)>& action) {
        RecordingCaption caption;
        Outcome outcome;
        try {
            action(Portrait{sheet, canvas, caption});
        } catch (const Failure& failure) {
            outcome = {failure.Kind(), failure.Field(), FailureMessage(failure), {}};
        }
        outcome.captions = caption.captions;
        outcomes.push_back(outcome);
    };
    attempt([](const Portrait& p) { ResetPlot(p.sheet, p.canvas); });
    for (const std::optional<Press>& press : actions) {
        if (press) {
            attempt([&](const Portrait& p) { TracePressedPoint(p, press->x, press->y); });
        } else {
            attempt([](const Portrait& p) { DrawSeedGrid(p); });
        }
    }
    return outcomes;
}

struct SideBySideCase {
    LaneCode code;
    PortraitCase portrait;
    int pixels;
    std::vector<std::optional<Press>> actions;
};

std::ostream& operator<<(std::ostream& out, const SideBySideCase& c) {
    return out << NameOf(c.code) << " " << c.portrait.name << " " << c.pixels;
}

class SideBySide : public ::testing::TestWithParam<SideBySideCase> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam().code)) GTEST_SKIP() << "this processor does not run it";
        ForceLaneCode(GetParam().code);
    }
    void TearDown() override { ForceLaneCode(std::nullopt); }
};

// The picture, the failure and the caption are those of one trace after
// another.
TEST_P(SideBySide, AsAlone) {
    const SideBySideCase& c = GetParam();
    ParameterSheet sheet;
    for (const auto& [field, text] : c.portrait.texts) sheet.SetText(field, text);
    RasterCanvas lanes(c.pixels, c.pixels);
    PlainRasterCanvas alone(c.pixels, c.pixels);
    const std::vector<Outcome> side = Play(sheet, lanes, c.actions);
    const std::vector<Outcome> serial = Play(sheet, alone, c.actions);

    ASSERT_EQ(side.size(), serial.size());
    bool failed = false;
    for (std::size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(side[i].kind, serial[i].kind) << "action " << i;
        EXPECT_EQ(side[i].field, serial[i].field) << "action " << i;
        EXPECT_EQ(side[i].message, serial[i].message) << "action " << i;
        failed = failed || serial[i].kind.has_value();
        // One trace after another spells the busy caption for every trace;
        // side by side it is spelled once, from the first trace to the end
        // of the last, whatever stopped them.
        const std::vector<std::string> once = serial[i].captions.empty() ? std::vector<std::string>{} : kOneBusySpell;
        EXPECT_EQ(side[i].captions, once) << "action " << i;
    }
    EXPECT_EQ(failed, c.portrait.failure.has_value());
    if (serial.back().kind) {
        EXPECT_EQ(serial.back().kind, c.portrait.failure);
    }
    ASSERT_EQ(Picture(lanes), Picture(alone.image));
}

const Press kPressNearTheCentre{1.25f, -0.5f};

// Only ẋ = 1 (constant term Text17), or only ẏ = 1 (Text16), for 1000
// steps: the traces of a row (column) of seeds run over each other's
// pixels, and those of the middle one over the axis.
std::vector<std::pair<FieldId, const char*>> AlongOneAxis(FieldId constantTerm) {
    std::vector<std::pair<FieldId, const char*>> texts;
    for (const FieldId id : kPFields) texts.emplace_back(id, "0");
    for (const FieldId id : kQFields) texts.emplace_back(id, "0");
    texts.emplace_back(constantTerm, "1");
    texts.emplace_back(kStepLimitField, "1000");
    return texts;
}

// Sheets that make lanes end at very different times, or fail in a given
// trace of the eighteen. The failing ones keep x still (Ṗ = 0) and move y by
// h a step (Q = 1), two steps a trace; centre x puts columns -1 and 0 of
// the grid beyond the escape bound, so only column +1 goes on, and there
// the backward traces of the top rows leave the single range at their
// second step.
std::vector<PortraitCase> LanePortraits() {
    const std::vector<std::pair<FieldId, const char*>> yMovesOnly = {
        {FieldId::Text17, "0"}, {FieldId::Text1, "0"},  {FieldId::Text3, "0"},   {FieldId::Text20, "0"},
        {FieldId::Text25, "0"}, {FieldId::Text16, "1"}, {FieldId::Text2, "0"},   {FieldId::Text4, "0"},
        {FieldId::Text19, "0"}, {FieldId::Text21, "0"}, {kScaleField, "1,8e38"}, {kCentreXField, "-1,7655e38"},
        {kStepField, "-6e37"},  {kStepLimitField, "2"}};
    const auto with = [](std::vector<std::pair<FieldId, const char*>> texts, FieldId id, const char* text) {
        texts.emplace_back(id, text);
        return texts;
    };
    const std::vector<std::pair<FieldId, const char*>> alongX = AlongOneAxis(FieldId::Text17);
    const std::vector<std::pair<FieldId, const char*>> alongY = AlongOneAxis(FieldId::Text16);
    std::vector<std::pair<FieldId, const char*>> yUpOnly = alongY;
    yUpOnly.emplace_back(kScaleField, "1");
    yUpOnly.emplace_back(kStepField, "0,1");
    return {
        {"along_the_x_axis", alongX, std::nullopt},
        {"along_the_y_axis", alongY, std::nullopt},
        {"van_der_pol", testing::kVanDerPolTexts, std::nullopt},
        // The escape bound runs across the square near its middle (the centre
        // lies just beyond minus the scale): points past it are not drawn.
        {"escape_bound_across_x",
         {{kScaleField, "1"}, {kCentreXField, "-1,02"}, {kStepLimitField, "3000"}},
         std::nullopt},
        {"escape_bound_across_y",
         {{kScaleField, "1"}, {kCentreYField, "-1,02"}, {kStepLimitField, "3000"}},
         std::nullopt},
        // The bottom row of seeds lies beyond the bound, which a seed need
        // not pass: ẏ = 1 carries its forward traces back inside at their
        // first step, and they go on up the square. These are the first
        // traces the lanes take.
        {"escape_bound_between_seed_rows", with(yUpOnly, kCentreYField, "-0,9795"), std::nullopt},
        {"staggered_escapes", testing::kStaggeredEscapeTexts, std::nullopt},
        {"negative_step", {{kStepField, "-0,0005"}, {kStepLimitField, "3000"}}, std::nullopt},
        {"limit_below_two", {{kStepLimitField, "0,5"}, {kStepField, "0,05"}}, std::nullopt},
        {"limit_2_5", {{kStepLimitField, "2,5"}, {kStepField, "0,05"}}, std::nullopt},
        {"zero_step", {{kStepField, "0"}, {kStepLimitField, "7"}}, std::nullopt},
        {"bad_step_before_all", {{kStepField, "0,,5"}}, FailureKind::NotANumber},
        // The middle row's backward traces fail first: trace 12 of 18.
        {"fails_in_a_middle_trace", with(yMovesOnly, kCentreYField, "2,3e38"), FailureKind::CoordinateOutOfRange},
        // Only the top row's: trace 18 of 18.
        {"fails_in_the_last_trace", with(yMovesOnly, kCentreYField, "2e38"), FailureKind::CoordinateOutOfRange},
    };
}

std::vector<SideBySideCase> AllCases() {
    std::vector<SideBySideCase> cases;
    std::vector<PortraitCase> portraits = FastPathPortraits();
    for (const PortraitCase& p : LanePortraits()) portraits.push_back(p);
    const std::vector<std::optional<Press>> gridThenPress = {std::nullopt, kPressNearTheCentre};
    for (const LaneCodeRow& row : kLaneCodes) {
        const LaneCode code = row.code;
        for (const PortraitCase& portrait : portraits) cases.push_back({code, portrait, 61, gridThenPress});
        // Canvases of the program's own sizes, at 1× and 2×, and an odd one.
        for (const int pixels : {533, 1066, 800, 437}) {
            for (const PortraitCase& portrait : {portraits[0], portraits[3]}) {
                cases.push_back({code, portrait, pixels, gridThenPress});
            }
        }
        // Curves that run along black pixels, over many of them; and at twice
        // the density, curves crossing the escape bound.
        for (const PortraitCase& portrait : LanePortraits()) {
            const std::string_view name = portrait.name;
            if (name.starts_with("along_the_") || name == "van_der_pol")
                cases.push_back({code, portrait, 533, gridThenPress});
            if (name.starts_with("escape_bound_")) cases.push_back({code, portrait, 1066, gridThenPress});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, SideBySide, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(NameOf(info.param.code)) + "_" + info.param.portrait.name + "_" +
           std::to_string(info.param.pixels);
});

// A press on its own traces two lanes. These sheets make its forward (first)
// or backward (last) trace leave the single range at the second step, from
// the pressed point in column +1 of the sheets above.
std::vector<SideBySideCase> PressCases() {
    const std::vector<std::pair<FieldId, const char*>> texts = {
        {FieldId::Text17, "0"},  {FieldId::Text1, "0"},  {FieldId::Text3, "0"},   {FieldId::Text20, "0"},
        {FieldId::Text25, "0"},  {FieldId::Text16, "1"}, {FieldId::Text2, "0"},   {FieldId::Text4, "0"},
        {FieldId::Text19, "0"},  {FieldId::Text21, "0"}, {kScaleField, "1,8e38"}, {kCentreXField, "-1,7655e38"},
        {kCentreYField, "2e38"}, {kStepLimitField, "2"}};
    const Press pressed{-1.4655e38f, -2.3e38f};  // the plane point (-1.4655e38, 2.3e38)
    PortraitCase forwards{"fails_forwards", texts, FailureKind::CoordinateOutOfRange};
    forwards.texts.emplace_back(kStepField, "6e37");
    PortraitCase backwards{"fails_backwards", texts, FailureKind::CoordinateOutOfRange};
    backwards.texts.emplace_back(kStepField, "-6e37");
    // And presses over a finished grid run, on the default sheet.
    const PortraitCase overARun{"over_a_run", {{kStepLimitField, "3000"}}, std::nullopt};
    std::vector<SideBySideCase> cases;
    for (const LaneCodeRow& row : kLaneCodes) {
        const LaneCode code = row.code;
        cases.push_back({code, forwards, 61, {pressed}});
        cases.push_back({code, backwards, 61, {pressed}});
        cases.push_back({code, overARun, 61, {std::nullopt, kPressNearTheCentre, Press{-2.0f, 3.5f}}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Press, SideBySide, ::testing::ValuesIn(PressCases()), [](const auto& info) {
    return std::string(NameOf(info.param.code)) + "_" + info.param.portrait.name;
});

class SideBySideCode : public ::testing::TestWithParam<LaneCode> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam())) GTEST_SKIP() << "this processor does not run it";
        ForceLaneCode(GetParam());
    }
    void TearDown() override { ForceLaneCode(std::nullopt); }
};

// Each point is rounded to single precision before its pixel is looked up,
// as the canvas rounds it. A 4 × 4 canvas of one pixel a unit, a press at
// the plane point (0,5, 2,5) and ẋ = 1 with h = 0,5 − 2^-40: the forward
// step reaches x = 1 − 2^-40, in column 0 as a double but 1 as a single,
// so the segment back to the seed paints column 1.
// Each point is rounded to single before its pixel is found.
TEST_P(SideBySideCode, RoundsToSingleFirst) {
    ParameterSheet sheet;
    for (FieldId id : kPFields) sheet.SetText(id, "0");
    for (FieldId id : kQFields) sheet.SetText(id, "0");
    sheet.SetText(FieldId::Text17, "1");
    sheet.SetText(kStepField, "0,4999999999990905052982270717620849609375");
    sheet.SetText(kStepLimitField, "1");
    sheet.SetText(kScaleField, "4");
    sheet.SetText(kCentreXField, "2");
    sheet.SetText(kCentreYField, "2");
    RasterCanvas canvas(4, 4);
    RecordingCaption caption;
    ResetPlot(sheet, canvas);
    TracePressedPoint(Portrait{sheet, canvas, caption}, 0.5f, -2.5f);
    EXPECT_EQ(Picture(canvas),
              "#...\n"
              "##..\n"
              "#...\n"
              "####\n");
}

// The canvas's mapping stays as the handler's viewport set it, so that the
// next press is read as before.
// The mapping left on the canvas is the one one trace after another leaves.
TEST_P(SideBySideCode, LeavesTheSameMapping) {
    ParameterSheet sheet;
    sheet.SetText(kStepLimitField, "10");
    sheet.SetText(kScaleField, "-7");
    sheet.SetText(kCentreXField, "0,5");
    RasterCanvas lanes(61, 61);
    PlainRasterCanvas alone(61, 61);
    RecordingCaption caption;
    DrawSeedGrid(Portrait{sheet, lanes, caption});
    DrawSeedGrid(Portrait{sheet, alone, caption});
    EXPECT_EQ(lanes.ScaleLeft(), alone.image.ScaleLeft());
    EXPECT_EQ(lanes.ScaleTop(), alone.image.ScaleTop());
    EXPECT_EQ(lanes.ScaleWidth(), alone.image.ScaleWidth());
    EXPECT_EQ(lanes.GetScaleHeight(), alone.image.GetScaleHeight());
}

// A grid run clears what the one before painted, however it was painted:
// the default sheet's curves (the lanes paint them), then curves along x
// alone, at both densities.
TEST_P(SideBySideCode, ClearsTheRunBefore) {
    ParameterSheet before, after;
    before.SetText(kStepLimitField, "3000");
    for (const auto& [field, text] : AlongOneAxis(FieldId::Text17)) after.SetText(field, text);
    for (const int pixels : {533, 1066}) {
        RasterCanvas lanes(pixels, pixels);
        PlainRasterCanvas alone(pixels, pixels);
        RecordingCaption caption;
        DrawSeedGrid(Portrait{before, lanes, caption});
        DrawSeedGrid(Portrait{after, lanes, caption});
        DrawSeedGrid(Portrait{after, alone, caption});
        EXPECT_EQ(Picture(lanes), Picture(alone.image)) << pixels << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(, SideBySideCode, ::testing::ValuesIn(testing::EveryLaneCode()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST(LaneCode, TheProcessorsBestUnlessForced) {
    EXPECT_TRUE(LaneCodeRuns(LaneCode::Portable));
    EXPECT_TRUE(LaneCodeRuns(ChosenLaneCode()));
    for (const LaneCodeRow& row : kLaneCodes) {
        if (LaneCodeRuns(row.code)) {
            EXPECT_EQ(ChosenLaneCode(), row.code);
            break;
        }
    }
    ForceLaneCode(LaneCode::Portable);
    EXPECT_EQ(ChosenLaneCode(), LaneCode::Portable);
    ForceLaneCode(std::nullopt);
    EXPECT_NE(ChosenLaneCode(), LaneCode::Portable);
}

}  // namespace
}  // namespace cordalia
