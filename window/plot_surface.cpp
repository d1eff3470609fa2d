// SPDX-License-Identifier: MIT
#include "window/plot_surface.h"

#include <algorithm>
#include <cmath>

#include "plot/device_pixels.h"
#include "window/units.h"

namespace cordalia {
namespace {

// Wayland's fixed-point coordinates: 24.8 bits.
constexpr double kPointerSteps = 256.0;

std::unique_ptr<RasterCanvas> CanvasFor(int width, int height, double density) {
    return std::make_unique<RasterCanvas>(DevicePixelCount(width, density), DevicePixelCount(height, density));
}

}  // namespace

PlotSurface::PlotSurface(int widthPixels, int heightPixels, double density)
    : designedWidth_(widthPixels),
      designedHeight_(heightPixels),
      density_(density),
      canvas_(CanvasFor(widthPixels, heightPixels, density)) {}

// Counts pixels with the same function as CanvasFor, so at the canvas's own density the square and
// the canvas agree to the pixel.
PlotSize PlotSurface::DeviceSize(double screenDensity) const {
    return {DevicePixelCount(designedWidth_, screenDensity), DevicePixelCount(designedHeight_, screenDensity)};
}

PlotPicture PlotSurface::PictureAt(double screenDensity) const {
    PlotPicture picture;
    picture.width = canvas_->Width();
    picture.height = canvas_->Height();
    if (screenDensity == density_) return picture;
    const PlotSize square = DeviceSize(screenDensity);
    picture.oneToOne = false;
    picture.fillWhite = true;
    // A canvas made at 2.0 and shown at 1.0 gets scale 0.5 and is smoothed; one made at 1.0 and
    // shown at 1.5 gets 1.5 and is not.
    picture.scale = screenDensity / density_;
    // The bound keeps a scaled size that rounds up from running past the square.
    picture.width = std::min(square.width, ScaledPixels(canvas_->Width(), picture.scale));
    picture.height = std::min(square.height, ScaledPixels(canvas_->Height(), picture.scale));
    picture.smooth = picture.scale < 1.0;
    return picture;
}

bool PlotSurface::AdoptDensity(double density) {
    if (density == density_) return false;
    std::unique_ptr<RasterCanvas> canvas = CanvasFor(designedWidth_, designedHeight_, density);
    // Every value was accepted once already, so none of these can fail.
    canvas->SetScaleHeight(canvas_->GetScaleHeight());
    canvas->SetScaleWidth(canvas_->ScaleWidth());
    canvas->SetScaleTop(canvas_->ScaleTop());
    canvas->SetScaleLeft(canvas_->ScaleLeft());
    // The old canvas is destroyed here, so a reference taken from Canvas() earlier dangles. Form1
    // therefore adopts the density before RunHandler puts the canvas into a Portrait.
    canvas_ = std::move(canvas);
    density_ = density;
    return true;
}

std::optional<int> PressedDevicePixel(double logicalPosition, double density) {
    const double device = std::round(logicalPosition * density * kPointerSteps) / kPointerSteps;
    // The density is already multiplied in, hence the ratio of 1.0.
    return DevicePixelAt(device, 1.0);
}

// Uses the canvas's density, not the screen's, so a press on a scaled picture finds the canvas
// pixel shown there.
std::optional<PlotPixel> PlotSurface::PixelAt(double x, double y) const {
    const std::optional<int> column = PressedDevicePixel(x, density_);
    const std::optional<int> row = PressedDevicePixel(y, density_);
    if (!column || !row) return std::nullopt;
    return PlotPixel{*column, *row};
}

// With a canvas of density 1.0 on a screen of 2.0, device column 101 becomes 50.5 and lands in
// canvas column 50.
std::optional<PlotPixel> PlotSurface::PixelAtDevice(int x, int y, double screenDensity) const {
    // Back to the designed square first: the canvas may still be one of
    // another density, shown scaled.
    return PixelAt(x / screenDensity, y / screenDensity);
}

}  // namespace cordalia
