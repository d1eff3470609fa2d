// SPDX-License-Identifier: MIT
#include "plot/viewport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "plot/raster_canvas.h"
#include "tests/support/expect_failure.h"
#include "tests/support/picture.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

using testing::CanvasCall;
using ::testing::ElementsAre;
using testing::ExpectFailure;
using testing::Op;
using testing::Picture;
using testing::RecordingCanvas;

// Checks how the sheet's scale and centre become the square the plot shows, and how the axes are
// drawn in it. Canvas y grows downwards, so a plane y reaches the canvas negated: the top edge is
// −S/2 − cy and the left edge cx − S/2. Tests on a RecordingCanvas compare calls and their order,
// those on a RasterCanvas compare pixels. ApplyViewport sets the scale and edges and returns the
// Viewport, which is what DrawAxes takes; ResetPlot clears the plot and ends with both axes. The
// failure tests also look at what had reached the canvas by then.
struct ViewportCase {
    const char* name;
    const char* scale;
    const char* centreX;
    const char* centreY;
    // Worked out by hand. For "centre_below", S = 4, cx = 1.5 and cy = −2 give top = −2 + 2 = 0
    // and left = 1.5 − 2 = −0.5.
    float top, left;
};

class ViewportSquare : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportSquare, CentredWithYUpwards) {
    const ViewportCase& c = GetParam();
    ParameterSheet sheet;
    sheet.SetText(kScaleField, c.scale);
    sheet.SetText(kCentreXField, c.centreX);
    sheet.SetText(kCentreYField, c.centreY);
    RecordingCanvas canvas;
    const Viewport viewport = ApplyViewport(sheet, canvas);
    // Taken as a single because "0,1" has no exact value: it becomes about 0.1000000015, twice the
    // 0.05000000074505806 in the last case.
    const float scale = ReadSingle(sheet, kScaleField);
    // Exactly these five calls, in this order: both scales, the height read back, then the edges.
    // CanvasCall compares bits, so the zero top of "centre_below" has to be +0.0.
    EXPECT_THAT(canvas.calls, ElementsAre(CanvasCall{Op::SetScaleHeight, scale}, CanvasCall{Op::SetScaleWidth, scale},
                                          CanvasCall{Op::GetScaleHeight, scale}, CanvasCall{Op::SetScaleTop, c.top},
                                          CanvasCall{Op::SetScaleLeft, c.left}));
    EXPECT_EQ(viewport.scale, scale);
    // The centre stays a double in the Viewport; 1e-9 cut to a single would no longer compare
    // equal.
    EXPECT_EQ(viewport.cx, ReadDouble(sheet, kCentreXField));
    EXPECT_EQ(viewport.cy, ReadDouble(sheet, kCentreYField));
}

// The empty prefix leaves the suite's name as it is, and the lambda adds the case's name, which
// has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ViewportSquare,
                         ::testing::Values(ViewportCase{"defaults", "10", "0", "0", -5, -5},
                                           ViewportCase{"centre_away", "10", "20", "0", -5, 15},
                                           ViewportCase{"centre_below", "4", "1,5", "-2", 0, -0.5f},
                                           ViewportCase{"negative_scale", "-10", "1", "0", 5, 6},
                                           // −S/2 − cy in double, rounded once to single.
                                           ViewportCase{"rounded_once", "0,1", "0", "1e-9",
                                                        static_cast<float>(-0.05000000074505806 - 1e-9), -0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawAxes, RunEdgeToEdgeThroughThePlaneOrigin) {
    RecordingCanvas canvas;
    // The x axis runs from 2 − 5 = −3 to 2 + 5 = 7. The y axis runs from the plane's bottom, −1 −
    // 5 = −6, to its top, −1 + 5 = 4, which are 6 and −4 once negated.
    DrawAxes(canvas, Viewport{10.0f, 2.0, -1.0});
    EXPECT_THAT(canvas.calls,
                ElementsAre(CanvasCall{Op::DrawLine, -3, 0, 7, 0}, CanvasCall{Op::DrawLine, 0, 6, 0, -4}));
}

TEST(ResetPlot, DrawsBothAxesThroughTheMiddleOnAClearedPlot) {
    ParameterSheet sheet;
    RasterCanvas canvas(9, 9);
    // A mark left from before the reset; the expected picture holds the two axes and nothing else.
    canvas.DrawPoint(0.5f, 0.5f);
    ResetPlot(sheet, canvas);
    EXPECT_EQ(Picture(canvas),
              "....#....\n"
              "....#....\n"
              "....#....\n"
              "....#....\n"
              "#########\n"
              "....#....\n"
              "....#....\n"
              "....#....\n"
              "....#....\n");
}

TEST(ResetPlot, AnAxisOutsideTheSquareIsNotSeen) {
    ParameterSheet sheet;
    // Puts x = 0 outside the square, so only the horizontal axis leaves ink. The vertical one is
    // still sent to the canvas: the last test here counts two lines even with a centre at 2,9e38.
    sheet.SetText(kCentreXField, "20");
    RasterCanvas canvas(5, 5);
    ResetPlot(sheet, canvas);
    EXPECT_EQ(Picture(canvas), ".....\n.....\n#####\n.....\n.....\n");
}

// A negative scale turns the whole picture by half a turn.
TEST(ResetPlot, ANegativeScaleTurnsThePictureAround) {
    RasterCanvas upright(8, 8), turned(8, 8);
    for (auto [canvas, scale] : {std::pair{&upright, "10"}, std::pair{&turned, "-10"}}) {
        ParameterSheet sheet;
        sheet.SetText(kScaleField, scale);
        // Off the origin on purpose: axes crossing in the middle would look the same after half a
        // turn.
        sheet.SetText(kCentreXField, "1,5");
        sheet.SetText(kCentreYField, "-0,75");
        ResetPlot(sheet, *canvas);
        canvas->DrawPoint(3.1f, -(-2.3f));  // plane point (3.1, −2.3)
    }
    // The point lies 5.28 pixels from the left upright, (3.1 + 3.5) / 10 × 8, and 2.72 turned. The
    // two add up to 8, so column 5 answers to column 7 − 5 = 2, and rows likewise.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(upright.IsBlack(column, row), turned.IsBlack(7 - column, 7 - row)) << column << "," << row;
        }
    }
}

TEST(ResetPlot, ClearsBeforeReadingAFieldThatFails) {
    ParameterSheet sheet;
    sheet.SetText(kCentreYField, "y");
    RecordingCanvas canvas;
    EXPECT_THROW(ResetPlot(sheet, canvas), Failure);
    // An ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().op, Op::Clear);
    EXPECT_TRUE(canvas.Only(Op::DrawLine).empty());
}

TEST(ApplyViewportTest, RefusesAZeroScaleNamingTheField) {
    ParameterSheet sheet;
    sheet.SetText(kScaleField, "0,0");
    RecordingCanvas canvas;
    const std::optional<Failure> failure = ExpectFailure([&] { ApplyViewport(sheet, canvas); });
    // When nothing was thrown, ExpectFailure has already failed the test, and this only keeps the
    // empty optional from being read.
    if (failure) {
        EXPECT_EQ(failure->Kind(), FailureKind::ZeroScale);
        EXPECT_EQ(failure->Field(), kScaleField);
    }
    // The scale is refused before the first setter, so the canvas keeps its old user system.
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(ApplyViewportTest, ACentreBeyondTheCanvasRangeFails) {
    ParameterSheet sheet;
    // Fits a double but not a single, whose largest value is about 3.4e38; the text reads well and
    // the failure comes from the range.
    sheet.SetText(kCentreYField, "1e39");
    RecordingCanvas canvas;
    const std::optional<Failure> failure = ExpectFailure([&] { ApplyViewport(sheet, canvas); });
    if (failure) {
        EXPECT_EQ(failure->Kind(), FailureKind::CoordinateOutOfRange);
        EXPECT_EQ(failure->Field(), kCentreYField);
        // U+2068 and U+2069 are Unicode's directional isolates, which keep the quoted text from
        // reordering the words around it.
        EXPECT_THAT(std::string(failure->what()), ::testing::HasSubstr("«Y del Centro» contiene \u2068«1e39»\u2069"));
    }
    EXPECT_TRUE(canvas.Only(Op::SetScaleTop).empty());
}

struct FarSideCase {
    const char* name;
    const char* scale;
    FieldId centre;
    const char* centreText;
    const char* quoted;  // the field's name and its text, as the message has them
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the
// struct's raw bytes.
void PrintTo(const FarSideCase& c, std::ostream* out) { *out << c.name; }

class EdgeBeyondSingles : public ::testing::TestWithParam<FarSideCase> {};

// Each centre and scale is a single, but one edge of the square is not. A
// negative scale turns the square around, so the edge set on the canvas
// and the one an axis ends on change places.
TEST_P(EdgeBeyondSingles, NamesItsCentreFirst) {
    const FarSideCase& c = GetParam();
    ParameterSheet sheet;
    sheet.SetText(kScaleField, c.scale);
    sheet.SetText(c.centre, c.centreText);
    RecordingCanvas canvas;
    const std::optional<Failure> failure = ExpectFailure([&] { ResetPlot(sheet, canvas); });
    if (failure) {
        EXPECT_EQ(failure->Kind(), FailureKind::CoordinateOutOfRange);
        EXPECT_EQ(failure->Field(), c.centre);
        EXPECT_THAT(std::string(failure->what()), ::testing::HasSubstr(c.quoted));
    }
    // In the top and bottom cases the horizontal axis has good ends, yet it must not appear
    // either: every edge has to be checked before the first line is drawn.
    EXPECT_TRUE(canvas.Only(Op::DrawLine).empty());
}

// With cx = −3e38 the edges are −3.5e38, beyond a single, and −2.5e38. At scale 1e38 the canvas's
// left edge is the bad one; at −1e38 it is −2.5e38, and the bad one is the far end of the axis.
INSTANTIATE_TEST_SUITE_P(
    , EdgeBeyondSingles,
    ::testing::Values(
        FarSideCase{"left", "1e38", kCentreXField, "-3e38", "«X del Centro» contiene \u2068«-3e38»\u2069"},
        FarSideCase{"right", "1e38", kCentreXField, "3e38", "«X del Centro» contiene \u2068«3e38»\u2069"},
        FarSideCase{"top", "1e38", kCentreYField, "3e38", "«Y del Centro» contiene \u2068«3e38»\u2069"},
        FarSideCase{"bottom", "1e38", kCentreYField, "-3e38", "«Y del Centro» contiene \u2068«-3e38»\u2069"},
        FarSideCase{"left_turned", "-1e38", kCentreXField, "-3e38", "«X del Centro» contiene \u2068«-3e38»\u2069"},
        FarSideCase{"right_turned", "-1e38", kCentreXField, "3e38", "«X del Centro» contiene \u2068«3e38»\u2069"},
        FarSideCase{"top_turned", "-1e38", kCentreYField, "3e38", "«Y del Centro» contiene \u2068«3e38»\u2069"},
        FarSideCase{"bottom_turned", "-1e38", kCentreYField, "-3e38", "«Y del Centro» contiene \u2068«-3e38»\u2069"}),
    [](const auto& info) { return std::string(info.param.name); });

// Just inside the range on every side: the square is drawn.
TEST(SquareBeyondTheSingles, NotWhileEveryEdgeIsASingle) {
    // The outermost edge is 2.9e38 + 0.5e38 = 3.4e38, just under the largest single, about
    // 3.4028e38.
    for (const char* scale : {"1e38", "-1e38"}) {
        for (const FieldId centre : {kCentreXField, kCentreYField}) {
            for (const char* text : {"2,9e38", "-2,9e38"}) {
                ParameterSheet sheet;
                sheet.SetText(kScaleField, scale);
                sheet.SetText(centre, text);
                RecordingCanvas canvas;
                EXPECT_NO_THROW(ResetPlot(sheet, canvas)) << scale << " " << text;
                EXPECT_EQ(canvas.Only(Op::DrawLine).size(), 2u);
            }
        }
    }
}

}  // namespace
}  // namespace cordalia
