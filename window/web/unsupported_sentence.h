// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace cordalia::web {

// What a browser that cannot run the page shows instead of the window: it
// lacks WebAssembly, its SIMD or its exceptions, or a canvas that the
// program's worker can draw on. The versions are the first that have all.
inline constexpr std::string_view kUnsupportedSentence =
    "Este navegador no puede abrir Cordalia de Fase, porque le falta WebAssembly con SIMD y excepciones, u "
    "OffscreenCanvas: funciona en Chrome o Edge 95 o posterior, Firefox 105 o posterior y Safari 16.4 o posterior.";

// What the page shows when its program could not be loaded from where the
// page came from.
inline constexpr std::string_view kNotLoadedSentence =
    "No se pudo cargar el programa de Cordalia de Fase desde este sitio: vuelva a cargar la página.";

}  // namespace cordalia::web
