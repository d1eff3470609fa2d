// SPDX-License-Identifier: MIT
// The plot at a density: its canvas's size, the canvas taken up at a new
// density, and a press mapped to the device pixel under the pointer.
#include "window/plot_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace cordalia {
namespace {

struct Density {
    const char* name;
    double ratio;
    int offset;  // the plot's corner in the window, device-independent pixels
};

void PrintTo(const Density& d, std::ostream* out) { *out << d.name; }

class PressedPixel : public ::testing::TestWithParam<Density> {};

// The pointer on device pixel k of the plot, as the toolkit hands it on:
// the window's device position divided by the ratio, correctly rounded,
// less the plot's corner. The difference can fall a hair short of
// k / ratio, and a plain floor of its product would take the pixel before.
// Every device pixel over several periods of the ratio is itself.
TEST_P(PressedPixel, EveryDevicePixelIsItself) {
    const Density d = GetParam();
    const PlotSurface surface(533, 533, d.ratio);
    const double cornerInDevice = d.offset * d.ratio;
    for (int k = 0; k < 64; ++k) {
        const double inWindow = (cornerInDevice + k) / d.ratio;
        const double inPlot = inWindow - d.offset;
        const std::optional<PlotPixel> pixel = surface.PixelAt(inPlot, inPlot);
        ASSERT_TRUE(pixel) << k;
        EXPECT_EQ(pixel->column, k) << "device pixel " << k << ", position " << inPlot;
        EXPECT_EQ(pixel->row, k) << "device pixel " << k;
    }
}

// The pointer a multiple of 1/256 of a device pixel in, as Wayland gives it.
TEST_P(PressedPixel, AFractionOfAPixelStaysInThatPixel) {
    const Density d = GetParam();
    const PlotSurface surface(533, 533, d.ratio);
    for (const double fraction : {1.0 / 256, 0.5, 255.0 / 256}) {
        for (int k = 0; k < 16; ++k) {
            const double inPlot = ((d.offset * d.ratio + k + fraction) / d.ratio) - d.offset;
            EXPECT_EQ(surface.PixelAt(inPlot, 0.0)->column, k) << k << " + " << fraction;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, PressedPixel,
                         ::testing::Values(Density{"x1", 1.0, 40}, Density{"x1_25", 1.25, 40}, Density{"x1_5", 1.5, 40},
                                           Density{"x1_75", 1.75, 40}, Density{"x2", 2.0, 40},
                                           Density{"x1_5_compact", 1.5, 16}, Density{"x1_75_odd_corner", 1.75, 37}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressedDevicePixel, NamesPixelsOutsideThePlotAndNoneForWhatNamesNoPixel) {
    EXPECT_EQ(PressedDevicePixel(-0.5, 2.0), -1);
    EXPECT_EQ(PressedDevicePixel(-1.0 / 3.0, 1.5), -1);
    EXPECT_EQ(PressedDevicePixel(600.0, 1.5), 900);
    EXPECT_EQ(PressedDevicePixel(std::numeric_limits<double>::quiet_NaN(), 1.0), std::nullopt);
    EXPECT_EQ(PressedDevicePixel(std::numeric_limits<double>::infinity(), 1.0), std::nullopt);
    EXPECT_EQ(PressedDevicePixel(3e9, 1.0), std::nullopt);
}

TEST(PlotSurface, ACanvasOfANewDensityKeepsTheMappingAndStartsWhite) {
    PlotSurface surface(437, 437, 1.0);
    surface.Canvas().SetScaleHeight(4.0f);
    surface.Canvas().SetScaleWidth(4.0f);
    surface.Canvas().SetScaleTop(-3.0f);
    surface.Canvas().SetScaleLeft(-1.0f);
    surface.Canvas().DrawLine(-1.0f, -3.0f, 3.0f, 1.0f);
    EXPECT_FALSE(surface.AdoptDensity(1.0));
    ASSERT_TRUE(surface.AdoptDensity(1.5));
    const RasterCanvas& canvas = surface.Canvas();
    EXPECT_EQ(canvas.Width(), 656);
    EXPECT_EQ(surface.Density(), 1.5);
    EXPECT_EQ(canvas.GetScaleHeight(), 4.0f);
    EXPECT_EQ(canvas.ScaleWidth(), 4.0f);
    EXPECT_EQ(canvas.ScaleTop(), -3.0f);
    EXPECT_EQ(canvas.ScaleLeft(), -1.0f);
    for (int row = 0; row < canvas.Height(); ++row) {
        for (int column = 0; column < canvas.Width(); ++column) {
            ASSERT_EQ(canvas.Pixels()[row * canvas.Stride() + column], 255) << column << ", " << row;
        }
    }
}

}  // namespace
}  // namespace cordalia
