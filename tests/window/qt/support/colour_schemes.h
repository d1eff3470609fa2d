// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QString>

namespace cordalia::testing {

// A dark palette for the Fusion style as desktop themes give one: light text
// on dark grey windows, darker fields, blue selection.
QPalette DarkFusionPalette();

// The whole application's palette, as a desktop's colour scheme sets it:
// "dark" is the Fusion style with the dark palette above, "default" the
// palette the program gets when nothing sets one.
void UseScheme(const QString& name);

}  // namespace cordalia::testing
