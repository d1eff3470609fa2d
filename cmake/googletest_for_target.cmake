# SPDX-License-Identifier: MIT
# GoogleTest for the cross build's target, built once from Debian's sources
# (the googletest package) with the same toolchain, at configure time so
# that find_package(GTest) finds it; later configurations reuse it. It is
# someone else's code: it gets the toolchain, not the project's flags.
set(CORDALIA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the cross build's target")
set(_googletest_prefix "${CMAKE_BINARY_DIR}/googletest")
set(_googletest_build "${CMAKE_BINARY_DIR}/googletest-build")

if(NOT EXISTS "${_googletest_prefix}/lib/cmake/GTest/GTestConfig.cmake")
    if(NOT EXISTS "${CORDALIA_GOOGLETEST_SOURCE}/CMakeLists.txt")
        message(FATAL_ERROR "No GoogleTest sources in ${CORDALIA_GOOGLETEST_SOURCE} (Debian's googletest package; "
                            "scripts/install-dependencies installs it)")
    endif()
    # The toolchain file as this configuration was given it, made absolute.
    cmake_path(ABSOLUTE_PATH CMAKE_TOOLCHAIN_FILE BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE _toolchain)
    # Never more jobs than the project's builds use.
    cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
    if(_jobs GREATER 6)
        set(_jobs 6)
    endif()
    message(STATUS "Building GoogleTest for ${CMAKE_SYSTEM_NAME} in ${_googletest_build}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CORDALIA_GOOGLETEST_SOURCE}" -B "${_googletest_build}" -G "${CMAKE_GENERATOR}"
                "-DCMAKE_TOOLCHAIN_FILE=${_toolchain}" -DCMAKE_BUILD_TYPE=Release
                "-DCMAKE_INSTALL_PREFIX=${_googletest_prefix}"
        COMMAND_ERROR_IS_FATAL ANY
        OUTPUT_FILE "${_googletest_build}-configure.log" ERROR_FILE "${_googletest_build}-configure.log")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${_googletest_build}" --target install --parallel ${_jobs}
        COMMAND_ERROR_IS_FATAL ANY
        OUTPUT_FILE "${_googletest_build}-build.log" ERROR_FILE "${_googletest_build}-build.log")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${_googletest_prefix}")
