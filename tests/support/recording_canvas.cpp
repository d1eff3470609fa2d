// SPDX-License-Identifier: MIT
#include "tests/support/recording_canvas.h"

#include <iomanip>

#include "dynamics/parameter_fields.h"

namespace cordalia::testing {

// Support for tests that record canvas calls: the text shown for a call when a comparison fails, a
// filter that keeps the calls of one kind in their order, and a way to zero a sheet's
// coefficients.
std::ostream& operator<<(std::ostream& out, const CanvasCall& call) {
    // Indexed by Op's value, so the names have to keep the enum's order.
    static const char* const kNames[] = {"Clear",       "SetScaleHeight", "SetScaleWidth", "GetScaleHeight",
                                         "SetScaleTop", "SetScaleLeft",   "DrawLine",      "DrawPoint"};
    // Nine significant digits are enough to tell any two different singles apart.
    return out << kNames[static_cast<int>(call.op)] << std::setprecision(9) << "(" << call.a << ", " << call.b << ", "
               << call.c << ", " << call.d << ")";
}

std::vector<CanvasCall> RecordingCanvas::Only(Op op) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : calls) {
        if (call.op == op) out.push_back(call);
    }
    return out;
}

void RecordedPortrait::ZeroCoefficients() {
    for (FieldId id : kPFields) Set(id, "0");
    for (FieldId id : kQFields) Set(id, "0");
}

}  // namespace cordalia::testing
