// SPDX-License-Identifier: MIT
// cordalia-800: the window laid out for 800 × 600 screens.
#include "window/run_program.h"

int main(int argc, char** argv) { return cordalia::RunProgram(argc, argv, "cordalia-800", cordalia::CompactLayout()); }
