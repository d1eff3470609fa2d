// SPDX-License-Identifier: MIT
#include "plot/canvas_coordinate.h"

#include "dynamics/failure.h"

namespace cordalia {

void ThrowCoordinateOutOfRange() { throw Failure(FailureKind::CoordinateOutOfRange, std::nullopt, {}); }

}  // namespace cordalia
