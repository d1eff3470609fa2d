// SPDX-License-Identifier: MIT
#include "plot/seeding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "plot/raster_canvas.h"
#include "tests/support/picture.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

using testing::CanvasCall;
using testing::Op;
using testing::Picture;
using testing::RecordedPortrait;
using testing::RecordingCaption;

// The seed points drawn, one per half-curve.
std::vector<CanvasCall> Seeds(const RecordedPortrait& r) { return r.canvas.Only(Op::DrawPoint); }

CanvasCall SeedAt(double cx, double cy, float dx, float dy) {
    return {Op::DrawPoint, static_cast<float>(cx + dx), static_cast<float>(-(cy + dy))};
}

TEST(DrawSeedGrid, NineSeedsBottomRowFirstBothWays) {
    struct Row {
        const char* scale;
        const char* cx;
        const char* cy;
    };
    for (const Row row : {Row{"10", "0", "0"}, Row{"3", "1", "2"}, Row{"-6", "0,5", "0"}}) {
        RecordedPortrait r;
        r.Set(kStepLimitField, "1");
        r.Set(kScaleField, row.scale);
        r.Set(kCentreXField, row.cx);
        r.Set(kCentreYField, row.cy);
        DrawSeedGrid(r.portrait);

        const float g = ReadSingle(r.sheet, kScaleField) / 6.0f;
        const double cx = ReadDouble(r.sheet, kCentreXField), cy = ReadDouble(r.sheet, kCentreYField);
        std::vector<CanvasCall> expected;
        for (int j : {-1, 0, 1}) {
            for (int i : {-1, 0, 1}) {
                expected.push_back(SeedAt(cx, cy, g * static_cast<float>(i), g * static_cast<float>(j)));
                expected.push_back(expected.back());
            }
        }
        EXPECT_EQ(Seeds(r), expected) << row.scale;
        EXPECT_EQ(r.canvas.calls.front().op, Op::Clear);
        EXPECT_EQ(r.caption.captions.size(), 36u);
    }
}

TEST(DrawSeedGrid, StopsAtAFailureWithWhatWasDrawn) {
    RecordedPortrait r;
    r.Set(kStepLimitField, "1");
    r.Set(FieldId::Text21, "-2e");
    EXPECT_THROW(DrawSeedGrid(r.portrait), Failure);
    EXPECT_EQ(Seeds(r).size(), 1u);
    EXPECT_EQ(r.canvas.Only(Op::DrawLine).size(), 2u);  // the axes
    EXPECT_EQ(r.caption.captions.back(), kRunCaption);
}

TEST(TracePressedPoint, SeedsThePressOverThePresentPicture) {
    RecordedPortrait r;
    r.Set(kStepLimitField, "1");
    r.Set(kCentreXField, "2");
    TracePressedPoint(r.portrait, 0.5f, -1.5f);
    EXPECT_EQ(r.canvas.Only(Op::Clear).size(), 0u);
    EXPECT_EQ(r.canvas.Only(Op::DrawLine).front(), (CanvasCall{Op::DrawLine, -3, 0, 7, 0}));
    EXPECT_EQ(Seeds(r), std::vector<CanvasCall>(2, CanvasCall{Op::DrawPoint, 0.5f, -1.5f}));
}

// After a run with the default centre, the centre x becomes 2 and the middle
// of the plot is pressed: the press is read in the old mapping, so the seed
// is the plane origin, which the new mapping draws 2 units left of the middle.
TEST(TracePressedPoint, ReadsThePressInThePreviousMapping) {
    ParameterSheet sheet;
    sheet.SetText(kStepLimitField, "1");
    RasterCanvas canvas(20, 20);  // 2 pixels a unit
    RecordingCaption caption;
    const Portrait portrait{sheet, canvas, caption};
    DrawSeedGrid(portrait);
    const std::string before = Picture(canvas);

    sheet.SetText(kCentreXField, "2");
    const RasterCanvas::UserPoint pressed = canvas.PointAtPixel(10, 10);
    EXPECT_NEAR(pressed.x, 0.0f, 0.25f);
    TracePressedPoint(portrait, pressed.x, pressed.y);

    for (int row = 0; row < 20; ++row) {
        EXPECT_TRUE(canvas.IsBlack(10, row)) << "old axis kept, row " << row;
        EXPECT_TRUE(canvas.IsBlack(6, row)) << "new axis, row " << row;
    }
    const std::string after = Picture(canvas);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == '#') {
            ASSERT_EQ(after[i], '#') << "nothing is cleared";
        }
    }
}

// A small whole run on a small plot, compared with a picture checked by eye
// once: the default system's saddle at the origin, its nine seeds traced
// both ways for a short time.
TEST(DrawSeedGrid, SmallDefaultPortrait) {
    ParameterSheet sheet;
    sheet.SetText(kStepLimitField, "300");
    sheet.SetText(kStepField, "0,01");
    RasterCanvas canvas(21, 21);
    RecordingCaption caption;
    DrawSeedGrid(Portrait{sheet, canvas, caption});
    EXPECT_EQ(Picture(canvas),
              ".........##..........\n"
              ".........##....###...\n"
              "..........#...#..#...\n"
              "..........#..#...#...\n"
              "..........#.#....#...\n"
              "..........#.#....#...\n"
              ".......#..#.##...#...\n"
              "......###.#####.#....\n"
              "......########..#....\n"
              ".......#######.#.....\n"
              "#####################\n"
              ".....#.#######.......\n"
              "....#..########......\n"
              "....#.#####.###......\n"
              "...#...##.#..#.......\n"
              "...#....#.#..........\n"
              "...#....#.#..........\n"
              "...#...#..#..........\n"
              "...#..#...#..........\n"
              "...###....##.........\n"
              "..........##.........\n");
}

}  // namespace
}  // namespace cordalia
