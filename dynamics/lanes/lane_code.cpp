// SPDX-License-Identifier: MIT
#include "dynamics/lanes/lane_code.h"

#include <stdexcept>

namespace cordalia {
namespace {

// Picks the lane code to run: the forced one if set, else the first kLaneCodes row that passes
// LaneCodeRuns, looked up afresh at each call.
std::optional<LaneCode> forced;

const LaneCodeRow& RowOf(LaneCode code) {
    for (const LaneCodeRow& row : kLaneCodes) {
        if (row.code == code) return row;
    }
    throw std::invalid_argument("no such lane code");
}

}  // namespace

std::string_view NameOf(LaneCode code) { return RowOf(code).name; }

bool LaneCodeRuns(LaneCode code) {
    if (!RowOf(code).built) return false;
#if defined(CORDALIA_LANES_AVX2)
    // Also asks whether the system saves the AVX registers.
    if (code == LaneCode::Avx2) return __builtin_cpu_supports("avx2");
#endif
    return true;
}

LaneCode ChosenLaneCode() {
    if (forced) return *forced;
    for (const LaneCodeRow& row : kLaneCodes) {
        if (LaneCodeRuns(row.code)) return row.code;
    }
    // Portable's row is always built, so the loop returns before this.
    return LaneCode::Portable;
}

void ForceLaneCode(std::optional<LaneCode> code) {
    // Checked before the assignment, so a refused code leaves the earlier choice in force.
    if (code && !LaneCodeRuns(*code)) throw std::invalid_argument("this lane code does not run here");
    forced = code;
}

}  // namespace cordalia
