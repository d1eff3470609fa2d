// SPDX-License-Identifier: MIT
// cordalia-1024: the window laid out for screens 1024 pixels wide.
#include "window/run_program.h"

int main(int argc, char** argv) { return cordalia::RunProgram(argc, argv, "cordalia-1024", cordalia::LargeLayout()); }
