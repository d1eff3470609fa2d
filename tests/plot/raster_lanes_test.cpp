// SPDX-License-Identifier: MIT
// The calm boxes do their job: on a long run, the lanes stepping on the
// program's canvas look at a point alone, and ask the painter to draw it,
// far less often than once a step. Boxes that stopped working would keep
// every picture as it is and only lose the speed, which no picture test
// sees.

#include "plot/raster_lanes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dynamics/lanes/euler_lanes.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/lanes/lane_settings.h"
#include "dynamics/parameter_fields.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "tests/support/lane_codes.h"
#include "tests/support/portrait_cases.h"

namespace cordalia {
namespace {

// The program's painter, counting the points it is asked to draw.
class CountingPainter {
public:
    explicit CountingPainter(RasterLanes& painter) : painter_(painter) {}

    PlaneBox Seed(int lane, double x, double y) { return painter_.Seed(lane, x, y); }
    PlaneBox Reach(int lane, double x, double y, double oldX, double oldY) {
        ++reached;
        return painter_.Reach(lane, x, y, oldX, oldY);
    }

    std::int64_t reached = 0;

private:
    RasterLanes& painter_;
};

struct LongRun {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
    int pixels;
    // Steps per point drawn that the run must at least make; with the boxes
    // switched off it makes about one.
    int stepsPerDrawing;
};

std::vector<std::pair<FieldId, const char*>> With(std::vector<std::pair<FieldId, const char*>> texts,
                                                  const std::vector<std::pair<FieldId, const char*>>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

const LongRun kLongRuns[] = {
    // Round its cycle again and again, along pixels already black.
    {"van_der_pol", With(testing::kVanDerPolTexts, {{kStepField, "0,0001"}, {kStepLimitField, "200000"}}), 533, 50},
    {"default_sheet", {}, 533, 8},
    {"default_sheet_twice_the_density", {}, 1066, 4},
};

struct CalmCase {
    LaneCode code;
    const LongRun* run;
};

std::ostream& operator<<(std::ostream& out, const CalmCase& c) { return out << NameOf(c.code) << " " << c.run->name; }

class CalmBoxes : public ::testing::TestWithParam<CalmCase> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam().code)) GTEST_SKIP() << "this processor does not run it";
    }
};

TEST_P(CalmBoxes, SpareAlmostEveryStepADrawing) {
    const LongRun& run = *GetParam().run;
    ParameterSheet sheet;
    for (const auto& [field, text] : run.texts) sheet.SetText(field, text);
    RasterCanvas canvas(run.pixels, run.pixels);
    SilentCaption caption;
    // As a grid run steps its traces side by side (plot/side_by_side.cpp).
    const std::array<SeedOffsets, 9> seeds = StartSeedGrid(Portrait{sheet, canvas, caption});
    const LaneSettings settings = ReadLaneSettings(sheet, canvas);
    RasterLanes raster(canvas);
    CountingPainter painter(raster);
    const std::int64_t steps = StepSideBySide(GetParam().code, settings, seeds, painter);
    EXPECT_LT(painter.reached * run.stepsPerDrawing, steps)
        << painter.reached << " points drawn in " << steps << " steps";
}

std::vector<CalmCase> AllCases() {
    std::vector<CalmCase> cases;
    for (const LaneCode code : testing::EveryLaneCode()) {
        for (const LongRun& run : kLongRuns) cases.push_back({code, &run});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, CalmBoxes, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(NameOf(info.param.code)) + "_" + info.param.run->name;
});

}  // namespace
}  // namespace cordalia
