// SPDX-License-Identifier: MIT
#include "window/plot_surface.h"

#include <cmath>

#include "plot/device_pixels.h"

namespace cordalia {
namespace {

// Wayland's fixed-point coordinates: 24.8 bits.
constexpr double kPointerSteps = 256.0;

// Serves the constructor and AdoptDensity alike, so a canvas made later is sized by the same rule
// as the first.
std::unique_ptr<RasterCanvas> CanvasFor(int width, int height, double density) {
    return std::make_unique<RasterCanvas>(DevicePixelCount(width, density), DevicePixelCount(height, density));
}

}  // namespace

PlotSurface::PlotSurface(int widthPixels, int heightPixels, double density)
    : designedWidth_(widthPixels),
      designedHeight_(heightPixels),
      density_(density),
      canvas_(CanvasFor(widthPixels, heightPixels, density)) {}

bool PlotSurface::AdoptDensity(double density) {
    if (density == density_) return false;
    // Sized from the designed size, not from the old canvas's pixel count, so rounding does not
    // build up over repeated changes of density.
    std::unique_ptr<RasterCanvas> canvas = CanvasFor(designedWidth_, designedHeight_, density);
    // Every value was accepted once already, so none of these can fail.
    canvas->SetScaleHeight(canvas_->GetScaleHeight());
    canvas->SetScaleWidth(canvas_->ScaleWidth());
    canvas->SetScaleTop(canvas_->ScaleTop());
    canvas->SetScaleLeft(canvas_->ScaleLeft());
    // Destroys the old canvas: the scale must have been read from it by now, and a reference taken
    // earlier from Canvas() dangles.
    canvas_ = std::move(canvas);
    density_ = density;
    return true;
}

std::optional<int> PressedDevicePixel(double logicalPosition, double density) {
    // At density 1.5, a product of 0.999999999999996 becomes 255.999999999999 steps, rounds to 256
    // and gives 1.0; a true 0.625 is exactly 160 steps and stays as it is.
    const double device = std::round(logicalPosition * density * kPointerSteps) / kPointerSteps;
    // The density is already multiplied in, so the ratio passed here is 1.0; passing it again
    // would scale twice.
    return DevicePixelAt(device, 1.0);
}

std::optional<PlotPixel> PlotSurface::PixelAt(double x, double y) const {
    const std::optional<int> column = PressedDevicePixel(x, density_);
    const std::optional<int> row = PressedDevicePixel(y, density_);
    if (!column || !row) return std::nullopt;
    return PlotPixel{*column, *row};
}

}  // namespace cordalia
