// SPDX-License-Identifier: MIT
// The lanes against one trace after another: each trace's seed, every point
// that a painter is shown with the point before it, and the steps taken,
// bit for bit, for each code of the lanes and several numbers of lanes.

#include "dynamics/lanes/euler_lanes.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "dynamics/failure.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/parameter_fields.h"
#include "plot/seeding.h"
#include "tests/support/portrait_cases.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

// The calm box a painter gives around a point: none for a width of zero,
// so that every point is shown, else a box that the trace leaves now and
// then, so that steps settled in the lanes' registers and steps looked at
// alone mix in every pattern.
PlaneBox BoxAround(double x, double y, double width) {
    if (width == 0.0) return PlaneBox::Nowhere();
    const double dx = (std::fabs(x) + 1.0) * width, dy = (std::fabs(y) + 1.0) * width;
    return {{x - dx, x + dx}, {y - dy, y + dy}};
}

struct Shown {
    double x, y, oldX, oldY;
    bool operator==(const Shown& o) const {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(o.x) &&
               std::bit_cast<std::uint64_t>(y) == std::bit_cast<std::uint64_t>(o.y) &&
               std::bit_cast<std::uint64_t>(oldX) == std::bit_cast<std::uint64_t>(o.oldX) &&
               std::bit_cast<std::uint64_t>(oldY) == std::bit_cast<std::uint64_t>(o.oldY);
    }
};

struct TraceRecord {
    double seedX, seedY;
    std::vector<Shown> shown;
};

struct Record {
    std::vector<TraceRecord> traces;  // in the order they were seeded
    std::int64_t steps = 0;
};

class Recorder {
public:
    Recorder(double width, Record& record) : width_(width), record_(record) {}

    PlaneBox Seed(int lane, double x, double y) {
        trace_[lane] = record_.traces.size();
        record_.traces.push_back({x, y, {}});
        return BoxAround(x, y, width_);
    }
    PlaneBox Reach(int lane, double x, double y, double oldX, double oldY) {
        record_.traces[trace_[lane]].shown.push_back({x, y, oldX, oldY});
        return BoxAround(x, y, width_);
    }

private:
    double width_;
    Record& record_;
    std::size_t trace_[64] = {};
};

// The lanes of kPacks packs of a code, through the program's own entries.
template <int kPacks>
std::int64_t RecordLanes(LaneCode code, const LaneSettings& s, std::span<const SeedOffsets> seeds, double width,
                         Record& record) {
    Recorder recorder(width, record);
    return lanes::WithPackOf(
        code, [&](auto pack) { return lanes::EulerLanes<decltype(pack), kPacks, Recorder>(s, seeds, recorder).Run(); });
}

struct Code {
    const char* name;
    LaneCode code;
    std::int64_t (*packs)(LaneCode, const LaneSettings&, std::span<const SeedOffsets>, double, Record&);

    std::int64_t Run(const LaneSettings& s, std::span<const SeedOffsets> seeds, double width, Record& record) const {
        return packs(code, s, seeds, width, record);
    }
};

// Each code, with one pack and with more.
const Code kCodes[] = {
    {"portable_x4", LaneCode::Portable, RecordLanes<1>}, {"portable_x8", LaneCode::Portable, RecordLanes<2>},
    {"baseline_x4", LaneCode::Baseline, RecordLanes<2>}, {"baseline_x6", LaneCode::Baseline, RecordLanes<3>},
    {"avx2_x4", LaneCode::Avx2, RecordLanes<1>},         {"avx2_x8", LaneCode::Avx2, RecordLanes<2>},
};

struct Sheet {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
};

const Sheet kSheets[] = {
    {"default_sheet", {}},
    {"van_der_pol", testing::kVanDerPolTexts},
    {"long_segments", {{kStepField, "0,02"}, {kStepLimitField, "400"}}},
    {"staggered_escapes", testing::kStaggeredEscapeTexts},
    {"negative_step", {{kStepField, "-0,0005"}, {kStepLimitField, "3000"}}},
    {"zero_step", {{kStepField, "0"}, {kStepLimitField, "50"}}},
    {"limit_zero", {{kStepLimitField, "0"}}},
    {"limit_negative", {{kStepLimitField, "-5"}}},
    {"limit_1_5", {{kStepLimitField, "1,5"}}},
    {"limit_2_5", {{kStepLimitField, "2,5"}}},
    // The centre seed at (-0, -0) and a step of -0: each step adds a zero
    // whose sign decides the sign of the new coordinates.
    {"signed_zeros",
     {{kScaleField, "-6"}, {kCentreXField, "-0"}, {kCentreYField, "-0"}, {kStepField, "-0"}, {kStepLimitField, "5"}}},
    // |S + cx| = 0: every trace escapes at its first step.
    {"zero_escape_bound", {{kCentreXField, "-10"}}},
};

// The settings as a grid run reads them, from a canvas of its own.
LaneSettings SettingsOf(const ParameterSheet& sheet) {
    testing::RecordingCanvas canvas;
    return ReadLaneSettings(sheet, canvas);
}

std::array<SeedOffsets, 9> GridSeeds(const ParameterSheet& sheet) { return cordalia::GridSeeds(ReadScale(sheet)); }

// One trace after another with EulerSteps, shown what the lanes show: a
// point that passes the escape test outside the calm box of the last point
// shown.
Record OneAfterAnother(const ParameterSheet& sheet, std::span<const SeedOffsets> seeds, double width) {
    const LaneSettings s = SettingsOf(sheet);
    const double stepLimit = ReadDouble(sheet, kStepLimitField);
    const double boundX = EulerSteps::kEscapeFactor * std::fabs(static_cast<double>(s.scale) + s.cx);
    const double boundY = EulerSteps::kEscapeFactor * std::fabs(static_cast<double>(s.scale) + s.cy);
    const PlaneBox unescaped{UnescapedRange(s.cx, boundX), UnescapedRange(s.cy, boundY)};
    Record record;
    for (const SeedOffsets& seed : seeds) {
        for (const double d : {+1.0, -1.0}) {
            TraceRecord trace{s.cx + seed.dx, s.cy + seed.dy, {}};
            double oldX = trace.seedX, oldY = trace.seedY;
            PlaneBox calm = BoxAround(oldX, oldY, width).Within(unescaped);
            record.steps += EulerSteps(s.coefficients, s.h, d, s.scale, s.cx, s.cy, stepLimit)
                                .Run(trace.seedX, trace.seedY, [&](double x, double y) {
                                    if (!calm.x.Holds(x) || !calm.y.Holds(y)) {
                                        trace.shown.push_back({x, y, oldX, oldY});
                                        calm = BoxAround(x, y, width).Within(unescaped);
                                    }
                                    oldX = x;
                                    oldY = y;
                                });
            record.traces.push_back(std::move(trace));
        }
    }
    return record;
}

void ExpectSame(const Record& lanes, const Record& alone) {
    EXPECT_EQ(lanes.steps, alone.steps);
    ASSERT_EQ(lanes.traces.size(), alone.traces.size());
    for (std::size_t t = 0; t < alone.traces.size(); ++t) {
        EXPECT_EQ(lanes.traces[t].seedX, alone.traces[t].seedX) << "trace " << t;
        EXPECT_EQ(lanes.traces[t].seedY, alone.traces[t].seedY) << "trace " << t;
        ASSERT_EQ(lanes.traces[t].shown.size(), alone.traces[t].shown.size()) << "trace " << t;
        for (std::size_t i = 0; i < alone.traces[t].shown.size(); ++i) {
            ASSERT_TRUE(lanes.traces[t].shown[i] == alone.traces[t].shown[i]) << "trace " << t << ", point " << i;
        }
    }
}

struct LanesCase {
    Code code;
    Sheet sheet;
    double width;  // of the calm boxes; zero: every point is shown
};

std::ostream& operator<<(std::ostream& out, const LanesCase& c) {
    return out << c.code.name << " " << c.sheet.name << " " << c.width;
}
std::ostream& operator<<(std::ostream& out, const Code& c) { return out << c.name; }

std::string NameOf(const ::testing::TestParamInfo<LanesCase>& info) {
    const char* const widths[] = {"per_point", "small_box", "large_box"};
    const int w = info.param.width == 0.0 ? 0 : info.param.width < 1e-3 ? 1 : 2;
    return std::string(info.param.code.name) + "_" + info.param.sheet.name + "_" + widths[w];
}

class Lanes : public ::testing::TestWithParam<LanesCase> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam().code.code)) GTEST_SKIP() << "this processor does not run it";
    }
};

// Every trace reaches the points one trace after another reaches.
TEST_P(Lanes, AsAlone) {
    const LanesCase& c = GetParam();
    ParameterSheet sheet;
    for (const auto& [field, text] : c.sheet.texts) sheet.SetText(field, text);
    const std::array<SeedOffsets, 9> seeds = GridSeeds(sheet);
    Record lanes;
    lanes.steps = c.code.Run(SettingsOf(sheet), seeds, c.width, lanes);
    ExpectSame(lanes, OneAfterAnother(sheet, seeds, c.width));
}

std::vector<LanesCase> AllCases() {
    std::vector<LanesCase> cases;
    for (const Code& code : kCodes) {
        for (const Sheet& sheet : kSheets) {
            for (const double width : {0.0, 1e-5, 1e-2}) cases.push_back({code, sheet, width});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, Lanes, ::testing::ValuesIn(AllCases()), NameOf);

class LanesOfAPress : public ::testing::TestWithParam<Code> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam().code)) GTEST_SKIP() << "this processor does not run it";
    }
};

// One seed: two traces in lanes meant for many, most of them idle.
TEST_P(LanesOfAPress, TraceOneSeedBothWays) {
    ParameterSheet sheet;
    const SeedOffsets seed[] = {{0.75, -1.25}};
    Record lanes;
    lanes.steps = GetParam().Run(SettingsOf(sheet), std::span<const SeedOffsets>(seed), 1e-3, lanes);
    ExpectSame(lanes, OneAfterAnother(sheet, std::span<const SeedOffsets>(seed), 1e-3));
}

TEST_P(LanesOfAPress, NoSeedTracesNothing) {
    Record lanes;
    EXPECT_EQ(GetParam().Run(SettingsOf(ParameterSheet()), {}, 0.0, lanes), 0);
    EXPECT_TRUE(lanes.traces.empty());
}

// ẋ = 10^300·x³ with h = 0: the point never moves, and the field overflows
// at the first step of every trace whose seed has x above 564.
TEST_P(LanesOfAPress, AnyOverflowFailsTheRun) {
    ParameterSheet sheet;
    for (FieldId id : kPFields) sheet.SetText(id, "0");
    sheet.SetText(FieldId::Text20, "1e300");
    sheet.SetText(kStepField, "0");
    sheet.SetText(kCentreXField, "500");
    sheet.SetText(kScaleField, "600");
    Record lanes;
    try {
        GetParam().Run(SettingsOf(sheet), GridSeeds(sheet), 1e-3, lanes);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Kind(), FailureKind::Overflow);
    }
    // The seeds with x = 400 and 500 trace without failing.
    sheet.SetText(kCentreXField, "400");
    lanes = {};
    EXPECT_NO_THROW(GetParam().Run(SettingsOf(sheet), GridSeeds(sheet), 1e-3, lanes));
}

INSTANTIATE_TEST_SUITE_P(, LanesOfAPress, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// The count of steps a trace takes without escaping, against the step loop's
// own test run to its end.
TEST(StepsUpToLimit, IsWhereTheStepLoopStops) {
    const auto loop = [](double limit) {
        std::int64_t k = 1;
        while (!(static_cast<double>(k + 1) > limit)) ++k;
        return k;
    };
    for (const double limit : {0.0, -5.0, 1.0, 1.5, 2.0, 2.5, 3.0, 6000.0, 6000.5, -double(INFINITY)}) {
        EXPECT_EQ(StepsUpToLimit(limit), loop(limit)) << limit;
    }
    // From 2^53 on, k + 1 rounds to a double, ties to even. At 2^53, 2^53 + 1
    // ties down onto the limit; at 2^60 (doubles 256 apart) 2^60 + 128 ties
    // down too, and 2^60 + 129 is the first k + 1 that rounds above it.
    constexpr std::int64_t k53 = std::int64_t{1} << 53, k60 = std::int64_t{1} << 60;
    EXPECT_EQ(StepsUpToLimit(0x1p53), k53 + 1);
    EXPECT_EQ(StepsUpToLimit(0x1p53 + 2), k53 + 2);
    EXPECT_EQ(StepsUpToLimit(0x1p60), k60 + 128);
    constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    for (const double limit : {0x1p63, 1e300, double(INFINITY), std::nan("")})
        EXPECT_EQ(StepsUpToLimit(limit), kNever) << limit;
}

}  // namespace
}  // namespace cordalia
