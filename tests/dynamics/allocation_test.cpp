// SPDX-License-Identifier: MIT
// A trace, and a grid run or a press with the traces side by side, allocate
// the same whatever the step limit: nothing per step, and memory
// independent of N.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "dynamics/lanes/lane_code.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "tests/support/lane_codes.h"
#include "tests/support/recording_canvas.h"

namespace {
std::atomic<long> allocations{0};

// Out of line, so the compiler does not pair this free with a new it sees.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace cordalia {
namespace {

template <typename Action>
long AllocationsOf(const char* stepLimit, Action action) {
    ParameterSheet sheet;
    sheet.SetText(kStepLimitField, stepLimit);
    sheet.SetText(kStepField, "0,0001");
    RasterCanvas canvas(533, 533);
    testing::RecordingCaption caption;
    caption.captions.reserve(4);
    const long before = allocations;
    action(Portrait{sheet, canvas, caption});
    return allocations - before;
}

TEST(TraceTrajectory, AllocatesNothingPerStep) {
    const auto trace = [](const Portrait& portrait) { TraceTrajectory(portrait, 0.3, 0.2, +1.0); };
    EXPECT_EQ(AllocationsOf("10", trace), AllocationsOf("200000", trace));
}

class SideBySide : public ::testing::TestWithParam<LaneCode> {
protected:
    void SetUp() override {
        if (!LaneCodeRuns(GetParam())) GTEST_SKIP() << "this processor does not run it";
        ForceLaneCode(GetParam());
    }
    void TearDown() override { ForceLaneCode(std::nullopt); }
};

TEST_P(SideBySide, AGridRunAllocatesNothingPerStep) {
    const auto run = [](const Portrait& portrait) { DrawSeedGrid(portrait); };
    EXPECT_EQ(AllocationsOf("10", run), AllocationsOf("200000", run));
}

TEST_P(SideBySide, APressAllocatesNothingPerStep) {
    const auto press = [](const Portrait& portrait) { TracePressedPoint(portrait, 0.3f, -0.2f); };
    EXPECT_EQ(AllocationsOf("10", press), AllocationsOf("200000", press));
}

INSTANTIATE_TEST_SUITE_P(, SideBySide, ::testing::ValuesIn(testing::EveryLaneCode()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace cordalia
