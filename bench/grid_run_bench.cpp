// SPDX-License-Identifier: MIT
// Steps per second of a whole "Listo!" run, three ways: the bare Euler
// arithmetic with nothing drawn (the limit), the program's own run on its
// canvas, and the same run with every segment rasterised in full.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dynamics/euler_steps.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/polynomial_field.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "tests/support/plain_canvas.h"

namespace cordalia {
namespace {

constexpr int kPlotPixels = 533;  // the large window's plot
constexpr double kLeastSeconds = 1.0;
constexpr int kLeastRepeats = 3;

class NoCaption final : public RunButtonCaption {
public:
    void SetCaption(std::string_view) override {}
};

// The tracer's steps for the nine seeds, both ways, with nothing drawn and
// no coordinate handed anywhere.
std::int64_t BareGrid(const ParameterSheet& sheet) {
    const float scale = ReadScale(sheet);
    const double cx = ReadDouble(sheet, kCentreXField), cy = ReadDouble(sheet, kCentreYField);
    const double stepLimit = ReadDouble(sheet, kStepLimitField), h = ReadDouble(sheet, kStepField);
    const FieldCoefficients c = ReadCoefficients(sheet);
    const float g = scale / 6.0f;
    std::int64_t steps = 0;
    for (int j : {-1, 0, 1}) {
        for (int i : {-1, 0, 1}) {
            for (double d : {+1.0, -1.0}) {
                const double x = cx + static_cast<double>(g * static_cast<float>(i));
                const double y = cy + static_cast<double>(g * static_cast<float>(j));
                steps += EulerSteps(c, h, d, scale, cx, cy, stepLimit).Run(x, y, [](double, double) {});
            }
        }
    }
    return steps;
}

// Best time of several runs, so that a busy moment of the machine counts less.
double BestSeconds(const std::function<void()>& run) {
    double best = INFINITY, total = 0.0;
    for (int repeat = 0; repeat < kLeastRepeats || total < kLeastSeconds; ++repeat) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
        total += seconds;
    }
    return best;
}

struct Case {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
};

void Measure(const Case& c) {
    ParameterSheet sheet;
    for (const auto& [field, text] : c.texts) sheet.SetText(field, text);
    NoCaption caption;

    std::int64_t bareSteps = 0;
    const double bareSeconds = BestSeconds([&] { bareSteps = BareGrid(sheet); });
    RasterCanvas fast(kPlotPixels, kPlotPixels);
    const double fastSeconds = BestSeconds([&] { DrawSeedGrid(Portrait{sheet, fast, caption}); });
    testing::PlainRasterCanvas plain(kPlotPixels, kPlotPixels);
    const double plainSeconds = BestSeconds([&] { DrawSeedGrid(Portrait{sheet, plain, caption}); });

    const double steps = static_cast<double>(bareSteps);
    const double bareRate = steps / bareSeconds, fastRate = steps / fastSeconds, plainRate = steps / plainSeconds;
    std::printf("%-22s %12.0f %14.1f %14.1f %14.1f %8.2f %8.2f\n", c.name, steps, bareRate / 1e6, fastRate / 1e6,
                plainRate / 1e6, fastRate / bareRate, fastRate / plainRate);
    if (fast.Stride() != plain.image.Stride() ||
        !std::equal(fast.Pixels(), fast.Pixels() + fast.Stride() * fast.Height(), plain.image.Pixels())) {
        std::printf("  the fast and the plain pictures differ\n");
    }
}

}  // namespace
}  // namespace cordalia

int main() {
    using cordalia::FieldId;
    const std::vector<cordalia::Case> cases = {
        {"van der Pol, N = 1e6",
         {{FieldId::Text17, "0"}, {FieldId::Text1, "0"}, {FieldId::Text3, "1"}, {FieldId::Text10, "0"},
          {FieldId::Text12, "0"}, {FieldId::Text14, "0"}, {FieldId::Text20, "0"}, {FieldId::Text24, "0"},
          {FieldId::Text23, "0"}, {FieldId::Text25, "0"}, {FieldId::Text16, "0"}, {FieldId::Text2, "-1"},
          {FieldId::Text4, "1"}, {FieldId::Text11, "0"}, {FieldId::Text13, "0"}, {FieldId::Text15, "0"},
          {FieldId::Text18, "0"}, {FieldId::Text19, "-1"}, {FieldId::Text21, "0"}, {FieldId::Text22, "0"},
          {FieldId::Text5, "0,0001"}, {FieldId::Text8, "1000000"}}},
        {"default sheet", {}},
    };
    std::printf("%-22s %12s %14s %14s %14s %8s %8s\n", "case", "steps", "1 bare M/s", "2 run M/s", "3 plain M/s",
                "2/1", "2/3");
    for (const auto& c : cases) cordalia::Measure(c);
    return 0;
}
