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

// A size in device pixels.
struct PlotSize {
    int width = 0, height = 0;
};

// How the canvas is shown on a screen of a density. At the canvas's own
// density one canvas pixel is one device pixel and nothing else is done.
// A canvas of another density (the window has moved to another screen and
// no clear has taken up the new density yet) is shown scaled instead, so
// that nothing drawn is lost: the plot's whole square white first, as the
// scaled picture may fall a sliver short of it; then the picture scaled by
// `scale` from the square's corner, covering `width` × `height` device
// pixels of it; smoothed where it shrinks, so that a mark falling between
// the screen's pixels still shows, in grey, and pixel for pixel where it
// grows.
struct PlotPicture {
    bool oneToOne = true;
    bool fillWhite = false;
    double scale = 1.0;  // device pixels per canvas pixel
    int width = 0, height = 0;
    bool smooth = false;
};

// Picture1 as the window keeps it, whatever shows it: the canvas, with as
// many pixels as a screen of the given density gives the designed square,
// shown one canvas pixel to one device pixel; and what a front end needs
// to show it and to map a press, so that none decides these on its own.
class PlotSurface {
public:
    // The designed size in device-independent pixels, and the device pixel
    // ratio of the screen the plot is on when the window is made.
    PlotSurface(int widthPixels, int heightPixels, double density);

    RasterCanvas& Canvas() { return *canvas_; }
    const RasterCanvas& Canvas() const { return *canvas_; }
    // The device pixel ratio the canvas was made for.
    double Density() const { return density_; }

    // The plot's square on a screen of that density, in device pixels, as
    // the front end sizes its control: what the canvas has at its own.
    PlotSize DeviceSize(double screenDensity) const;

    // How the present canvas is shown on a screen of that density.
    PlotPicture PictureAt(double screenDensity) const;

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
    // The same for a position in whole device pixels of a screen of that
    // density, as a toolkit that works in device pixels gives it.
    std::optional<PlotPixel> PixelAtDevice(int x, int y, double screenDensity) const;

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
