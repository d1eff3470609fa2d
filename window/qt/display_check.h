// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cordalia {

// Whether a display server answers, and if not, what is missing, in the
// words the user is shown.
struct DisplayReach {
    bool answers = false;
    std::string whySpanish;
    std::string whyEnglish;
    // The probe's connection while it is held; closed with the last copy.
    std::shared_ptr<void> connection;
};

// Each probe connects to its kind of display server.
struct DisplayProbes {
    std::function<DisplayReach()> x11;
    std::function<DisplayReach()> wayland;
};

// What to do before the toolkit opens its platform.
struct DisplayPlan {
    bool canStart = false;
    // The platform to name to the toolkit; empty leaves the toolkit's own
    // choice, or the one the user named.
    std::string platform;
    // When the program cannot start: a line in Spanish, then the same in
    // English.
    std::string message;
    // The probes' connections, to be let go once the toolkit has its own:
    // an X server whose last client leaves resets itself, and for that
    // moment refuses new clients.
    std::vector<std::shared_ptr<void>> probeConnections;
};

// `namedPlatform` is what the user asked the toolkit for (its -platform
// option or QT_QPA_PLATFORM: a list separated by ';', each name possibly
// followed by ':' and options), or empty. A named platform that needs no
// display server of X11 or Wayland is left for the toolkit to try.
DisplayPlan PlanDisplay(std::string_view programName, std::string_view namedPlatform, const DisplayProbes& probes);

// The platform the user named, as the toolkit reads it: the last -platform
// option (also spelt --platform), else QT_QPA_PLATFORM.
std::string NamedPlatform(int argc, char** argv);

// The probes of the real display servers, through the same client libraries
// the toolkit's platforms use.
DisplayReach ProbeX11();
DisplayReach ProbeWayland();

// Run before the application object exists: the toolkit aborts when its
// platform finds no display. When the program cannot go on, the reason has
// been printed; otherwise the platform to use is named to the toolkit.
DisplayPlan PrepareDisplay(int argc, char** argv, std::string_view programName);

}  // namespace cordalia
