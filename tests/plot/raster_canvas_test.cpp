// SPDX-License-Identifier: MIT
#include "plot/raster_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dynamics/failure.h"
#include "tests/support/expect_failure.h"
#include "tests/support/picture.h"

namespace cordalia {
namespace {

using testing::ExpectFailure;
using testing::Picture;

// NaN compares false with every number, so a check of the form "reject when beyond the limit"
// would let it through. That is why it gets rows of its own beside infinity in the refusal test
// below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Column and row name the one pixel that must turn black. The loops over the canvas run from 0 to
// 3, so -1 matches no pixel and the same comparison then demands a white canvas.
struct PointCase {
    const char* name;
    float x, y;
    int column, row;  // -1: not drawn
};

class DrawPoint : public ::testing::TestWithParam<PointCase> {};

// The default user system is the 4 × 4 pixel grid itself.
TEST_P(DrawPoint, PaintsThePixelItIsIn) {
    const PointCase& c = GetParam();
    RasterCanvas canvas(4, 4);
    canvas.DrawPoint(c.x, c.y);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The expected value is true for one pixel at most, so this also catches a point that
            // paints a neighbour as well as its own pixel.
            EXPECT_EQ(canvas.IsBlack(column, row), column == c.column && row == c.row) << column << "," << row;
        }
    }
}

// A pixel owns its left and top edges, so 2.5, 1.5 falls in column 2, row 1. The outer right and
// bottom edges are the exception: 4, 4 belongs to the last pixel (3, 3), while 4.001 is already
// outside. The far point is finite and so must not throw, but it is much too large for an int, so
// it has to be ruled out before any conversion to a pixel index. The name of each case becomes
// part of the test's name and must be unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, DrawPoint,
                         ::testing::Values(PointCase{"top_left_corner", 0, 0, 0, 0},
                                           PointCase{"inside_a_pixel", 2.5f, 1.5f, 2, 1},
                                           PointCase{"just_before_an_edge", 3.99f, 0, 3, 0},
                                           PointCase{"bottom_right_corner", 4, 4, 3, 3},
                                           PointCase{"beyond_the_right_edge", 4.001f, 0, -1, -1},
                                           PointCase{"left_of_the_left_edge", -0.001f, 2, -1, -1},
                                           PointCase{"far_outside", -3e38f, 3e38f, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ends are in the default user system, one unit a pixel. The picture lists the rows from the
// top, '#' for black and '.' for white, with a newline after each row.
struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    const char* picture;
};

class DrawLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawLine, JoinsTheVisibleEnds) {
    const LineCase& c = GetParam();
    // Width and height differ so that a mix-up of columns and rows shows in the picture.
    RasterCanvas canvas(8, 5);
    canvas.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(canvas), c.picture);
}

// Lines are cut to the canvas first and then joined from pixel to pixel. The one leaving through
// the top goes from 4.5, 2.5 at 45 degrees and meets y = 0 at x = 7, so it joins pixel (4, 2) to
// (7, 0) and has two pixels in row 1. The line cutting the corner has x + y = 1.5 and keeps only
// (0, 1) and (1, 0); the one missing it has x + y = -0.5 and never enters. Ends at 1e30 could not
// be reached by stepping over pixels.
INSTANTIATE_TEST_SUITE_P(, DrawLine,
                         ::testing::Values(LineCase{"shallow_both_ends", 0.5f, 0.5f, 7.5f, 3.5f,
                                                    "##......\n"
                                                    "..##....\n"
                                                    "....##..\n"
                                                    "......##\n"
                                                    "........\n"},
                                           LineCase{"steep", 1.5f, 4.5f, 3.5f, 0.5f,
                                                    "...#....\n"
                                                    "...#....\n"
                                                    "..#.....\n"
                                                    "..#.....\n"
                                                    ".#......\n"},
                                           LineCase{"zero_length", 6.2f, 1.7f, 6.2f, 1.7f,
                                                    "........\n"
                                                    "......#.\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"both_ends_far_outside", -1e30f, 2.5f, 1e30f, 2.5f,
                                                    "........\n"
                                                    "........\n"
                                                    "########\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"leaves_through_the_top", 4.5f, 2.5f, 40.5f, -33.5f,
                                                    ".......#\n"
                                                    ".....##.\n"
                                                    "....#...\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"along_the_bottom_edge", -3, 5, 11, 5,
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "########\n"},
                                           LineCase{"along_the_left_edge", 0, -1, 0, 9,
                                                    "#.......\n"
                                                    "#.......\n"
                                                    "#.......\n"
                                                    "#.......\n"
                                                    "#.......\n"},
                                           LineCase{"misses_a_corner", -1, 0.5f, 0.5f, -1,
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"cuts_a_corner", -1, 2.5f, 2.5f, -1,
                                                    ".#......\n"
                                                    "#.......\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"},
                                           LineCase{"wholly_outside", -5, -5, 20, -1,
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"
                                                    "........\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasterCanvas, MapsTheUserSystemOntoThePixels) {
    RasterCanvas canvas(10, 10);
    canvas.SetScaleWidth(10);
    // A negative height makes y fall from the top row down: top is 5 and the bottom edge is 5 - 10
    // = -5.
    canvas.SetScaleHeight(-10);  // y upwards
    canvas.SetScaleLeft(-5);
    canvas.SetScaleTop(5);
    canvas.DrawPoint(-4.5f, 4.5f);  // top left
    canvas.DrawPoint(4.5f, -4.5f);  // bottom right
    canvas.DrawPoint(0.5f, 0.5f);   // just above and right of the middle
    EXPECT_TRUE(canvas.IsBlack(0, 0));
    EXPECT_TRUE(canvas.IsBlack(9, 9));
    // Column: (0.5 + 5) / 10 of 10 pixels is 5.5, so 5. Row: (0.5 - 5) / -10 of 10 pixels is 4.5,
    // so 4.
    EXPECT_TRUE(canvas.IsBlack(5, 4));
}

TEST(RasterCanvas, SettingWidthOrHeightKeepsLeftAndTop) {
    RasterCanvas canvas(8, 8);
    // Left and top are set before the sizes here, the reverse of the test above, so that a size
    // setter which reset them would be noticed.
    canvas.SetScaleLeft(3);
    canvas.SetScaleTop(-2);
    canvas.SetScaleWidth(16);
    canvas.SetScaleHeight(4);
    EXPECT_EQ(canvas.ScaleLeft(), 3);
    EXPECT_EQ(canvas.ScaleTop(), -2);
    // The user system's own corner must land in the first pixel. Were top back at 0, y = -2 would
    // lie above the canvas and nothing would be painted.
    canvas.DrawPoint(3, -2);
    EXPECT_TRUE(canvas.IsBlack(0, 0));
}

// A press on a pixel must seed a curve that starts in that very pixel, in
// every mapping the plot can be in.
TEST(RasterCanvas, APressedPixelMapsBackToItself) {
    struct Mapping {
        float left, top, width, height;
    };
    // The mappings cover the pixel grid itself, a shifted origin, both axes reversed, a large
    // offset beside a very small height, and sizes such as a third that have no exact single,
    // where rounding could push a point over a pixel border.
    for (const Mapping m : {Mapping{0, 0, 7, 7}, Mapping{-5, -5, 10, 10}, Mapping{5, 5, -10, -10},
                            Mapping{1000, -3e-3f, 70, 0.1f}, Mapping{-0.1f, 0.7f, 1.0f / 3, 3}}) {
        RasterCanvas canvas(7, 7);
        canvas.SetScaleWidth(m.width);
        canvas.SetScaleHeight(m.height);
        canvas.SetScaleLeft(m.left);
        canvas.SetScaleTop(m.top);
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 7; ++column) {
                // Without this, a pixel blackened by an earlier, misplaced point could pass for
                // the one being tested.
                canvas.Clear();
                const RasterCanvas::UserPoint p = canvas.PointAtPixel(column, row);
                canvas.DrawPoint(p.x, p.y);
                ASSERT_TRUE(canvas.IsBlack(column, row)) << m.left << " " << column << "," << row;
            }
        }
    }
}

TEST(RasterCanvas, ClearWhitensEveryPixelAndKeepsTheMapping) {
    RasterCanvas canvas(5, 3);
    // Only the width changes; the height stays at its default of 3, so the line below runs from
    // corner to corner.
    canvas.SetScaleWidth(2.5f);
    canvas.DrawLine(0, 0, 2.5f, 3);
    canvas.Clear();
    EXPECT_EQ(Picture(canvas), ".....\n.....\n.....\n");
    EXPECT_EQ(canvas.ScaleWidth(), 2.5f);
}

// A mark in any chunk of the pixels, at any place in the word of chunk
// bytes that the clear reads, up to the last chunk of a canvas whose
// chunks fill no whole word.
TEST(RasterCanvas, ClearWhitensMarksAnywhere) {
    RasterCanvas canvas(61, 61);
    canvas.SetScaleWidth(61);
    canvas.SetScaleHeight(61);
    // The two diagonals leave marks in each row and at shifting columns, so that the clear has to
    // find them in many different places.
    canvas.DrawLine(0.5f, 0.5f, 60.5f, 60.5f);
    canvas.DrawLine(60.5f, 0.5f, 0.5f, 60.5f);
    // Shows that the last pixel was painted at all; otherwise a white picture after the clear
    // would prove less.
    ASSERT_TRUE(canvas.IsBlack(60, 60));
    canvas.Clear();
    EXPECT_EQ(Picture(canvas), Picture(RasterCanvas(61, 61)));
}

TEST(RasterCanvas, RowsAreAlignedForToolkitImages) {
    RasterCanvas canvas(5, 2);
    // A row of 5 pixels is padded to 8, so a pixel's index is row times stride plus column. Pixel
    // (4, 1) is at 12; counting by the width would give 9, which is another pixel of that row.
    EXPECT_EQ(canvas.Stride(), 8);
    canvas.DrawPoint(4.5f, 1.5f);
    EXPECT_EQ(canvas.Pixels()[1 * 8 + 4], RasterCanvas::kBlack);
    EXPECT_EQ(canvas.Pixels()[1 * 8 + 3], RasterCanvas::kWhite);
}

TEST(RasterCanvas, RefusesUnusableValuesAndDrawsNothing) {
    // The actions are lambdas without captures, since only those convert to a plain function
    // pointer. They can still use kNaN and kInf, which are constants at namespace scope.
    struct Row {
        const char* name;
        void (*act)(RasterCanvas&);
        FailureKind kind;
    };
    // Negative zero equals zero in a comparison, so it counts as a zero scale. A value that is not
    // finite is reported as out of range, whether it was meant for the mapping or for drawing.
    const Row rows[] = {
        {"zero_height", [](RasterCanvas& c) { c.SetScaleHeight(0); }, FailureKind::ZeroScale},
        {"negative_zero_width", [](RasterCanvas& c) { c.SetScaleWidth(-0.0f); }, FailureKind::ZeroScale},
        {"infinite_width", [](RasterCanvas& c) { c.SetScaleWidth(kInf); }, FailureKind::CoordinateOutOfRange},
        {"nan_top", [](RasterCanvas& c) { c.SetScaleTop(kNaN); }, FailureKind::CoordinateOutOfRange},
        {"nan_line_end", [](RasterCanvas& c) { c.DrawLine(0, 0, 2, kNaN); }, FailureKind::CoordinateOutOfRange},
        {"infinite_point", [](RasterCanvas& c) { c.DrawPoint(-kInf, 1); }, FailureKind::CoordinateOutOfRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RasterCanvas canvas(3, 3);
        // The result is empty when nothing was thrown, so the kind is read only after a check.
        const std::optional<Failure> failure = ExpectFailure([&] { row.act(canvas); });
        if (failure) {
            EXPECT_EQ(failure->Kind(), row.kind) << row.name;
        }
        EXPECT_EQ(Picture(canvas), "...\n...\n...\n") << row.name;
        // The default scale equals the size in pixels, 3. A refused width or height must leave it
        // so, which means the value is checked before it is stored.
        EXPECT_EQ(canvas.GetScaleHeight(), 3.0f) << row.name;
        EXPECT_EQ(canvas.ScaleWidth(), 3.0f) << row.name;
    }
}

// What is drawn after KeepPicture goes again with RestoreKeptPicture, by
// every way of painting, and what was there before stays; the shortcut's
// mark is forgotten with it.
TEST(RasterCanvas, PutsBackAKeptPicture) {
    struct Row {
        const char* name;
        void (*draw)(RasterCanvas&);
    };
    const Row rows[] = {
        {"point", [](RasterCanvas& c) { c.DrawPoint(2.5f, 3.5f); }},
        {"line", [](RasterCanvas& c) { c.DrawLine(0.5f, 0.5f, 4.5f, 2.5f); }},
        {"neighbouring pixels", [](RasterCanvas& c) { c.DrawLine(3.5f, 1.5f, 2.5f, 1.5f); }},
        {"chain",
         [](RasterCanvas& c) {
             c.StartChain(1.5f, 4.5f);
             // The new end comes first, then the point the segment starts from, which is the one
             // given to StartChain.
             c.ExtendChain(4.5f, 4.5f, 1.5f, 4.5f);
         }},
        {"clear", [](RasterCanvas& c) { c.Clear(); }},
    };
    for (const Row& row : rows) {
        RasterCanvas canvas(6, 6);
        // This column is there before the picture is kept. The clear row depends on it: on a white
        // canvas a clear would change nothing and the check for a difference would fail.
        canvas.DrawLine(5.5f, 0.5f, 5.5f, 5.5f);
        const std::string before = Picture(canvas);
        canvas.KeepPicture();
        row.draw(canvas);
        EXPECT_NE(Picture(canvas), before) << row.name;
        canvas.RestoreKeptPicture();
        EXPECT_EQ(Picture(canvas), before) << row.name;
        // The mark of what was drawn is gone: drawing on from it paints.
        canvas.DrawLine(2.6f, 3.4f, 2.5f, 3.5f);
        // Both ends of the segment lie in pixel (2, 3), which the point row had marked. A shortcut
        // that still took that pixel for painted would skip the segment and leave it white.
        EXPECT_TRUE(canvas.IsBlack(2, 3)) << row.name;
        canvas.StopKeeping();
    }
}

// A picture put back after a clear is cleared with the next: a wide row,
// so that its mark lies away from the first bytes.
TEST(RasterCanvas, ClearsAPicturePutBack) {
    RasterCanvas canvas(200, 2);
    canvas.DrawPoint(150.5f, 1.5f);
    canvas.KeepPicture();
    canvas.Clear();
    // Restoring must also record where the black pixels are. A clear that looks only at chunks
    // known to be marked would otherwise pass over pixel (150, 1) the next time.
    canvas.RestoreKeptPicture();
    ASSERT_TRUE(canvas.IsBlack(150, 1));
    canvas.StopKeeping();
    canvas.Clear();
    EXPECT_FALSE(canvas.IsBlack(150, 1));
}

TEST(RasterCanvas, KeepsAPictureAfreshEachTime) {
    RasterCanvas canvas(4, 4);
    canvas.KeepPicture();
    canvas.DrawPoint(0.5f, 0.5f);
    canvas.StopKeeping();
    // The second keep starts from the picture as it is now, first point included. The restore
    // therefore takes away only the point at (3, 3); had the first keep still counted, (0, 0)
    // would go too.
    canvas.KeepPicture();
    canvas.DrawPoint(3.5f, 3.5f);
    canvas.RestoreKeptPicture();
    EXPECT_EQ(Picture(canvas),
              "#...\n"
              "....\n"
              "....\n"
              "....\n");
}

}  // namespace
}  // namespace cordalia
