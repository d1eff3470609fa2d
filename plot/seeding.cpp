// SPDX-License-Identifier: MIT
#include "plot/seeding.h"

#include "plot/plot_canvas.h"
#include "plot/viewport.h"

namespace cordalia {
namespace {

constexpr float kGridDivisions = 6.0f;
constexpr int kGridSteps[] = {-1, 0, 1};

}  // namespace

void DrawSeedGrid(const Portrait& portrait) {
    portrait.canvas.Clear();
    const Viewport viewport = ApplyViewport(portrait.sheet, portrait.canvas);
    DrawAxes(portrait.canvas, viewport);
    const float spacing = viewport.scale / kGridDivisions;
    for (const int j : kGridSteps) {
        const float dy = spacing * static_cast<float>(j);
        for (const int i : kGridSteps) {
            const float dx = spacing * static_cast<float>(i);
            TraceBothWays(portrait, dx, dy);
        }
    }
}

void TracePressedPoint(const Portrait& portrait, float x, float y) {
    const Viewport viewport = ApplyViewport(portrait.sheet, portrait.canvas);
    DrawAxes(portrait.canvas, viewport);
    const double dx = static_cast<double>(x) - viewport.cx;
    const double dy = -static_cast<double>(y) - viewport.cy;
    TraceBothWays(portrait, dx, dy);
}

}  // namespace cordalia
