// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dynamics/trajectory_tracer.h"
#include "plot/plot_canvas.h"

namespace cordalia::testing {

// One call on the canvas, with its arguments kept as the exact singles.
struct CanvasCall {
    enum class Op {
        Clear,
        SetScaleHeight,
        SetScaleWidth,
        GetScaleHeight,
        SetScaleTop,
        SetScaleLeft,
        DrawLine,
        DrawPoint
    };
    Op op;
    float a = 0, b = 0, c = 0, d = 0;

    // Bit for bit: 0.0 and -0.0 differ, as they would on a canvas edge.
    friend bool operator==(const CanvasCall& l, const CanvasCall& r) {
        return l.op == r.op && std::bit_cast<std::uint32_t>(l.a) == std::bit_cast<std::uint32_t>(r.a) &&
               std::bit_cast<std::uint32_t>(l.b) == std::bit_cast<std::uint32_t>(r.b) &&
               std::bit_cast<std::uint32_t>(l.c) == std::bit_cast<std::uint32_t>(r.c) &&
               std::bit_cast<std::uint32_t>(l.d) == std::bit_cast<std::uint32_t>(r.d);
    }
    friend std::ostream& operator<<(std::ostream& out, const CanvasCall& call);
};

using Op = CanvasCall::Op;

// A canvas that only remembers what it was asked, in order, and keeps the
// user system so that GetScaleHeight answers as a real canvas would.
class RecordingCanvas final : public PlotCanvas {
public:
    void Clear() override { calls.push_back({Op::Clear}); }
    void SetScaleHeight(float h) override {
        height = h;
        calls.push_back({Op::SetScaleHeight, h});
    }
    void SetScaleWidth(float w) override { calls.push_back({Op::SetScaleWidth, w}); }
    float GetScaleHeight() const override {
        calls.push_back({Op::GetScaleHeight, height});
        return height;
    }
    void SetScaleTop(float t) override { calls.push_back({Op::SetScaleTop, t}); }
    void SetScaleLeft(float l) override { calls.push_back({Op::SetScaleLeft, l}); }
    void DrawLine(float x1, float y1, float x2, float y2) override { calls.push_back({Op::DrawLine, x1, y1, x2, y2}); }
    void DrawPoint(float x, float y) override { calls.push_back({Op::DrawPoint, x, y}); }

    std::vector<CanvasCall> Only(Op op) const;

    mutable std::vector<CanvasCall> calls;
    float height = 1.0f;
};

class RecordingCaption final : public RunButtonCaption {
public:
    void SetCaption(std::string_view caption) override { captions.emplace_back(caption); }
    std::vector<std::string> captions;
};

// A sheet, a recording canvas and a recording caption, ready to trace.
struct RecordedPortrait {
    ParameterSheet sheet;
    RecordingCanvas canvas;
    RecordingCaption caption;
    Portrait portrait{sheet, canvas, caption};

    void Set(FieldId id, std::string text) { sheet.SetText(id, std::move(text)); }
    // Every coefficient to "0".
    void ZeroCoefficients();
};

}  // namespace cordalia::testing
