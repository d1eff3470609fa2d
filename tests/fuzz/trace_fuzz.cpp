// SPDX-License-Identifier: MIT
// Short runs on random sheets: start-up reset, a grid run and a press, on
// the program's canvas (its traces side by side, in every code of the lanes
// that runs here) and on the plain one (one trace after another). Whatever
// the texts, each action ends normally or with the same Failure message on
// both, the caption reads "Listo!", and the canvases hold the same picture.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dynamics/failure.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/parameter_fields.h"
#include "plot/plain_raster_canvas.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "plot/viewport.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kCanvasPixels = 37;
constexpr int kLongestLimit = 200;  // steps per half-curve, so a run stays short

using cordalia::FieldId;

// The data is the 25 texts, separated by newlines; missing ones keep their
// defaults. The step limit is replaced by a small whole number so that no
// input makes the run long.
cordalia::ParameterSheet SheetFrom(const std::string& data) {
    cordalia::ParameterSheet sheet;
    std::size_t start = 0;
    for (std::size_t i = 0; i < cordalia::kFieldCount && start <= data.size(); ++i) {
        const std::size_t end = std::min(data.find('\n', start), data.size());
        sheet.SetText(cordalia::FieldAt(i), data.substr(start, end - start));
        start = end + 1;
    }
    const std::string& limit = sheet.Text(cordalia::kStepLimitField);
    std::size_t steps = 0;
    for (char c : limit) steps = (steps * 31 + static_cast<unsigned char>(c)) % (kLongestLimit + 1);
    sheet.SetText(cordalia::kStepLimitField, limit.empty() ? "" : std::to_string(steps));
    return sheet;
}

// The failure message of each action, empty where it ended normally.
std::vector<std::string> Run(const cordalia::ParameterSheet& sheet, cordalia::PlotCanvas& canvas, int pressColumn,
                             int pressRow, const cordalia::RasterCanvas& image) {
    cordalia::testing::RecordingCaption caption;
    const cordalia::Portrait portrait{sheet, canvas, caption};
    std::vector<std::string> failures;
    const auto attempt = [&](auto action) {
        failures.emplace_back();
        try {
            action();
        } catch (const cordalia::Failure& failure) {
            failures.back() = cordalia::FailureMessage(failure);
        }
        if (!caption.captions.empty() && caption.captions.back() != cordalia::kRunCaption) std::abort();
    };
    attempt([&] { cordalia::ResetPlot(sheet, canvas); });
    attempt([&] { cordalia::DrawSeedGrid(portrait); });
    attempt([&] {
        const auto p = image.PointAtPixel(pressColumn, pressRow);
        cordalia::TracePressedPoint(portrait, p.x, p.y);
    });
    return failures;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 4096) return 0;
    const int column = data[0] % kCanvasPixels, row = data[1] % kCanvasPixels;
    const cordalia::ParameterSheet sheet = SheetFrom(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    cordalia::PlainRasterCanvas plain(kCanvasPixels, kCanvasPixels);
    const std::vector<std::string> expected = Run(sheet, plain, column, row, plain.image);
    for (const cordalia::LaneCodeRow& lanes : cordalia::kLaneCodes) {
        const cordalia::LaneCode code = lanes.code;
        if (!cordalia::LaneCodeRuns(code)) continue;
        cordalia::ForceLaneCode(code);
        cordalia::RasterCanvas fast(kCanvasPixels, kCanvasPixels);
        if (Run(sheet, fast, column, row, fast) != expected) std::abort();
        if (!cordalia::SamePicture(fast, plain.image)) std::abort();
    }
    return 0;
}
