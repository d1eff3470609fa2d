#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows packages from two stand-ins for the programs, tiny
# Win32 programs with the programs' title, icon and version data's names,
# and runs the packages' tests on them, through the same CMake module and
# test registration as the Windows build (tests/package/windows_standin).
# For work on the packaging without the real programs' cross build.
# Usage: windows_standin_test.sh [<build folder>]    (a temporary one unless given)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$here/../.." && pwd)
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres g++ cmake ninja ctest; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-dependencies installs it)"; exit 1; }
done

if [ $# -ge 1 ]; then
    build=$1
    mkdir -p "$build"
else
    build=$(mktemp -d)
    trap 'rm -rf "$build"' EXIT
fi
build=$(cd "$build" && pwd)

# The programs' own icon, drawn by the project's icon maker on this machine.
g++ -std=c++20 -O1 "$tree/apps/identity/make_icon.cpp" -lpng -o "$build/make_icon"
"$build/make_icon" "$build/icon" 32

cmake -S "$here/windows_standin" -B "$build/standin" -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
    -DCMAKE_BUILD_TYPE=Release -DSTANDIN_ICON="$build/icon/cordalia.ico" >"$build/configure.log" ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build/standin" --parallel 2
ctest --test-dir "$build/standin" --output-on-failure --parallel 2
