# SPDX-License-Identifier: MIT
# The tools a cross build runs on the build machine, made by a native build
# of this same tree in <build>/host (the Qt window left out), so that a
# clean clone needs nothing built beforehand:
#   - the icons, the programs' and the installation's, drawn by the
#     project's own icon maker (it needs libpng, which Debian has for the
#     build machine only);
#   - core_probe, reference_canvas and number_sweep, the native side of
#     the tests that compare the target's pictures and numbers with the
#     build machine's.
# The target cordalia_host_tools builds them, and is asked again at every
# build, so they follow the sources as the cross-built ones do.
include(ExternalProject)

set(CORDALIA_HOST_BUILD_JOBS 2 CACHE STRING "Parallel jobs of the native build of the host tools, inside the cross build")

set(CORDALIA_HOST_DIR "${CMAKE_BINARY_DIR}/host")
set(CORDALIA_HOST_ICON "${CORDALIA_HOST_DIR}/identity/cordalia.ico")
set(CORDALIA_HOST_INSTALLATION_ICON "${CORDALIA_HOST_DIR}/identity/cordalia-instalacion.ico")
set(CORDALIA_HOST_CORE_PROBE "${CORDALIA_HOST_DIR}/tests/window/win32/core_probe")
set(CORDALIA_HOST_REFERENCE_CANVAS "${CORDALIA_HOST_DIR}/tests/window/win32/reference_canvas")
set(CORDALIA_HOST_NUMBER_SWEEP "${CORDALIA_HOST_DIR}/tests/window/web/number_sweep")

ExternalProject_Add(cordalia_host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${CORDALIA_HOST_DIR}"
    # No toolchain file: the build machine's own compiler.
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCORDALIA_WITH_WINDOW=OFF -DCORDALIA_WITH_BENCH=OFF
               -DCORDALIA_WARNINGS_AS_ERRORS=${CORDALIA_WARNINGS_AS_ERRORS}
    BUILD_COMMAND "${CMAKE_COMMAND}" --build <BINARY_DIR> --parallel ${CORDALIA_HOST_BUILD_JOBS}
                  --target cordalia_icon core_probe reference_canvas number_sweep
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS "${CORDALIA_HOST_ICON}" "${CORDALIA_HOST_INSTALLATION_ICON}" "${CORDALIA_HOST_CORE_PROBE}"
                     "${CORDALIA_HOST_REFERENCE_CANVAS}" "${CORDALIA_HOST_NUMBER_SWEEP}")
