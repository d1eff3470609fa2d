// SPDX-License-Identifier: MIT
#include "window/web/page_messages.h"

#include <emscripten.h>
#include <string>

// postMessage of the worker's own scope; strings cross as UTF-8.
EM_JS(void, cordalia_post_text, (const char* kind, const char* name, const char* text),
      { postMessage({kind : UTF8ToString(kind), name : UTF8ToString(name), text : UTF8ToString(text)}); });

// The RGBA is read where it lies in the module's memory, and the boxes
// before anything can move it.
EM_JS(void, cordalia_show_plot,
      (int width, int height, const unsigned* rgba, const int* boxes, int count, double density, int squareWidth,
       int squareHeight, int oneToOne, int fillWhite, double scale, int pictureWidth, int pictureHeight, int smooth),
      {
          const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
          const changed = [];
          for (let i = 0; i < count; i++)
              changed.push(Array.from(HEAP32.subarray((boxes >> 2) + 4 * i, (boxes >> 2) + 4 * i + 4)));
          showPlot(image, changed, {
              density,
              squareWidth,
              squareHeight,
              oneToOne : !!oneToOne,
              fillWhite : !!fillWhite,
              scale,
              width : pictureWidth,
              height : pictureHeight,
              smooth : !!smooth
          });
      });

namespace cordalia::web {

// The script reads each string up to its terminating zero, which a string_view need not have, so
// both are copied into std::string first. The copies live until the call has returned, by when the
// script has made its own strings. A zero inside a caption would cut it short there.
void PostCaption(std::string_view control, std::string_view caption) {
    cordalia_post_text("caption", std::string(control).c_str(), std::string(caption).c_str());
}

void PostFailure(std::string_view message) { cordalia_post_text("failure", "", std::string(message).c_str()); }

// The field's name is the whole message, so the text stays empty.
void PostFocus(std::string_view field) { cordalia_post_text("focus", std::string(field).c_str(), ""); }

void ShowPlot(const PlotChange& change, double density, PlotSize square, const PlotPicture& picture) {
    // The script reads the boxes as one run of ints, four to a box, so box 2 starts at int 8. A
    // member added to PlotBox would shift every later box; this stops the build instead.
    static_assert(sizeof(PlotBox) == 4 * sizeof(int));
    // Pixels and boxes go as bare addresses, and the script's image is a view of the same memory,
    // so both must stay in place until the call returns. With no boxes the count is 0 and the box
    // address is never read.
    cordalia_show_plot(change.width, change.height, change.rgba, reinterpret_cast<const int*>(change.boxes.data()),
                       static_cast<int>(change.boxes.size()), density, square.width, square.height, picture.oneToOne,
                       picture.fillWhite, picture.scale, picture.width, picture.height, picture.smooth);
}

}  // namespace cordalia::web
