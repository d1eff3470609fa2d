# SPDX-License-Identifier: MIT
# Cross-builds both programs for 64-bit Windows with Debian's MinGW-w64
# GCC (g++-mingw-w64-x86-64-posix), as the "windows" preset does:
#   cmake --preset windows && cmake --build --preset windows
#
# The posix thread model, since the win32 one has no std::mutex and
# GoogleTest needs it. Everything is linked statically: the programs and
# tests then need only Windows' own DLLs, with none of MinGW's beside them
# (without them wine ends a program with status 53 and says nothing).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CORDALIA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CORDALIA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORDALIA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CORDALIA_MINGW_TRIPLE}-windres)

# Libraries and headers of the target only; programs (wine, the host's
# tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${CORDALIA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only Windows' own DLLs at run time; and no link time in the header, so
# that every build of one commit links the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Tests run the .exe files through wine, in the wine prefix the build
# makes for them (tests/window/win32/CMakeLists.txt).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run")
