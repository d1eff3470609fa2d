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

// Each probe connects to its kind of display server; `platforms` gives the
// names of the platforms this toolkit can load, as it spells them.
struct DisplayProbes {
    std::function<DisplayReach()> x11;
    std::function<DisplayReach()> wayland;
    std::function<std::vector<std::string>()> platforms;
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
// display server of X11 or Wayland is left for the toolkit to try; a name
// the toolkit has no platform for is skipped, as the toolkit skips it, and
// when no name is left the plan says which platforms there are.
DisplayPlan PlanDisplay(std::string_view programName, std::string_view namedPlatform, const DisplayProbes& probes);

// The platform the user named, as the toolkit reads it: the last -platform
// option (also spelt --platform), else QT_QPA_PLATFORM.
std::string NamedPlatform(int argc, char** argv);

// The directory the user named for the toolkit's platforms, as the toolkit
// reads it: the last -platformpluginpath option, else
// QT_QPA_PLATFORM_PLUGIN_PATH.
std::string NamedPlatformDirectory(int argc, char** argv);

// The probes of the real display servers, through the same client libraries
// the toolkit's platforms use.
DisplayReach ProbeX11();
DisplayReach ProbeWayland();

// The platforms the toolkit finds where it looks for them (its plugin
// folders and `namedDirectory`), by the names their plugins declare; sorted,
// each once. Read from the plugins' metadata: none of them is loaded.
std::vector<std::string> AvailablePlatforms(const std::string& namedDirectory);

// Run before the application object exists: the toolkit aborts when its
// platform finds no display or when it has no platform of the name asked
// for. When the program cannot go on, the reason has been printed;
// otherwise the platform to use is named to the toolkit, and from here on
// the toolkit's messages are held back until CheckScreen.
DisplayPlan PrepareDisplay(int argc, char** argv, std::string_view programName);

// Run right after the application object exists. A platform may come up with no screen at all (the
// framebuffer one where there is no framebuffer): then the reason is
// printed, the toolkit's messages held since PrepareDisplay are dropped and
// the answer is false. Otherwise they are printed as they would have been,
// and the answer is true. A platform that gives up while the application
// object is made ends the program there, with status 1 and a line of the
// same kind.
bool CheckScreen(std::string_view programName);

}  // namespace cordalia
