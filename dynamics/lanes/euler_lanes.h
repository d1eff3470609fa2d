// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "dynamics/euler_steps.h"
#include "dynamics/lanes/lane_code.h"
#include "dynamics/lanes/lane_pack.h"
#include "dynamics/lanes/lane_settings.h"
#include "dynamics/ordered_search.h"
#include "dynamics/polynomial_field.h"
#include "dynamics/trajectory_tracer.h"

namespace cordalia {

// A closed box of plane points, one range per coordinate.
struct PlaneBox {
    DoubleRange x, y;

    static PlaneBox Everywhere() {
        constexpr double kFar = std::numeric_limits<double>::max();
        return {{-kFar, kFar}, {-kFar, kFar}};
    }
    static PlaneBox Nowhere() {
        constexpr double kFar = std::numeric_limits<double>::max();
        return {{kFar, -kFar}, {kFar, -kFar}};
    }
    PlaneBox Within(const PlaneBox& o) const {
        return {{std::max(x.low, o.x.low), std::min(x.high, o.x.high)},
                {std::max(y.low, o.y.low), std::min(y.high, o.y.high)}};
    }
};

// The doubles v for which the escape test |v + centre| > bound is false: a
// range, as v + centre rounds monotonically.
inline DoubleRange UnescapedRange(double centre, double bound) {
    constexpr double kFar = std::numeric_limits<double>::max();
    if (!(bound < INFINITY)) return {-kFar, kFar};
    const auto low = FirstWhere<double>([&](double v) { return v + centre >= -bound; }, -bound - centre);
    const auto beyond = FirstWhere<double>([&](double v) { return v + centre > bound; }, bound - centre);
    if (!low) return {kFar, -kFar};
    return {*low, beyond ? NextBelow(*beyond) : kFar};
}

// What a painter of the lanes does: it decides what a point means. Seed: a
// lane starts a trace at (x, y); Reach: a lane's point passed the escape
// test, reached from (oldX, oldY). Each returns the box of points that
// would need nothing drawn next, all finite and within what the painter
// can take; a box smaller than that only costs time.
template <class Painter>
concept LanePainter = requires(Painter& painter, int lane, double x, double y, double oldX, double oldY) {
    { painter.Seed(lane, x, y) } -> std::same_as<PlaneBox>;
    { painter.Reach(lane, x, y, oldX, oldY) } -> std::same_as<PlaneBox>;
};

namespace lanes {

template <int kCount, typename Body>
CORDALIA_LANE_INLINE void ForEachPack(Body&& body) {
    [&]<int... index>(std::integer_sequence<int, index...>) { (body(std::integral_constant<int, index>{}), ...); }
    (std::make_integer_sequence<int, kCount>{});
}

template <class Pack>
CORDALIA_LANE_INLINE CubicTerms<typename Pack::Value> Broadcast(const CubicCoefficients& c) {
    return {Pack::Broadcast(c.c1),  Pack::Broadcast(c.x),  Pack::Broadcast(c.y),   Pack::Broadcast(c.xx),
            Pack::Broadcast(c.xy),  Pack::Broadcast(c.yy), Pack::Broadcast(c.xxx), Pack::Broadcast(c.xxy),
            Pack::Broadcast(c.yyy), Pack::Broadcast(c.xyy)};
}

// Steps traces side by side: kPacks packs of lanes, each lane one trace with
// its own point, direction and step count. The traces are those of
// TraceBothWays for each seed in turn, forwards then backwards; when a
// lane's trace ends, by its step limit or by escape, the lane takes the
// next one. Each lane makes the operations of EulerSteps::Run in their
// order, the field from the same source and the same update (the first
// invariant of the fast path, in plot/fast_path.h).
//
// Each lane also keeps a calm box: plane points that pass the escape test
// and for which the painter has nothing to do. One comparison of all lanes
// with their boxes settles most steps, two at a time: the lower and the
// upper of each coordinate over the points of both steps. When a lane's
// point leaves its box (or is not finite) at either, the lanes go back to
// the first of the two steps at which one did, and each lane whose point
// left there is looked at alone, as one trace would look at it: the
// overflow test, the escape tests, and the painter. Two steps a comparison
// only in packs of two lanes (kTwoStepsACompare).
//
// A failure anywhere is thrown as the Failure at hand, which need not be
// the one that tracing one trace after another would meet first: the
// caller replays the traces that way to find it.
template <LanePack Pack, int kPacks, LanePainter Painter>
class EulerLanes {
public:
    static constexpr int kLanes = kPacks * Pack::kWidth;
    using Value = typename Pack::Value;
    using Mask = typename Pack::Mask;
    // Measured on a long run with nothing drawn: two steps a comparison made
    // the two-lane packs 9 % (SSE2) and 12 % (SIMD128, in the web build)
    // faster, and the four-lane ones (AVX2, portable) 4 % and 8 % slower;
    // those compare each step.
    static constexpr bool kTwoStepsACompare = Pack::kWidth == 2;

    CORDALIA_LANE_INLINE EulerLanes(const LaneSettings& settings, std::span<const SeedOffsets> seeds, Painter& painter)
        : settings_(settings),
          boundX_(EulerSteps::kEscapeFactor * std::fabs(static_cast<double>(settings.scale) + settings.cx)),
          boundY_(EulerSteps::kEscapeFactor * std::fabs(static_cast<double>(settings.scale) + settings.cy)),
          unescaped_{UnescapedRange(settings.cx, boundX_), UnescapedRange(settings.cy, boundY_)},
          seeds_(seeds),
          painter_(painter) {}

    // Traces them all; returns the steps taken, counted as EulerSteps::Run
    // counts them.
    CORDALIA_LANE_INLINE std::int64_t Run() {
        const FieldTerms<Value> c{Broadcast<Pack>(settings_.coefficients.p), Broadcast<Pack>(settings_.coefficients.q)};
        const Value h = Pack::Broadcast(settings_.h);

        for (int lane = 0; lane < kLanes; ++lane) Start(lane);
        // The lanes' points live in these while they step, stored back to
        // the arrays only when a lane needs a look.
        Value x[kPacks], y[kPacks], d[kPacks];
        const auto load = [&] {
            ForEachPack<kPacks>([&](auto r) {
                x[r] = Pack::Load(x_ + r * Pack::kWidth);
                y[r] = Pack::Load(y_ + r * Pack::kWidth);
                d[r] = Pack::Load(d_ + r * Pack::kWidth);
            });
        };
        const auto store = [&] {
            ForEachPack<kPacks>([&](auto r) {
                Pack::Store(x_ + r * Pack::kWidth, x[r]);
                Pack::Store(y_ + r * Pack::kWidth, y[r]);
            });
        };
        load();
        for (;;) {
            std::int64_t end = NextEnd();
            if (end == kIdle) return steps_;
            // Whether the point before the last step is still to be compared
            // with its box; x_ and y_ hold the points compared last, to
            // which the lanes go back if one left its box at the first step.
            bool pending = false;
            while (now_ < end) {
                Value oldX[kPacks], oldY[kPacks];
                ForEachPack<kPacks>([&](auto r) {
                    oldX[r] = x[r];
                    oldY[r] = y[r];
                    const FieldValueOf<Value> f = EvaluateField(c, x[r], y[r]);
                    x[r] = x[r] + (f.p * h) * d[r];
                    y[r] = y[r] + (f.q * h) * d[r];
                });
                ++now_;
                if (kTwoStepsACompare && !pending && now_ < end) {
                    pending = true;
                    continue;
                }
                // Two steps pending: both points in one test; otherwise the
                // new point alone.
                const bool twoSteps = pending;
                pending = false;
                Mask calm[kPacks];
                ForEachPack<kPacks>([&](auto r) {
                    calm[r] = twoSteps
                                  ? InBoxes(r * Pack::kWidth, Pack::Lower(oldX[r], x[r]), Pack::Upper(oldX[r], x[r]),
                                            Pack::Lower(oldY[r], y[r]), Pack::Upper(oldY[r], y[r]))
                                  : InBoxes(r * Pack::kWidth, x[r], y[r]);
                });
                if (Pack::All(AllOf(calm))) [[likely]] {
                    if constexpr (kTwoStepsACompare) store();
                    continue;
                }
                if (twoSteps) {
                    ForEachPack<kPacks>([&](auto r) { calm[r] = InBoxes(r * Pack::kWidth, oldX[r], oldY[r]); });
                    if (Pack::All(AllOf(calm))) {
                        ForEachPack<kPacks>([&](auto r) { calm[r] = InBoxes(r * Pack::kWidth, x[r], y[r]); });
                    } else {
                        // A lane left its box at the first of the two steps:
                        // the lanes go back to it, and take the second after
                        // the look.
                        --now_;
                        ForEachPack<kPacks>([&](auto r) {
                            x[r] = oldX[r];
                            y[r] = oldY[r];
                            oldX[r] = Pack::Load(x_ + r * Pack::kWidth);
                            oldY[r] = Pack::Load(y_ + r * Pack::kWidth);
                        });
                    }
                }
                store();
                ForEachPack<kPacks>([&](auto r) {
                    Pack::Store(oldX_ + r * Pack::kWidth, oldX[r]);
                    Pack::Store(oldY_ + r * Pack::kWidth, oldY[r]);
                });
                bool restarted = false;
                ForEachPack<kPacks>([&](auto r) {
                    for (unsigned bits = Pack::Lanes(~calm[r]); bits != 0; bits &= bits - 1) {
                        restarted = Settle(r * Pack::kWidth + std::countr_zero(bits)) || restarted;
                    }
                });
                load();
                if (restarted) {
                    end = NextEnd();
                    if (end == kIdle) return steps_;
                }
            }
            store();
            StartAfterEnds();
            load();
        }
    }

private:
    static constexpr std::int64_t kIdle = std::numeric_limits<std::int64_t>::max();

    // The lanes whose traces took all their steps take the next ones.
    CORDALIA_LANE_INLINE void StartAfterEnds() {
        for (int lane = 0; lane < kLanes; ++lane) {
            if (end_[lane] == now_) {
                steps_ += settings_.steps;
                Start(lane);
            }
        }
    }

    // Which lanes of the pack from lane first have their points in their
    // boxes. A NaN is in no box.
    CORDALIA_LANE_INLINE Mask InBoxes(int first, Value x, Value y) const { return InBoxes(first, x, x, y, y); }
    // The same for two points at once, from the lower and upper of their
    // coordinates (Pack::Lower and Pack::Upper): false where either is a NaN.
    CORDALIA_LANE_INLINE Mask InBoxes(int first, Value lowerX, Value upperX, Value lowerY, Value upperY) const {
        return (lowerX >= Pack::Load(lowX_ + first)) & (upperX <= Pack::Load(highX_ + first)) &
               (lowerY >= Pack::Load(lowY_ + first)) & (upperY <= Pack::Load(highY_ + first));
    }

    CORDALIA_LANE_INLINE static Mask AllOf(const Mask (&masks)[kPacks]) {
        Mask all = masks[0];
        ForEachPack<kPacks>([&](auto r) { all = all & masks[r]; });
        return all;
    }

    CORDALIA_LANE_INLINE void Keep(int lane, const PlaneBox& box) {
        const PlaneBox calm = box.Within(unescaped_);
        lowX_[lane] = calm.x.low;
        highX_[lane] = calm.x.high;
        lowY_[lane] = calm.y.low;
        highY_[lane] = calm.y.high;
    }

    // The lane takes the next trace, or idles with a point that never moves
    // (direction 0) and is never looked at.
    CORDALIA_LANE_INLINE void Start(int lane) {
        if (next_ == 2 * seeds_.size()) {
            Idle(lane);
            return;
        }
        const SeedOffsets& seed = seeds_[next_ / 2];
        const double direction = next_ % 2 == 0 ? +1.0 : -1.0;
        ++next_;
        const double x = settings_.cx + seed.dx;
        const double y = settings_.cy + seed.dy;
        ThrowOverflowUnlessFinite(x, y);
        Keep(lane, painter_.Seed(lane, x, y));
        x_[lane] = x;
        y_[lane] = y;
        d_[lane] = direction;
        begin_[lane] = now_;
        // Saturated: no run takes 2^63 steps.
        end_[lane] = settings_.steps > kIdle - 1 - now_ ? kIdle - 1 : now_ + settings_.steps;
    }

    CORDALIA_LANE_INLINE void Idle(int lane) {
        x_[lane] = y_[lane] = d_[lane] = 0.0;
        end_[lane] = kIdle;
        const PlaneBox everywhere = PlaneBox::Everywhere();
        lowX_[lane] = everywhere.x.low;
        highX_[lane] = everywhere.x.high;
        lowY_[lane] = everywhere.y.low;
        highY_[lane] = everywhere.y.high;
    }

    // A lane whose new point left its box, looked at alone as one trace
    // would look at it. Whether its trace ended and the lane took the next.
    CORDALIA_LANE_INLINE bool Settle(int lane) {
        // An idle lane's point leaves only if its field overflows at (0, 0).
        if (end_[lane] == kIdle) {
            Idle(lane);
            return false;
        }
        const double x = x_[lane], y = y_[lane];
        // h is finite and d is ±1, so a field that overflowed leaves its
        // coordinate infinite or NaN too.
        ThrowOverflowUnlessFinite(x, y);
        if (std::fabs(x + settings_.cx) > boundX_ || std::fabs(y + settings_.cy) > boundY_) {
            // The escaping step is counted, not drawn.
            steps_ += now_ - begin_[lane];
            Start(lane);
            return true;
        }
        Keep(lane, painter_.Reach(lane, x, y, oldX_[lane], oldY_[lane]));
        return false;
    }

    CORDALIA_LANE_INLINE std::int64_t NextEnd() const {
        std::int64_t end = kIdle;
        for (const std::int64_t e : end_) end = e < end ? e : end;
        return end;
    }

    const LaneSettings& settings_;
    const double boundX_, boundY_;
    const PlaneBox unescaped_;
    std::span<const SeedOffsets> seeds_;
    Painter& painter_;
    std::size_t next_ = 0;    // the next trace to start: seed next_ / 2, forwards when even
    std::int64_t now_ = 0;    // steps the lanes have made together
    std::int64_t steps_ = 0;  // steps of the traces that have ended
    alignas(64) double x_[kLanes], y_[kLanes], d_[kLanes], oldX_[kLanes], oldY_[kLanes];
    alignas(64) double lowX_[kLanes], highX_[kLanes], lowY_[kLanes], highY_[kLanes];
    std::int64_t begin_[kLanes], end_[kLanes];  // a trace's steps are those before end_
};

// The entry function of each code: body called with the code's pack, and
// everything it runs inlined into the entry and compiled for the code's
// processor (dynamics/lanes/lane_build.h).
template <typename Body>
CORDALIA_LANE_ENTRY decltype(auto) EnterPortable(Body& body) {
    return body(ArrayPack{});
}
#if defined(CORDALIA_LANES_VECTOR)
template <typename Body>
CORDALIA_LANE_ENTRY decltype(auto) EnterBaseline(Body& body) {
    return body(VectorPack<2>{});
}
#endif
#if defined(CORDALIA_LANES_AVX2)
template <typename Body>
CORDALIA_LANE_ENTRY_AVX2 decltype(auto) EnterAvx2(Body& body) {
    return body(VectorPack<4>{});
}
#endif

// The one place that turns a code (one that runs here) into its pack: body
// is called with a pack of the code's kind, inside the code's entry. The
// codes themselves are listed once, in kLaneCodes (dynamics/lanes/lane_code.h).
template <typename Body>
decltype(auto) WithPackOf(LaneCode code, Body&& body) {
    switch (code) {
#if defined(CORDALIA_LANES_AVX2)
    case LaneCode::Avx2: return EnterAvx2(body);
#endif
#if defined(CORDALIA_LANES_VECTOR)
    case LaneCode::Baseline: return EnterBaseline(body);
#endif
    default: return EnterPortable(body);
    }
}

}  // namespace lanes

// The traces of TraceBothWays for each seed, stepped side by side as the
// program steps them, in code's lanes: two packs, enough independent chains
// of operations to keep the processor's arithmetic busy and few enough that
// a grid run's eighteen traces seldom leave lanes idle; one pack when the
// traces fit in it, as a press's two do. Each count of packs has an entry
// of its own, the code it was measured with. Returns the steps taken,
// counted as EulerSteps::Run counts them.
template <LanePainter Painter>
std::int64_t StepSideBySide(LaneCode code, const LaneSettings& settings, std::span<const SeedOffsets> seeds,
                            Painter& painter) {
    const int width = lanes::WithPackOf(code, [](auto pack) { return decltype(pack)::kWidth; });
    if (2 * seeds.size() <= static_cast<std::size_t>(width)) {
        return lanes::WithPackOf(code, [&](auto pack) {
            return lanes::EulerLanes<decltype(pack), 1, Painter>(settings, seeds, painter).Run();
        });
    }
    return lanes::WithPackOf(
        code, [&](auto pack) { return lanes::EulerLanes<decltype(pack), 2, Painter>(settings, seeds, painter).Run(); });
}

}  // namespace cordalia
