// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace cordalia {

// The code that steps traces side by side. Every kind gives the same
// points, bit for bit; they differ only in speed.
enum class LaneCode {
    Portable,  // plain arrays: any processor, any compiler
    Baseline,  // the compiler's vectors for the processor built for: SSE2 on x86-64
    Avx2,      // AVX2, where the processor has it; never fused multiply-add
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
