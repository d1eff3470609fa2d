// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "dynamics/lanes/lane_code.h"

namespace cordalia::testing {

// Every code of kLaneCodes, as values for a parametrised test.
inline std::vector<LaneCode> EveryLaneCode() {
    std::vector<LaneCode> codes;
    for (const LaneCodeRow& row : kLaneCodes) codes.push_back(row.code);
    return codes;
}

}  // namespace cordalia::testing
