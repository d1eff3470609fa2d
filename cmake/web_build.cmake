# SPDX-License-Identifier: MIT
# What the web build needs of the project's own sources beyond the
# toolchain file (cmake/emscripten.cmake): Emscripten 3.1.6's libc++ 13
# lacks std::bit_cast, which cmake/libcxx13_compat.h then supplies, forced
# into every source that links cordalia_build_flags, and so never into
# GoogleTest, which is compiled as C++11 and needs none of it.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#include <bit>
int main() { return std::bit_cast<int>(0.0f); }" CORDALIA_HAS_BIT_CAST)
if(NOT CORDALIA_HAS_BIT_CAST)
    target_compile_options(cordalia_build_flags INTERFACE
        "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/libcxx13_compat.h")
endif()

# Where the build puts the site, the pages that any static server serves
# as they are (window/web/site.cmake); the page tests open it.
set(CORDALIA_SITE_DIR "${CMAKE_BINARY_DIR}/site")

# A program that node runs: the machine's files, its arguments, its exit
# status and its output flushed at the end.
function(cordalia_runs_in_node target)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
endfunction()

# A test program that node runs whole: starting node once per test, as
# test discovery would, takes 89 s instead of 2.5 s.
function(cordalia_add_node_test name target)
    cordalia_runs_in_node(${target})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES LABELS web TIMEOUT 300)
endfunction()
