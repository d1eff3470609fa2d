# SPDX-License-Identifier: MIT
# Tests of a cross build for Windows run the .exe files under wine, through
# the toolchain's emulator (cmake/wine-run), in wine prefixes that the
# fixture wine_prefix makes before the first of them runs
# (tests/window/win32/make_wine_prefix.sh): it takes longer than any one test
# should wait.
#
# Two prefixes: the programs' windows need a wineserver started with their
# X display, and one started by a test that has none (the core's tests)
# would refuse them every window; so the windows have a prefix of their
# own, run one at a time.
set(CORDALIA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine/prefix")
set(CORDALIA_WINE_WINDOW_PREFIX "${CMAKE_BINARY_DIR}/wine/window-prefix")

#   cordalia_add_wine_test(<name> <target> [SHARDS <n>] [ARGS <arg>...])
# Runs <target> under wine in the core's prefix; with SHARDS, GoogleTest's
# tests of the program are split over <n> tests that can run side by side
# (one wine start per GoogleTest test would cost far more than the tests).
function(cordalia_add_wine_test name target)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS" "ARGS")
    if(NOT arg_SHARDS)
        set(arg_SHARDS 1)
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        if(arg_SHARDS EQUAL 1)
            set(test_name ${name})
            set(shard_environment)
        else()
            math(EXPR number "${shard} + 1")
            set(test_name ${name}_${number}_of_${arg_SHARDS})
            set(shard_environment "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
        endif()
        add_test(NAME ${test_name} COMMAND ${target} ${arg_ARGS})
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "WINEPREFIX=${CORDALIA_WINE_PREFIX};${shard_environment}"
            FIXTURES_REQUIRED wine_prefix
            LABELS wine
            TIMEOUT 300)
    endforeach()
endfunction()
