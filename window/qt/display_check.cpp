// SPDX-License-Identifier: MIT
#include "window/qt/display_check.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#if defined(__unix__) && !defined(__APPLE__)
#define CORDALIA_X11_OR_WAYLAND 1
#include <dlfcn.h>
#endif

namespace cordalia {
namespace {

enum class DisplayKind { X11, Wayland, Other };

// The toolkit's platform names, as it reads them: lower case, options after
// ':' cut off, empty entries skipped.
std::vector<std::string> PlatformNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry.empty()) continue;
        std::string name(entry);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(std::move(name));
    }
    return names;
}

DisplayKind KindOf(std::string_view name) {
    if (name == "xcb") return DisplayKind::X11;
    // wayland, wayland-egl, wayland-xcomposite-glx, ...
    if (name.starts_with("wayland")) return DisplayKind::Wayland;
    return DisplayKind::Other;
}

DisplayPlan Refusal(std::string_view programName, std::string_view namedPlatform,
                    const std::optional<DisplayReach>& x11, const std::optional<DisplayReach>& wayland) {
    std::string spanish = std::string(programName) + ": no hay pantalla donde abrir la ventana";
    std::string english = std::string(programName) + ": there is no display to open the window on";
    if (!namedPlatform.empty()) {
        spanish += " con la plataforma «" + std::string(namedPlatform) + "»";
        english += " with the platform \"" + std::string(namedPlatform) + "\"";
    }
    std::string spanishWhy;
    std::string englishWhy;
    const auto add = [&](std::string_view kind, const std::optional<DisplayReach>& reach) {
        if (!reach) return;
        if (!spanishWhy.empty()) {
            spanishWhy += "; ";
            englishWhy += "; ";
        }
        spanishWhy.append(kind).append(": ").append(reach->whySpanish);
        englishWhy.append(kind).append(": ").append(reach->whyEnglish);
    };
    add("X11", x11);
    add("Wayland", wayland);
    DisplayPlan plan;
    plan.message = spanish + " (" + spanishWhy + ").\n" + english + " (" + englishWhy + ").";
    return plan;
}

#ifdef CORDALIA_X11_OR_WAYLAND

// The client library of one kind of display server, loaded at run time: the
// program itself links neither, and without it the toolkit's platform for
// that server cannot load either.
class ClientLibrary {
public:
    explicit ClientLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    ClientLibrary(ClientLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ClientLibrary& operator=(ClientLibrary&&) = delete;
    ~ClientLibrary() {
        if (handle_ != nullptr) dlclose(handle_);
    }

    template <typename Function>
    Function Find(const char* symbol) const {
        return handle_ == nullptr ? nullptr : reinterpret_cast<Function>(dlsym(handle_, symbol));
    }

private:
    void* handle_;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// An open connection and the library it came from, closed in that order.
template <typename Disconnect>
struct Connection {
    Connection(ClientLibrary library, void* handle, Disconnect disconnect)
        : library(std::move(library)), handle(handle), disconnect(disconnect) {}
    ~Connection() { disconnect(handle); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ClientLibrary library;
    void* handle;
    Disconnect disconnect;
};

template <typename Disconnect>
DisplayReach Answers(ClientLibrary library, void* handle, Disconnect disconnect) {
    return {true, {}, {}, std::make_shared<Connection<Disconnect>>(std::move(library), handle, disconnect)};
}

DisplayReach Missing(std::string spanish, std::string english) {
    return {false, std::move(spanish), std::move(english), nullptr};
}

#endif

}  // namespace

DisplayPlan PlanDisplay(std::string_view programName, std::string_view namedPlatform, const DisplayProbes& probes) {
    // Each server is asked at most once, and only when its answer matters.
    std::optional<DisplayReach> x11;
    std::optional<DisplayReach> wayland;
    const auto answers = [&](DisplayKind kind) {
        std::optional<DisplayReach>& reach = kind == DisplayKind::X11 ? x11 : wayland;
        if (!reach) reach = kind == DisplayKind::X11 ? probes.x11() : probes.wayland();
        return reach->answers;
    };

    const auto start = [&](std::string platform = {}) {
        DisplayPlan plan;
        plan.canStart = true;
        plan.platform = std::move(platform);
        for (std::optional<DisplayReach>* reach : {&x11, &wayland}) {
            if (*reach && (*reach)->connection) {
                plan.probeConnections.push_back(std::move((*reach)->connection));
            }
        }
        return plan;
    };

    const std::vector<std::string> names = PlatformNames(namedPlatform);
    if (!names.empty()) {
        // The toolkit tries the names in turn and takes the first that opens.
        for (const std::string& name : names) {
            const DisplayKind kind = KindOf(name);
            if (kind == DisplayKind::Other || answers(kind)) return start();
        }
        return Refusal(programName, namedPlatform, x11, wayland);
    }

    // Left to itself, the toolkit would take X11 or Wayland by the kind of
    // desktop session and abort when that one is not there, even with the
    // other at hand: so the one that answers is named.
    const bool x11Answers = answers(DisplayKind::X11);
    const bool waylandAnswers = answers(DisplayKind::Wayland);
    if (x11Answers && waylandAnswers) return start();
    if (x11Answers) return start("xcb");
    if (waylandAnswers) return start("wayland");
    return Refusal(programName, {}, x11, wayland);
}

std::string NamedPlatform(int argc, char** argv) {
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    std::string named = variable == nullptr ? std::string() : std::string(variable);
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument == "-platform" && i + 1 < argc) named = argv[++i];
    }
    return named;
}

#ifdef CORDALIA_X11_OR_WAYLAND

DisplayReach ProbeX11() {
    const std::string display = Variable("DISPLAY");
    if (display.empty()) {
        return Missing("la variable DISPLAY no está definida", "DISPLAY is not set");
    }
    ClientLibrary xcb("libxcb.so.1");
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = xcb.Find<Connect>("xcb_connect");
    const auto hasError = xcb.Find<HasError>("xcb_connection_has_error");
    const auto disconnect = xcb.Find<Disconnect>("xcb_disconnect");
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
        return Missing("falta la biblioteca libxcb.so.1", "the library libxcb.so.1 is missing");
    }
    // Never null: a failed connection is an object that reports its error.
    void* connection = connect(nullptr, nullptr);
    if (hasError(connection) != 0) {
        disconnect(connection);
        return Missing("no se puede conectar con el servidor X en DISPLAY=" + display,
                       "cannot connect to the X server at DISPLAY=" + display);
    }
    return Answers(std::move(xcb), connection, disconnect);
}

DisplayReach ProbeWayland() {
    // A compositor that started the program handed it a connected socket;
    // connecting to try it would use it up.
    if (!Variable("WAYLAND_SOCKET").empty()) return {true, {}, {}, nullptr};

    const std::string display = Variable("WAYLAND_DISPLAY");
    const bool relative = display.empty() || display.front() != '/';
    if (!display.empty() && relative && Variable("XDG_RUNTIME_DIR").empty()) {
        return Missing("la variable XDG_RUNTIME_DIR no está definida", "XDG_RUNTIME_DIR is not set");
    }
    ClientLibrary client("libwayland-client.so.0");
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    const auto connect = client.Find<Connect>("wl_display_connect");
    const auto disconnect = client.Find<Disconnect>("wl_display_disconnect");
    if (connect == nullptr || disconnect == nullptr) {
        return Missing("falta la biblioteca libwayland-client.so.0", "the library libwayland-client.so.0 is missing");
    }
    // Without WAYLAND_DISPLAY the library tries "wayland-0", and so does the
    // toolkit; without XDG_RUNTIME_DIR as well, it would complain on its own.
    if (!display.empty() || !Variable("XDG_RUNTIME_DIR").empty()) {
        if (void* connection = connect(nullptr)) return Answers(std::move(client), connection, disconnect);
    }
    if (display.empty()) {
        return Missing("la variable WAYLAND_DISPLAY no está definida", "WAYLAND_DISPLAY is not set");
    }
    return Missing("no se puede conectar con un compositor Wayland en WAYLAND_DISPLAY=" + display,
                   "cannot connect to a Wayland compositor at WAYLAND_DISPLAY=" + display);
}

DisplayPlan PrepareDisplay(int argc, char** argv, std::string_view programName) {
    DisplayPlan plan = PlanDisplay(programName, NamedPlatform(argc, argv), DisplayProbes{ProbeX11, ProbeWayland});
    if (!plan.canStart) {
        std::fprintf(stderr, "%s\n", plan.message.c_str());
    } else if (!plan.platform.empty()) {
        setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);
    }
    return plan;
}

#else

// Elsewhere the toolkit's platform is the system's own and always has its
// display.
DisplayReach ProbeX11() { return {true, {}, {}, nullptr}; }
DisplayReach ProbeWayland() { return {true, {}, {}, nullptr}; }
DisplayPlan PrepareDisplay(int, char**, std::string_view) {
    DisplayPlan plan;
    plan.canStart = true;
    return plan;
}

#endif

}  // namespace cordalia
