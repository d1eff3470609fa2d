// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "dynamics/lanes/lane_build.h"

namespace cordalia {

// The code that steps traces side by side. Every kind gives the same
// points, bit for bit; they differ only in speed.
enum class LaneCode {
    Avx2,      // AVX2, where the processor has it; never fused multiply-add
    Baseline,  // the compiler's vectors for the processor built for: SSE2 on x86-64
    Portable,  // plain arrays: any processor, any compiler
};

struct LaneCodeRow {
    LaneCode code;
    std::string_view name;
    bool built;  // whether this build compiles it; AVX2 also asks the processor
};

// Every code, the fastest first, which is the order the program chooses
// them in. The one list of the codes: the program, the tests, the fuzzer
// and the benchmark all go through it, and the one place that turns a code
// into its pack and its compiled entry is lanes::WithPackOf
// (dynamics/lanes/euler_lanes.h).
inline constexpr LaneCodeRow kLaneCodes[] = {
    {LaneCode::Avx2, "avx2", kBuildsAvx2Lanes},
    {LaneCode::Baseline, "baseline", kBuildsVectorLanes},
    {LaneCode::Portable, "portable", true},
};

std::string_view NameOf(LaneCode code);

// Whether this build on this processor can run it.
bool LaneCodeRuns(LaneCode code);

// The fastest code that runs here, unless one has been forced.
LaneCode ChosenLaneCode();

// Makes every later run use code (which must run here), or, with nullopt,
// choose again. For the tests and the benchmark, which run each code
// whatever the processor would choose.
void ForceLaneCode(std::optional<LaneCode> code);

}  // namespace cordalia
