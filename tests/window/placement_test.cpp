// SPDX-License-Identifier: MIT
// Where the window opens: centred on the available area, and never with
// its title bar off it.
#include "window/placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cordalia {
namespace {

// Gives CentredTopLeft one available area and window size per row and compares both coordinates of
// the corner it returns, over areas with room to spare, too small on one or both axes, or not
// starting at zero.
struct PlacementCase {
    const char* name;
    ScreenArea available;
    int width, height;
    ScreenPoint corner;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CentresAsFarAsTheAreaAllows) {
    const PlacementCase& c = GetParam();
    const ScreenPoint corner = CentredTopLeft(c.available, c.width, c.height);
    EXPECT_EQ(corner.x, c.corner.x);
    EXPECT_EQ(corner.y, c.corner.y);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(PlacementCase{"large_window_on_1280x1024", {0, 0, 1280, 1024}, 1000, 677, {140, 173}},
                      PlacementCase{"large_window_on_1024x768", {0, 0, 1024, 768}, 1000, 677, {12, 45}},
                      PlacementCase{"large_on_800x600_keeps_corner", {0, 0, 800, 600}, 1000, 677, {0, 0}},
                      PlacementCase{"wider_only", {0, 0, 800, 1024}, 1000, 677, {0, 173}},
                      PlacementCase{"panel_above_second_screen", {1280, 32, 800, 568}, 1000, 677, {1280, 32}},
                      PlacementCase{"compact_window_on_800x600", {0, 0, 800, 600}, 800, 586, {0, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cordalia
