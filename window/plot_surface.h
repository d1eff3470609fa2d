// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>

#include "plot/raster_canvas.h"

namespace cordalia {

// A device pixel of the plot, as the canvas numbers them; it may lie
// outside the canvas.
struct PlotPixel {
    int column = 0, row = 0;
};

// Picture1 as the window keeps it, whatever shows it: the canvas, with as
// many pixels as a screen of the given density gives the designed square
// (DevicePixelCount), shown one canvas pixel to one device pixel.
class PlotSurface {
public:
    // The designed size in device-independent pixels, and the device pixel
    // ratio of the screen the plot is on when the window is made.
    PlotSurface(int widthPixels, int heightPixels, double density);

    RasterCanvas& Canvas() { return *canvas_; }
    const RasterCanvas& Canvas() const { return *canvas_; }
    // The device pixel ratio the canvas was made for.
    double Density() const { return density_; }

    // For the actions that clear the plot first, before they start: when the
    // screen's density is no longer the canvas's, a canvas of that density
    // takes its place, white, with the user system now in force. Until then
    // the present picture is shown scaled, and nothing drawn on it is lost
    // when the window moves between screens. True when the canvas changed.
    bool AdoptDensity(double density);

    // The device pixel under a position given in device-independent pixels
    // from the plot's corner, fraction included. Empty only for a position
    // that names no pixel (not finite, or beyond the ints).
    std::optional<PlotPixel> PixelAt(double x, double y) const;

private:
    int designedWidth_, designedHeight_;
    double density_;
    std::unique_ptr<RasterCanvas> canvas_;
};

// Along one axis: the device position recovered from a device-independent
// one before it is floored. The pointer lies on a whole device pixel (X11)
// or a multiple of 1/256 of one (Wayland); the toolkit's division by the
// ratio and the window's multiplication back can leave it a hair short,
// 0.999999999999996 for device pixel 1 at 1.5, and flooring that would
// seed the pixel before. So the product is rounded to the nearest 1/256
// first; a position that really lies that close below an edge can come
// from no pointer.
std::optional<int> PressedDevicePixel(double logicalPosition, double density);

}  // namespace cordalia
