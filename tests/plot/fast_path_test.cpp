// SPDX-License-Identifier: MIT
// The canvas's shortcut for segments inside one pixel, and the tracer's
// direct stepping on the program's own canvas, must give the picture of the
// plain path pixel for pixel, and fail where it fails.

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "plot/plain_raster_canvas.h"
#include "plot/raster_canvas.h"
#include "plot/seeding.h"
#include "tests/support/picture.h"
#include "tests/support/portrait_cases.h"
#include "tests/support/recording_canvas.h"

namespace cordalia {
namespace {

using testing::FastPathPortraits;
using testing::Picture;
using testing::PortraitCase;
using testing::RecordingCaption;

class FastPathPortrait : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(FastPathPortrait, EqualsPlain) {
    const PortraitCase& c = GetParam();
    ParameterSheet sheet;
    for (const auto& [field, text] : c.texts) sheet.SetText(field, text);
    RasterCanvas fast(61, 61);
    PlainRasterCanvas plain(61, 61);
    for (PlotCanvas* canvas : {static_cast<PlotCanvas*>(&fast), static_cast<PlotCanvas*>(&plain)}) {
        RecordingCaption caption;
        const Portrait portrait{sheet, *canvas, caption};
        try {
            DrawSeedGrid(portrait);
            TracePressedPoint(portrait, 1.25f, -0.5f);
            EXPECT_FALSE(c.failure) << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Kind(), c.failure);
        }
        EXPECT_EQ(caption.captions.back(), kRunCaption);
    }
    EXPECT_TRUE(SamePicture(fast, plain.image)) << "fast:\n" << Picture(fast) << "plain:\n" << Picture(plain.image);
}

INSTANTIATE_TEST_SUITE_P(, FastPathPortrait, ::testing::ValuesIn(FastPathPortraits()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random chains of segments, each drawn back to the previous point, as the
// tracer draws them, with steps from a hundredth of a pixel to many canvas
// widths, under several mappings, with breaks in the chain.
TEST(FastPath, RandomChainsEqualThePlainPath) {
    std::mt19937 random(20261222);
    struct Mapping {
        float left, top, width, height;
    };
    for (const Mapping m : {Mapping{0, 0, 9, 7}, Mapping{-2, 3, 4, -4}, Mapping{1, -1, -0.5f, 0.25f}}) {
        for (int chain = 0; chain < 200; ++chain) {
            RasterCanvas fast(9, 7), plain(9, 7);
            for (RasterCanvas* c : {&fast, &plain}) {
                c->SetScaleWidth(m.width);
                c->SetScaleHeight(m.height);
                c->SetScaleLeft(m.left);
                c->SetScaleTop(m.top);
            }
            std::uniform_real_distribution<float> start(-0.5f, 1.5f);
            float x = m.left + m.width * start(random), y = m.top + m.height * start(random);
            fast.DrawPoint(x, y);
            plain.DrawPoint(x, y);
            const float stepScale = std::pow(10.0f, std::uniform_real_distribution<float>(-3, 0.5f)(random));
            std::normal_distribution<float> step(0.0f, stepScale);
            for (int i = 0; i < 300; ++i) {
                float nx = x + m.width * step(random), ny = y + m.height * step(random);
                if (i % 37 == 0) nx = m.left;  // onto an edge exactly
                if (i % 53 == 0) ny = m.top + m.height;
                const bool broken = i % 41 == 0;  // a segment that does not start at the mark
                const float fromX = broken ? nx : x, fromY = broken ? y : y;
                fast.DrawLine(nx, ny, fromX, fromY);
                plain.DrawLinePlainly(nx, ny, fromX, fromY);
                x = nx;
                y = ny;
            }
            ASSERT_TRUE(SamePicture(fast, plain)) << "chain " << chain << "\n"
                                                  << Picture(fast) << "\n"
                                                  << Picture(plain);
        }
    }
}

// From a mark in pixel (1, 1) of a 4 × 4 canvas whose user system is the
// pixel grid, to points on and around the borders of that pixel.
TEST(FastPath, PixelBordersAsThePlainPath) {
    struct Row {
        float x, y;
    };
    for (const Row to : {Row{2.0f, 1.5f}, Row{1.9999999f, 1.5f}, Row{1.0f, 1.5f}, Row{0.99999994f, 1.5f},
                         Row{1.5f, 2.0f}, Row{1.5f, 1.0f}, Row{1.5f, 0.99999994f}, Row{2.0f, 2.0f}}) {
        RasterCanvas fast(4, 4), plain(4, 4);
        for (RasterCanvas* c : {&fast, &plain}) c->DrawPoint(1.5f, 1.5f);
        fast.DrawLine(to.x, to.y, 1.5f, 1.5f);
        plain.DrawLinePlainly(to.x, to.y, 1.5f, 1.5f);
        EXPECT_EQ(Picture(fast), Picture(plain)) << to.x << "," << to.y;
    }
    // The last column reaches up to and including the right edge.
    for (const float x : {4.0f, 3.0f, 2.9999998f}) {
        RasterCanvas fast(4, 4), plain(4, 4);
        for (RasterCanvas* c : {&fast, &plain}) c->DrawPoint(3.5f, 0.5f);
        fast.DrawLine(x, 0.5f, 3.5f, 0.5f);
        plain.DrawLinePlainly(x, 0.5f, 3.5f, 0.5f);
        EXPECT_EQ(Picture(fast), Picture(plain)) << x;
    }
}

// Whenever the picture or the mapping changes.
TEST(FastPath, ForgetsTheMark) {
    struct Row {
        const char* name;
        void (*change)(RasterCanvas&);
    };
    const Row rows[] = {
        {"clear", [](RasterCanvas& c) { c.Clear(); }},
        {"width", [](RasterCanvas& c) { c.Clear(), c.SetScaleWidth(8); }},
        {"left", [](RasterCanvas& c) { c.Clear(), c.SetScaleLeft(0.5f); }},
    };
    for (const Row& row : rows) {
        RasterCanvas canvas(4, 4);
        canvas.DrawPoint(1.5f, 1.5f);
        row.change(canvas);
        canvas.DrawLine(1.6f, 1.6f, 1.5f, 1.5f);
        EXPECT_NE(Picture(canvas), "....\n....\n....\n....\n") << row.name;
    }
}

}  // namespace
}  // namespace cordalia
