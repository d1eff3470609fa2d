// SPDX-License-Identifier: MIT
// The plot at a density: its square's size on the screen, the canvas taken
// up at a new density, how a canvas of another density is shown until
// then, and a press mapped to the device pixel under the pointer, given
// in device-independent or in device pixels.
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

// A press in whole device pixels of the screen, as Win32 gives it: at the
// canvas's own density every device pixel is itself, also at 1.25 and 1.75
// where dividing by the density cannot be exact; on a canvas of another
// density it is the canvas pixel under it.
TEST_P(PressedPixel, EveryWholeDevicePixelIsTheCanvasPixelUnderIt) {
    const Density d = GetParam();
    const PlotSurface surface(533, 533, d.ratio);
    for (int k = -3; k < 1066; ++k) {
        const std::optional<PlotPixel> pixel = surface.PixelAtDevice(k, k, d.ratio);
        ASSERT_TRUE(pixel) << k;
        ASSERT_EQ(pixel->column, k) << "device pixel " << k;
        ASSERT_EQ(pixel->row, k) << "device pixel " << k;
    }
    // Densities are quarters: canvas pixel floor(k × canvas / screen),
    // worked out on whole numbers.
    const int canvasQuarters = static_cast<int>(d.ratio * 4);
    for (const int screenQuarters : {4, 5, 6, 7, 8}) {
        for (int k = 0; k < 1066; ++k) {
            const std::optional<PlotPixel> pixel = surface.PixelAtDevice(k, 0, screenQuarters / 4.0);
            ASSERT_EQ(pixel->column, k * canvasQuarters / screenQuarters) << k << " at " << screenQuarters / 4.0;
        }
    }
}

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

namespace cordalia {
namespace {

// The square's side in device pixels at the five densities, for each
// layout's plot: as many as its canvas has, halves rounded up, both sides
// alike.
TEST(PlotSurface, HasTheSquaresDevicePixelsAtEachDensity) {
    const double densities[] = {1.0, 1.25, 1.5, 1.75, 2.0};
    const struct {
        int designed;
        int sides[5];
    } plots[] = {{533, {533, 666, 800, 933, 1066}}, {437, {437, 546, 656, 765, 874}}};
    for (const auto& plot : plots) {
        const PlotSurface surface(plot.designed, plot.designed, 1.0);
        for (int i = 0; i < 5; ++i) {
            const PlotSize square = surface.DeviceSize(densities[i]);
            EXPECT_EQ(square.width, plot.sides[i]) << plot.designed << " at " << densities[i];
            EXPECT_EQ(square.height, plot.sides[i]) << plot.designed << " at " << densities[i];
            EXPECT_EQ(PlotSurface(plot.designed, plot.designed, densities[i]).Canvas().Width(), plot.sides[i]);
        }
    }
}

struct Shown {
    const char* name;
    int designed;
    double canvas, screen;
    int width;  // device pixels the scaled picture covers
    bool smooth;
};

void PrintTo(const Shown& s, std::ostream* out) { *out << s.name; }

class OtherDensityPicture : public ::testing::TestWithParam<Shown> {};

TEST_P(OtherDensityPicture, IsScaledIntoTheSquareOverWhite) {
    const Shown s = GetParam();
    const PlotSurface surface(s.designed, s.designed, s.canvas);
    const PlotPicture picture = surface.PictureAt(s.screen);
    EXPECT_FALSE(picture.oneToOne);
    EXPECT_TRUE(picture.fillWhite);
    EXPECT_EQ(picture.scale, s.screen / s.canvas);
    EXPECT_EQ(picture.width, s.width);
    EXPECT_EQ(picture.height, s.width);
    EXPECT_EQ(picture.smooth, s.smooth);
    EXPECT_LE(picture.width, surface.DeviceSize(s.screen).width);
}

INSTANTIATE_TEST_SUITE_P(Densities, OtherDensityPicture,
                         ::testing::Values(Shown{"grown_twice", 533, 1.0, 2.0, 1066, false},
                                           Shown{"grown_by_half", 533, 1.0, 1.5, 800, false},
                                           Shown{"shrunk_to_half", 533, 2.0, 1.0, 533, true},
                                           Shown{"shrunk_a_little", 533, 1.75, 1.5, 800, true},
                                           // 666 × 1.2 = 799.2: a sliver short of the square,
                                           // which the white fills.
                                           Shown{"short_of_the_square", 533, 1.25, 1.5, 799, false},
                                           // 800 × 4/3 rounds to 1067: no more than the square.
                                           Shown{"kept_inside_the_square", 533, 1.5, 2.0, 1066, false},
                                           Shown{"compact_kept_inside", 437, 1.5, 1.25, 546, true},
                                           Shown{"compact_grown", 437, 1.0, 1.75, 765, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotSurface, IsShownPixelForPixelAtItsOwnDensity) {
    for (const double density : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const PlotSurface surface(533, 533, density);
        const PlotPicture picture = surface.PictureAt(density);
        EXPECT_TRUE(picture.oneToOne);
        EXPECT_FALSE(picture.fillWhite);
        EXPECT_FALSE(picture.smooth);
        EXPECT_EQ(picture.scale, 1.0);
        EXPECT_EQ(picture.width, surface.Canvas().Width());
    }
}

}  // namespace
}  // namespace cordalia
