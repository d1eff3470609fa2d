// SPDX-License-Identifier: MIT
#include "window/web/page_messages.h"

#include <emscripten.h>
#include <string>

// postMessage of the worker's own scope; strings cross as UTF-8.
EM_JS(void, cordalia_post_text, (const char* kind, const char* name, const char* text),
      { postMessage({kind : UTF8ToString(kind), name : UTF8ToString(name), text : UTF8ToString(text)}); });

// The change is copied out of the module's memory and handed over, not
// copied again.
EM_JS(void, cordalia_post_plot,
      (int width, int height, const unsigned* pixels, int count, int top, int rows, const unsigned char* rgba), {
          const changed = HEAPU32.slice(pixels >> 2, (pixels >> 2) + count);
          const band = HEAPU8.slice(rgba, rgba + width * rows * 4);
          postMessage({kind : "plot", width, height, pixels : changed, top, rows, band : band.buffer},
                      [ changed.buffer, band.buffer ]);
      });

EM_JS(void, cordalia_post_picture,
      (double density, int squareWidth, int squareHeight, int oneToOne, int fillWhite, double scale, int width,
       int height, int smooth),
      {
          postMessage({
              kind : "picture",
              density,
              squareWidth,
              squareHeight,
              oneToOne : !!oneToOne,
              fillWhite : !!fillWhite,
              scale,
              width,
              height,
              smooth : !!smooth
          });
      });

namespace cordalia::web {

void PostCaption(std::string_view control, std::string_view caption) {
    cordalia_post_text("caption", std::string(control).c_str(), std::string(caption).c_str());
}

void PostFailure(std::string_view message) { cordalia_post_text("failure", "", std::string(message).c_str()); }

void PostFocus(std::string_view field) { cordalia_post_text("focus", std::string(field).c_str(), ""); }

void PostPlot(const PlotChange& change) {
    cordalia_post_plot(change.width, change.height, change.pixels.data(), static_cast<int>(change.pixels.size()),
                       change.top, change.rows, change.rgba);
}

void PostPicture(double density, PlotSize square, const PlotPicture& picture) {
    cordalia_post_picture(density, square.width, square.height, picture.oneToOne, picture.fillWhite, picture.scale,
                          picture.width, picture.height, picture.smooth);
}

}  // namespace cordalia::web
