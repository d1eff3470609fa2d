// SPDX-License-Identifier: MIT
// A trace allocates the same whatever its step limit: nothing per step, and
// memory independent of N.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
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

long AllocationsOfOneTrace(const char* stepLimit) {
    ParameterSheet sheet;
    sheet.SetText(kStepLimitField, stepLimit);
    sheet.SetText(kStepField, "0,0001");
    RasterCanvas canvas(533, 533);
    testing::RecordingCaption caption;
    caption.captions.reserve(4);
    const long before = allocations;
    TraceTrajectory(Portrait{sheet, canvas, caption}, 0.3, 0.2, +1.0);
    return allocations - before;
}

TEST(TraceTrajectory, AllocatesNothingPerStep) {
    EXPECT_EQ(AllocationsOfOneTrace("10"), AllocationsOfOneTrace("200000"));
}

}  // namespace
}  // namespace cordalia
