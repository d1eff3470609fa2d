// SPDX-License-Identifier: MIT
#include "dynamics/trajectory_tracer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "dynamics/polynomial_field.h"
#include "tests/support/expect_failure.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

using testing::CanvasCall;
using ::testing::ElementsAre;
using testing::ExpectFailure;
using testing::Op;
using testing::RecordedPortrait;

// Checks what a trace draws, in which order and where it stops. RecordedPortrait joins a sheet, a
// canvas that records its calls and a caption that records its texts; the tests set some fields,
// run TraceTrajectory or TraceBothWays and compare the records. A trace draws the seed, then steps
// and draws a segment back to the point before, until the step limit, an escape or a Failure ends
// it. In all three cases the caption must change twice, first to the busy text and then back,
// which is the pair held here.
const std::vector<std::string> kOneTraceCaptions = {std::string(kBusyCaption), std::string(kRunCaption)};

// Builds the expected call from coordinates with y upwards: the canvas takes singles with y
// negated. The new point comes first and the previous one second, the way the tracer draws.
CanvasCall Line(double x1, double y1, double x2, double y2) {
    return {Op::DrawLine, static_cast<float>(x1), static_cast<float>(-y1), static_cast<float>(x2),
            static_cast<float>(-y2)};
}

TEST(TraceTrajectory, ReadsThenDrawsSeedThenSegmentsBack) {
    RecordedPortrait r;
    r.Set(kStepLimitField, "2");
    TraceTrajectory(r.portrait, 1.0, 0.0, +1.0);

    const double x1 = 1.001, y1 = 0.001;  // 1 + (2·0,0005)·1 and 0 + (2·0,0005)·1
    // The second step takes the field at the first new point, not at the seed, and x and y both
    // use that one evaluation.
    const FieldValue f = EvaluateField(ReadCoefficients(r.sheet), x1, y1);
    const double x2 = x1 + (f.p * 0.0005) * 1.0, y2 = y1 + (f.q * 0.0005) * 1.0;
    EXPECT_THAT(r.canvas.calls,
                ElementsAre(CanvasCall{Op::SetScaleHeight, 10.0f}, CanvasCall{Op::SetScaleWidth, 10.0f},
                            CanvasCall{Op::GetScaleHeight, 10.0f}, CanvasCall{Op::DrawPoint, 1.0f, -0.0f},
                            Line(x1, y1, 1.0, 0.0), Line(x2, y2, x1, y1)));
    EXPECT_EQ(r.caption.captions, kOneTraceCaptions);
}

TEST(TraceTrajectory, BackwardsStepsAgainstTheField) {
    RecordedPortrait r;
    r.Set(kStepLimitField, "1");
    TraceTrajectory(r.portrait, 1.0, 0.0, -1.0);
    // The field at (1, 0) is (2, 2), so one step of 0.0005 against it leads to (0.999, −0.001).
    EXPECT_THAT(r.canvas.Only(Op::DrawLine), ElementsAre(Line(0.999, -0.001, 1.0, 0.0)));
}

TEST(TraceTrajectory, ANegativeStepSwapsTheDirections) {
    RecordedPortrait forward, backward;
    forward.Set(kStepField, "-0,0005");
    backward.Set(kStepField, "0,0005");
    for (RecordedPortrait* r : {&forward, &backward}) r->Set(kStepLimitField, "50");
    TraceTrajectory(forward.portrait, 0.5, -0.25, +1.0);
    TraceTrajectory(backward.portrait, 0.5, -0.25, -1.0);
    // Negating the step or the direction only flips the sign of each increment and leaves its
    // rounding alone, so all 50 steps can be compared exactly.
    EXPECT_EQ(forward.canvas.calls, backward.canvas.calls);
}

TEST(TraceTrajectory, AnEquilibriumDrawsZeroLengthSegments) {
    RecordedPortrait r;  // the origin is an equilibrium of the default system
    TraceTrajectory(r.portrait, 0.0, 0.0, +1.0);
    const auto lines = r.canvas.Only(Op::DrawLine);
    // Standing still does not end the trace: all 6000 steps of the default limit are drawn.
    ASSERT_EQ(lines.size(), 6000u);
    for (const CanvasCall& line : lines) ASSERT_EQ(line, (CanvasCall{Op::DrawLine, 0, -0.0f, 0, -0.0f}));
}

TEST(TraceTrajectory, AZeroStepNeverMoves) {
    RecordedPortrait r;
    r.Set(kStepField, "0");
    r.Set(kStepLimitField, "3");
    TraceTrajectory(r.portrait, 0.75, 1.5, +1.0);
    EXPECT_THAT(r.canvas.Only(Op::DrawLine),
                ElementsAre(Line(0.75, 1.5, 0.75, 1.5), Line(0.75, 1.5, 0.75, 1.5), Line(0.75, 1.5, 0.75, 1.5)));
}

struct StepLimitCase {
    const char* name;
    const char* limit;
    std::size_t steps;
};

class StepLimit : public ::testing::TestWithParam<StepLimitCase> {};

TEST_P(StepLimit, WholeStepsAndAtLeastOne) {
    RecordedPortrait r;
    r.Set(kStepLimitField, GetParam().limit);
    TraceTrajectory(r.portrait, 0.5, 0.5, +1.0);
    EXPECT_EQ(r.canvas.Only(Op::DrawLine).size(), GetParam().steps);
}

// The fraction of a limit is dropped, so 2,5 gives 2 steps and not 3, while 0 and −5 still give
// one.
INSTANTIATE_TEST_SUITE_P(, StepLimit,
                         ::testing::Values(StepLimitCase{"zero", "0", 1}, StepLimitCase{"negative", "-5", 1},
                                           StepLimitCase{"one", "1", 1}, StepLimitCase{"one_and_a_half", "1,5", 1},
                                           StepLimitCase{"two_and_a_half", "2,5", 2},
                                           StepLimitCase{"default", "6000", 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

// ẋ = 1 or ẏ = 1 with step 1: the point moves one unit a step along one
// axis, so the step that escapes is known exactly.
struct EscapeCase {
    const char* name;
    FieldId constantTerm;  // Text17 moves x, Text16 moves y
    const char* centreX;
    const char* centreY;
    // Added to the centre to get the seed: centre 5 and offset 1488 start at 1493.
    double seedOffset;
    double direction;
    // One segment joins each neighbouring pair, so a single entry means that only the seed point
    // is drawn.
    std::vector<double> drawnPositions;  // along the moving axis, seed first
};

class Escape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, EndsBeforeThePointBeyond) {
    const EscapeCase& c = GetParam();
    RecordedPortrait r;
    r.ZeroCoefficients();
    r.Set(c.constantTerm, "1");
    r.Set(kStepField, "1");
    r.Set(kCentreXField, c.centreX);
    r.Set(kCentreYField, c.centreY);
    const bool movesX = c.constantTerm == FieldId::Text17;
    // The offset on the other axis is 0, so that coordinate stays at its centre throughout, which
    // the expected lines below rely on.
    TraceTrajectory(r.portrait, movesX ? c.seedOffset : 0.0, movesX ? 0.0 : c.seedOffset, c.direction);

    const double cx = ReadDouble(r.sheet, kCentreXField), cy = ReadDouble(r.sheet, kCentreYField);
    std::vector<CanvasCall> expected;
    for (std::size_t i = 1; i < c.drawnPositions.size(); ++i) {
        const double a = c.drawnPositions[i], b = c.drawnPositions[i - 1];
        expected.push_back(movesX ? Line(a, cy, b, cy) : Line(cx, a, cx, b));
    }
    EXPECT_EQ(r.canvas.Only(Op::DrawLine), expected);
    EXPECT_EQ(r.canvas.Only(Op::DrawPoint).size(), 1u);
    EXPECT_EQ(r.caption.captions, kOneTraceCaptions);
}

// The bound is 100·|scale + centre| with the default scale of 10. From 998 the points 999 and 1000
// are drawn, and 1001 ends the trace undrawn. The escape test applies to new points, not to the
// seed: with centre −10 and bound 0, the seed 9 is drawn although |9 − 10| is 1, then 10 passes
// and 11 escapes.
INSTANTIATE_TEST_SUITE_P(
    , Escape,
    ::testing::Values(
        // |x| = 1000 exactly still passes the default bound.
        EscapeCase{"x_default_bound", FieldId::Text17, "0", "0", 998, +1, {998, 999, 1000}},
        EscapeCase{"y_default_bound", FieldId::Text16, "0", "0", 998, +1, {998, 999, 1000}},
        EscapeCase{"y_default_bound_below", FieldId::Text16, "0", "0", -998, -1, {-998, -999, -1000}},
        // Centre x = 5: |x + 5| > 100·|10 + 5|, so x > 1495 or x < −1505.
        EscapeCase{"shifted_bound_above", FieldId::Text17, "5", "0", 1488, +1, {1493, 1494, 1495}},
        EscapeCase{"shifted_bound_below", FieldId::Text17, "5", "0", -1508, -1, {-1503, -1504, -1505}},
        // Centre x = −10: the bound is 0, only x = 10 itself passes.
        EscapeCase{"zero_bound_on_ten", FieldId::Text17, "-10", "0", 19, +1, {9, 10}},
        EscapeCase{"zero_bound_only_seed", FieldId::Text17, "-10", "0", 10, +1, {0}},
        // A seed beyond the bound is drawn; its first step is not.
        EscapeCase{"seed_beyond_bound", FieldId::Text16, "0", "0", 5000, +1, {5000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraceBothWays, ForwardsThenBackwardsEachFromTheSeed) {
    RecordedPortrait r;
    r.Set(kStepLimitField, "1");
    TraceBothWays(r.portrait, 1.0, 0.0);
    const CanvasCall seed{Op::DrawPoint, 1.0f, -0.0f};
    const auto drawn = [&] {
        std::vector<CanvasCall> out;
        for (const CanvasCall& call : r.canvas.calls) {
            if (call.op == Op::DrawPoint || call.op == Op::DrawLine) out.push_back(call);
        }
        return out;
    }();
    // The second trace starts again from the seed (1, 0), not from where the first one ended, and
    // draws the seed a second time.
    EXPECT_THAT(drawn, ElementsAre(seed, Line(1.001, 0.001, 1, 0), seed, Line(0.999, -0.001, 1, 0)));
    EXPECT_EQ(r.caption.captions.size(), 4u);
    EXPECT_EQ(r.caption.captions.back(), kRunCaption);
}

struct FailureCase {
    const char* name;
    std::vector<std::pair<FieldId, const char*>> texts;
    double dx, dy;
    FailureKind kind;
    // Empty where the failure names no field, as for an overflow or a seed that does not fit a
    // single.
    std::optional<FieldId> field;
    // Together with linesDrawn this shows how far the trace got: 0 points means it stopped before
    // the seed, 1 point and 0 lines before the first segment.
    std::size_t pointsDrawn;
    std::size_t linesDrawn;
};

// GoogleTest prints a parameter with this operator; without it the struct would appear as raw
// bytes in the test output.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class TraceFailure : public ::testing::TestWithParam<FailureCase> {};

// What was drawn stays drawn, the caption comes back and the texts stay as typed.
TEST_P(TraceFailure, StopsWhereItArises) {
    const FailureCase& c = GetParam();
    RecordedPortrait r;
    for (const auto& [field, text] : c.texts) r.Set(field, text);
    const std::optional<Failure> failure = ExpectFailure([&] { TraceTrajectory(r.portrait, c.dx, c.dy, +1.0); });
    if (failure) {
        EXPECT_EQ(failure->Kind(), c.kind);
        EXPECT_EQ(failure->Field(), c.field);
    }
    EXPECT_EQ(r.canvas.Only(Op::DrawPoint).size(), c.pointsDrawn);
    EXPECT_EQ(r.canvas.Only(Op::DrawLine).size(), c.linesDrawn);
    EXPECT_EQ(r.caption.captions, kOneTraceCaptions);
    for (const auto& [field, text] : c.texts) EXPECT_EQ(r.sheet.Text(field), text);
}

// P at (10, 10) is the sum of two terms of 1e306·1000, and 1e309 is past the largest double, about
// 1.8e308, so no segment is drawn. In the fourth-step row 1010³ is about 1.03e9, which takes P to
// about 1.03e309 after three segments. A seed of 1e300 fits a double but not the canvas's singles,
// and 1.7e308 + 1.7e308 overflows as the seed is formed; both fail before the seed is drawn.
INSTANTIATE_TEST_SUITE_P(
    , TraceFailure,
    ::testing::Values(
        FailureCase{"bad_limit_first", {{kStepLimitField, ""}}, 1, 0, FailureKind::NotANumber, kStepLimitField, 0, 0},
        FailureCase{"bad_step", {{kStepField, "0,0,5"}}, 1, 0, FailureKind::NotANumber, kStepField, 0, 0},
        FailureCase{"zero_scale", {{kScaleField, "0"}}, 1, 0, FailureKind::ZeroScale, kScaleField, 0, 0},
        FailureCase{"bad_centre", {{kCentreXField, "cero"}}, 1, 0, FailureKind::NotANumber, kCentreXField, 0, 0},
        // The coefficients are read after the seed is drawn.
        FailureCase{"bad_coefficient", {{FieldId::Text19, "4x"}}, 1, 0, FailureKind::NotANumber, FieldId::Text19, 1, 0},
        FailureCase{"overflow_first_step",
                    {{FieldId::Text20, "1e306"}, {FieldId::Text25, "1e306"}},
                    10,
                    10,
                    FailureKind::Overflow,
                    std::nullopt,
                    1,
                    0},
        // ẋ = 10^300·x³ with h = 10^-300 from x = 1: 2, 10, 1010, then P
        // overflows; a scale of 3e38 keeps the escape test out of the way.
        FailureCase{"overflow_fourth_step",
                    {{FieldId::Text1, "0"},
                     {FieldId::Text3, "0"},
                     {FieldId::Text20, "1e300"},
                     {FieldId::Text25, "0"},
                     {kStepField, "1e-300"},
                     {kScaleField, "3e38"}},
                    1,
                    0,
                    FailureKind::Overflow,
                    std::nullopt,
                    1,
                    3},
        FailureCase{"seed_beyond_single",
                    {{kCentreXField, "1e300"}},
                    0,
                    0,
                    FailureKind::CoordinateOutOfRange,
                    std::nullopt,
                    0,
                    0},
        FailureCase{
            "seed_sum_overflows", {{kCentreXField, "1,7e308"}}, 1.7e308, 0, FailureKind::Overflow, std::nullopt, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cordalia
