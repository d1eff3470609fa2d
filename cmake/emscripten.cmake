# SPDX-License-Identifier: MIT
# Builds the core, the window's logic, the tests and the page for the web
# with Debian's Emscripten (3.1.6), as the "web" preset does:
#   cmake --preset web && cmake --build --preset web && ctest --preset web
#
# emcc runs its JavaScript optimiser with node, which must find Debian's
# acorn: the preset sets NODE_PATH=/usr/share/nodejs, which a node that is
# not Debian's own does not look in by itself.

# Tests and tools run by node, without its fetch: Emscripten 3.1.6 fetches
# its .wasm as a URL whenever fetch exists, and Node 18 and later have one.
# Set before the platform file, which would set plain node (emcmake sets a
# flag that Node 20 refuses).
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# For everything built, GoogleTest included, since a throw must cross it:
# WebAssembly's own exceptions (without a flag the first throw ends the
# program; the JavaScript ones are 1.7 times slower), and SIMD128, in which
# the lanes' baseline code runs as two-lane vectors, lane by lane the same.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -msimd128 -sALLOW_MEMORY_GROWTH=1")
