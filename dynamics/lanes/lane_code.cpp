// SPDX-License-Identifier: MIT
#include "dynamics/lanes/lane_code.h"

#include <stdexcept>

#include "dynamics/lanes/lane_build.h"

namespace cordalia {
namespace {

std::optional<LaneCode> forced;

}  // namespace

std::string_view NameOf(LaneCode code) {
    switch (code) {
    case LaneCode::Portable: return "portable";
    case LaneCode::Baseline: return "baseline";
    case LaneCode::Avx2: return "avx2";
    }
    return {};
}

bool LaneCodeRuns(LaneCode code) {
    switch (code) {
    case LaneCode::Portable: return true;
    case LaneCode::Baseline:
#if defined(CORDALIA_LANES_VECTOR)
        return true;
#else
        return false;
#endif
    case LaneCode::Avx2:
#if defined(CORDALIA_LANES_AVX2)
        // Also asks whether the system saves the AVX registers.
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

LaneCode ChosenLaneCode() {
    if (forced) return *forced;
    for (const LaneCode code : {LaneCode::Avx2, LaneCode::Baseline}) {
        if (LaneCodeRuns(code)) return code;
    }
    return LaneCode::Portable;
}

void ForceLaneCode(std::optional<LaneCode> code) {
    if (code && !LaneCodeRuns(*code)) throw std::invalid_argument("this lane code does not run here");
    forced = code;
}

}  // namespace cordalia
