// SPDX-License-Identifier: MIT
// Writes the picture the core draws, with the default sheet, on a canvas of
// the plot's size at a device pixel ratio, after start-up and the actions
// given, as a binary PGM: what a screenshot of the real program must show.
//
//   reference_canvas <side> <ratio> <file.pgm> [run | clear | press=<column>,<row>] ...
//
// <side> is the plot's side in device-independent pixels, <ratio> the
// screen's device pixel ratio, <column>,<row> the pressed canvas pixel.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "dynamics/failure.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/device_pixels.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "plot/viewport.h"

namespace {

using namespace cordalia;

bool ReadNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// As the window's handlers do: a failure ends the action, what was drawn
// stays.
template <typename Routine>
void Act(Routine routine) {
    try {
        routine();
    } catch (const Failure&) {
    }
}

int Usage() {
    std::fputs("usage: reference_canvas <side> <ratio> <file.pgm> [run | clear | press=<column>,<row>] ...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double side = 0.0, ratio = 0.0;
    if (argc < 4 || !ReadNumber(argv[1], side) || !ReadNumber(argv[2], ratio) || side < 1.0 || side > 10000.0 ||
        !(ratio > 0.0 && ratio <= 16.0)) {
        return Usage();
    }
    const int pixels = DevicePixelCount(static_cast<int>(side), ratio);
    const ParameterSheet sheet(".");
    RasterCanvas canvas(pixels, pixels);
    SilentCaption caption;
    const Portrait portrait{sheet, canvas, caption};
    Act([&] { ResetPlot(sheet, canvas); });

    for (int i = 4; i < argc; ++i) {
        const std::string_view action = argv[i];
        int column = 0, row = 0;
        char rest = 0;
        if (action == "run") {
            Act([&] { DrawSeedGrid(portrait); });
        } else if (action == "clear") {
            Act([&] { ResetPlot(sheet, canvas); });
        } else if (std::sscanf(argv[i], "press=%d,%d%c", &column, &row, &rest) == 2) {
            Act([&] {
                const RasterCanvas::UserPoint point = canvas.PointAtPixel(column, row);
                TracePressedPoint(portrait, point.x, point.y);
            });
        } else {
            return Usage();
        }
    }

    std::ofstream out(argv[3], std::ios::binary);
    out << "P5\n" << canvas.Width() << ' ' << canvas.Height() << "\n255\n";
    for (int row = 0; row < canvas.Height(); ++row) {
        out.write(reinterpret_cast<const char*>(canvas.Pixels() + static_cast<std::size_t>(row) * canvas.Stride()),
                  canvas.Width());
    }
    out.close();
    if (!out) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
