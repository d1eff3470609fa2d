// SPDX-License-Identifier: MIT
// Steps per second of a whole "Listo!" run, on one thread: the bare Euler
// arithmetic of one trace after another and of the traces side by side as
// lanes (nothing drawn; in the program's two packs and in one), the
// program's real run on its canvas (lanes), the
// same traces one after another on that canvas, and every segment
// rasterised in full. Each code of the lanes that runs here is measured;
// the drawn runs at the large window's plot and at twice its density.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dynamics/euler_steps.h"
#include "dynamics/lanes/euler_lanes.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/lanes/lane_settings.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/polynomial_field.h"
#include "dynamics/trajectory_tracer.h"
#include "plot/plain_raster_canvas.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"

namespace cordalia {
namespace {

constexpr int kPlotSizes[] = {533, 1066};  // the large window's plot at 1× and 2×
constexpr double kLeastSeconds = 3.0;
// A long run takes tens of milliseconds; on a machine shared with other
// work, five rounds often left some figure without a quiet one.
constexpr int kLeastRounds = 12;

// The tracer's steps for the seeds, both ways, one trace after another,
// with nothing drawn and no coordinate handed anywhere; read as each trace
// reads its settings.
std::int64_t OneAfterAnother(const ParameterSheet& sheet, PlotCanvas& canvas, std::span<const SeedOffsets> seeds) {
    const TraceSetup s = ReadTraceSetup(sheet, canvas);
    const FieldCoefficients c = ReadCoefficients(sheet);
    std::int64_t steps = 0;
    for (const SeedOffsets& seed : seeds) {
        for (double d : {+1.0, -1.0}) {
            steps += EulerSteps(c, s.h, d, s.scale, s.cx, s.cy, s.stepLimit)
                         .Run(s.cx + seed.dx, s.cy + seed.dy, [](double, double) {});
        }
    }
    return steps;
}

// Nothing drawn: every finite point is calm, and the lanes' arithmetic is
// all there is.
class NothingDrawn {
public:
    PlaneBox Seed(int, double, double) { return PlaneBox::Everywhere(); }
    PlaneBox Reach(int, double, double, double, double) { return PlaneBox::Everywhere(); }
};

// The same traces stepped side by side as the program steps them, in the
// code chosen, with nothing drawn.
std::int64_t SideBySide(const ParameterSheet& sheet, PlotCanvas& canvas, std::span<const SeedOffsets> seeds) {
    NothingDrawn nothing;
    return StepSideBySide(ChosenLaneCode(), ReadLaneSettings(sheet, canvas), seeds, nothing);
}

// The same in one pack of the code's lanes, where the program takes two.
std::int64_t InOnePack(const ParameterSheet& sheet, PlotCanvas& canvas, std::span<const SeedOffsets> seeds) {
    NothingDrawn nothing;
    const LaneSettings settings = ReadLaneSettings(sheet, canvas);
    return lanes::WithPackOf(ChosenLaneCode(), [&](auto pack) {
        return lanes::EulerLanes<decltype(pack), 1, NothingDrawn>(settings, seeds, nothing).Run();
    });
}

// The grid run as it was before the lanes: each seed traced both ways in
// turn, on the program's canvas.
void GridOneAfterAnother(const Portrait& portrait) {
    for (const SeedOffsets& seed : StartSeedGrid(portrait)) TraceBothWays(portrait, seed.dx, seed.dy);
}

// Runs every figure's run once per round, for at least kLeastRounds rounds
// and kLeastSeconds in all, and keeps each one's best time: other work on
// the machine then weighs on all of them alike, and their ratios hold.
std::vector<double> BestSeconds(const std::vector<std::function<void()>>& runs) {
    std::vector<double> best(runs.size(), INFINITY);
    double total = 0.0;
    for (int round = 0; round < kLeastRounds || total < kLeastSeconds; ++round) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            runs[i]();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            best[i] = std::min(best[i], seconds);
            total += seconds;
        }
    }
    return best;
}

struct Case {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
};

std::vector<LaneCode> CodesThatRun() {
    std::vector<LaneCode> codes;
    for (const LaneCodeRow& row : kLaneCodes) {
        if (LaneCodeRuns(row.code)) codes.push_back(row.code);
    }
    return codes;
}

void Measure(const Case& c) {
    ParameterSheet sheet;
    for (const auto& [field, text] : c.texts) sheet.SetText(field, text);
    SilentCaption caption;
    const std::vector<LaneCode> codes = CodesThatRun();
    // The canvas the bare figures read their settings from, and their seeds.
    RasterCanvas reading(kPlotSizes[0], kPlotSizes[0]);
    const std::array<SeedOffsets, 9> seeds = StartSeedGrid(Portrait{sheet, reading, caption});
    const std::int64_t steps = OneAfterAnother(sheet, reading, seeds);

    // The figures, in the order they are printed.
    std::vector<std::function<void()>> runs;
    std::vector<std::int64_t> laneSteps(codes.size()), onePackSteps(codes.size());
    std::int64_t serialSteps = 0;
    runs.emplace_back([&] { serialSteps = OneAfterAnother(sheet, reading, seeds); });
    for (std::size_t i = 0; i < codes.size(); ++i) {
        runs.emplace_back([&, i] {
            ForceLaneCode(codes[i]);
            laneSteps[i] = SideBySide(sheet, reading, seeds);
        });
        runs.emplace_back([&, i] {
            ForceLaneCode(codes[i]);
            onePackSteps[i] = InOnePack(sheet, reading, seeds);
        });
    }
    struct Canvases {
        int pixels;
        std::vector<RasterCanvas> runs;
        RasterCanvas serial;
        PlainRasterCanvas plain;
    };
    std::vector<Canvases> sizes;
    for (const int pixels : kPlotSizes) {
        sizes.push_back({pixels, std::vector<RasterCanvas>(codes.size(), RasterCanvas(pixels, pixels)),
                         RasterCanvas(pixels, pixels), PlainRasterCanvas(pixels, pixels)});
    }
    for (Canvases& size : sizes) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            runs.emplace_back([&, i] {
                ForceLaneCode(codes[i]);
                DrawSeedGrid(Portrait{sheet, size.runs[i], caption});
            });
        }
        runs.emplace_back([&] { GridOneAfterAnother(Portrait{sheet, size.serial, caption}); });
        runs.emplace_back([&] { DrawSeedGrid(Portrait{sheet, size.plain, caption}); });
    }
    const std::vector<double> seconds = BestSeconds(runs);
    ForceLaneCode(std::nullopt);

    std::size_t next = 0;
    const auto rate = [&] { return static_cast<double>(steps) / seconds[next++] / 1e6; };
    const double bare = rate();
    std::printf("\n%s: %lld steps; M steps/s, and in brackets × one trace after another with nothing drawn (1)\n",
                c.name, static_cast<long long>(steps));
    std::printf("  1 one trace after another, nothing drawn  %8.1f%s\n", bare,
                serialSteps == steps ? "" : "  steps differ!");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double lanes = rate();
        std::printf("  2 lanes, nothing drawn, %-9s        %8.1f  (%.2f)%s\n", std::string(NameOf(codes[i])).c_str(),
                    lanes, lanes / bare, laneSteps[i] == steps ? "" : "  steps differ!");
        const double onePack = rate();
        std::printf("  2 lanes, nothing drawn, %-9s one pack %8.1f  (%.2f)%s\n", std::string(NameOf(codes[i])).c_str(),
                    onePack, onePack / bare, onePackSteps[i] == steps ? "" : "  steps differ!");
    }
    std::vector<double> firstRuns;
    for (const Canvases& size : sizes) {
        std::printf("  on a %d × %d canvas:\n", size.pixels, size.pixels);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const double run = rate();
            std::printf("    3 real run, lanes, %-9s            %8.1f  (%.2f)", std::string(NameOf(codes[i])).c_str(),
                        run, run / bare);
            if (&size == &sizes.front()) {
                firstRuns.push_back(run);
            } else {
                std::printf("  %d px / %d px: %.2f", size.pixels, sizes.front().pixels, run / firstRuns[i]);
            }
            std::printf("%s\n", SamePicture(size.runs[i], size.plain.image) ? "" : "  the picture differs!");
        }
        const double serial = rate();
        std::printf("    4 real run, one trace after another     %8.1f  (%.2f)%s\n", serial, serial / bare,
                    SamePicture(size.serial, size.plain.image) ? "" : "  the picture differs!");
        const double plain = rate();
        std::printf("    5 plain path, every segment in full      %8.1f  (%.2f)\n", plain, plain / bare);
    }
}

}  // namespace
}  // namespace cordalia

int main() {
    using cordalia::FieldId;
    const std::vector<cordalia::Case> cases = {
        {"van der Pol, N = 1e6",
         {{FieldId::Text17, "0"},     {FieldId::Text1, "0"},      {FieldId::Text3, "1"},  {FieldId::Text10, "0"},
          {FieldId::Text12, "0"},     {FieldId::Text14, "0"},     {FieldId::Text20, "0"}, {FieldId::Text24, "0"},
          {FieldId::Text23, "0"},     {FieldId::Text25, "0"},     {FieldId::Text16, "0"}, {FieldId::Text2, "-1"},
          {FieldId::Text4, "1"},      {FieldId::Text11, "0"},     {FieldId::Text13, "0"}, {FieldId::Text15, "0"},
          {FieldId::Text18, "0"},     {FieldId::Text19, "-1"},    {FieldId::Text21, "0"}, {FieldId::Text22, "0"},
          {FieldId::Text5, "0,0001"}, {FieldId::Text8, "1000000"}}},
        {"default sheet", {}},
    };
    std::printf("One thread; each figure the best of at least %d rounds of all (%.0f s at least).\n",
                cordalia::kLeastRounds, cordalia::kLeastSeconds);
    for (const auto& c : cases) cordalia::Measure(c);
    return 0;
}
