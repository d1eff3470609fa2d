// SPDX-License-Identifier: MIT
#include "window/qt/display_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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

// Names as the messages quote them, in the same order as the languages.
std::string Quoted(std::string_view text, bool spanish) {
    std::string quoted(spanish ? "«" : "\"");
    quoted.append(text).append(spanish ? "»" : "\"");
    return quoted;
}

DisplayPlan UnknownPlatform(std::string_view programName, std::string_view namedPlatform, std::size_t nameCount,
                            const std::vector<std::string>& platforms) {
    std::string list;
    for (const std::string& name : platforms) list += (list.empty() ? "" : ", ") + name;
    const std::string program(programName);
    std::string spanish = program + ": Qt no tiene " +
                          (nameCount == 1 ? "la plataforma " : "ninguna de las plataformas de ") +
                          Quoted(namedPlatform, true);
    std::string english = program + ": Qt has " + (nameCount == 1 ? "no platform " : "none of the platforms in ") +
                          Quoted(namedPlatform, false);
    spanish += platforms.empty() ? "; no tiene ninguna." : "; las que tiene son: " + list + ".";
    english += platforms.empty() ? "; it has none." : "; the ones it has are: " + list + ".";
    DisplayPlan plan;
    plan.message = spanish + "\n" + english;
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
    // Each server is asked at most once, and only when its answer matters;
    // so is the list of platforms.
    std::optional<DisplayReach> x11;
    std::optional<DisplayReach> wayland;
    std::optional<std::vector<std::string>> platforms;
    const auto answers = [&](DisplayKind kind) {
        std::optional<DisplayReach>& reach = kind == DisplayKind::X11 ? x11 : wayland;
        if (!reach) reach = kind == DisplayKind::X11 ? probes.x11() : probes.wayland();
        return reach->answers;
    };
    const auto has = [&](std::string_view name) {
        if (!platforms) platforms = probes.platforms();
        return std::find(platforms->begin(), platforms->end(), name) != platforms->end();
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
        // The toolkit tries the names in turn, passes over those it has no
        // platform for and takes the first that opens; with none left it
        // aborts.
        bool anyThere = false;
        for (const std::string& name : names) {
            if (!has(name)) continue;
            anyThere = true;
            const DisplayKind kind = KindOf(name);
            if (kind == DisplayKind::Other || answers(kind)) return start();
        }
        if (!anyThere) return UnknownPlatform(programName, namedPlatform, names.size(), *platforms);
        return Refusal(programName, namedPlatform, x11, wayland);
    }

    // Left to itself, the toolkit would take X11 or Wayland by the kind of
    // desktop session and abort when that one is not there, even with the
    // other at hand: so the one that answers is named. A server is of use
    // only with the toolkit's platform for it; Wayland's comes in a package
    // of its own, which a system may lack.
    const bool x11Answers = answers(DisplayKind::X11);
    const bool waylandAnswers = answers(DisplayKind::Wayland);
    const auto usable = [&](bool serverAnswers, std::optional<DisplayReach>& reach, const char* platform,
                            const char* package) {
        if (!serverAnswers) return false;
        if (has(platform)) return true;
        reach = DisplayReach{
            false, "responde, pero Qt no tiene su plataforma " + Quoted(platform, true) + " (paquete " + package + ")",
            "it answers, but Qt lacks its platform " + Quoted(platform, false) + " (package " + package + ")", nullptr};
        return false;
    };
    const bool x11Usable = usable(x11Answers, x11, "xcb", "libqt6gui6");
    const bool waylandUsable = usable(waylandAnswers, wayland, "wayland", "qt6-wayland");
    if (x11Usable && waylandUsable) return start();
    if (x11Usable) return start("xcb");
    if (waylandUsable) return start("wayland");
    return Refusal(programName, {}, x11, wayland);
}

namespace {

// The last value of `option` (also spelt with two dashes), else the
// environment's `variable`, as the toolkit reads both.
std::string OptionOrVariable(int argc, char** argv, std::string_view option, const char* variable) {
    const char* value = std::getenv(variable);
    std::string named = value == nullptr ? std::string() : std::string(value);
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument == option && i + 1 < argc) named = argv[++i];
    }
    return named;
}

// What the toolkit says while its platform comes up, held back: when the
// platform fails, the program's own line says why, and the toolkit's lines
// around it would only bury it. When the platform comes up, they are
// handed on in their order.
class StartUpMessages {
public:
    static StartUpMessages& Instance() {
        static StartUpMessages messages;
        return messages;
    }

    void Hold(std::string programName, std::string platform) {
        const std::lock_guard lock(mutex_);
        programName_ = std::move(programName);
        platform_ = std::move(platform);
        previous_ = qInstallMessageHandler(&StartUpMessages::Handle);
        holding_ = true;
    }

    // Ends the holding; the held messages go to the handler there was
    // before when `handOn`, else nowhere.
    void Release(bool handOn) {
        std::vector<Held> held;
        QtMessageHandler previous = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (!holding_) return;
            holding_ = false;
            qInstallMessageHandler(previous_);
            previous = previous_;
            held.swap(held_);
        }
        if (!handOn || previous == nullptr) return;
        for (const Held& message : held) {
            const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
                                             message.function.isEmpty() ? nullptr : message.function.constData(),
                                             message.category.isEmpty() ? nullptr : message.category.constData());
            previous(message.type, context, message.text);
        }
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        StartUpMessages& self = Instance();
        if (type == QtFatalMsg) self.GiveUp(text);
        const std::lock_guard lock(self.mutex_);
        self.held_.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                              QByteArray(context.category), text});
    }

    // The toolkit aborts after a fatal message, with a core dump; the
    // program ends at once instead, as when it finds no display: nothing
    // of the half-made application object is left to tidy.
    [[noreturn]] void GiveUp(const QString& text) {
        // On one line, without a full stop of its own before the line's.
        QString said = text.simplified();
        while (said.endsWith(QLatin1Char('.'))) said.chop(1);
        const std::string why = said.toStdString();
        std::string spanish = programName_ + ": Qt no pudo arrancar";
        std::string english = programName_ + ": Qt could not start";
        if (!platform_.empty()) {
            spanish += " con la plataforma " + Quoted(platform_, true);
            english += " with the platform " + Quoted(platform_, false);
        }
        std::fprintf(stderr, "%s (%s).\n%s (%s).\n", spanish.c_str(), why.c_str(), english.c_str(), why.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::mutex mutex_;
    bool holding_ = false;
    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
    std::string programName_;
    std::string platform_;
};

}  // namespace

std::string NamedPlatform(int argc, char** argv) {
    return OptionOrVariable(argc, argv, "-platform", "QT_QPA_PLATFORM");
}

std::string NamedPlatformDirectory(int argc, char** argv) {
    return OptionOrVariable(argc, argv, "-platformpluginpath", "QT_QPA_PLATFORM_PLUGIN_PATH");
}

std::vector<std::string> AvailablePlatforms(const std::string& namedDirectory) {
    std::vector<std::string> names;
    const auto add = [&](const QJsonObject& metaData) {
        if (!metaData.value(QLatin1String("IID"))
                 .toString()
                 .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"))) {
            return;
        }
        const QJsonArray keys =
            metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const QJsonValue& key : keys) names.push_back(key.toString().toLower().toStdString());
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) add(plugin.metaData());

    // Where the toolkit looks: "platforms" in each of its plugin folders
    // (its own, QT_PLUGIN_PATH's and the program's folder, which it adds
    // once the application object exists), and with a folder named for the
    // platforms, that folder and the plugin folders themselves.
    QStringList pluginFolders = QCoreApplication::libraryPaths();
#if defined(__linux__)
    const QString programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    if (!pluginFolders.contains(programFolder)) pluginFolders.append(programFolder);
#endif
    QStringList folders;
    for (const QString& folder : pluginFolders) folders.append(folder + QStringLiteral("/platforms"));
    if (!namedDirectory.empty()) {
        folders.append(QString::fromLocal8Bit(namedDirectory.c_str()));
        folders.append(pluginFolders);
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (QLibrary::isLibrary(file)) add(QPluginLoader(dir.filePath(file)).metaData());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool CheckScreen(std::string_view programName) {
    const bool screenThere = QGuiApplication::primaryScreen() != nullptr;
    StartUpMessages::Instance().Release(screenThere);
    if (screenThere) return true;
    const std::string platform = QGuiApplication::platformName().toStdString();
    std::fprintf(stderr,
                 "%.*s: no hay pantalla donde abrir la ventana con la plataforma %s (la plataforma no ha encontrado "
                 "ninguna pantalla).\n"
                 "%.*s: there is no display to open the window on with the platform %s (the platform found no "
                 "screen).\n",
                 static_cast<int>(programName.size()), programName.data(), Quoted(platform, true).c_str(),
                 static_cast<int>(programName.size()), programName.data(), Quoted(platform, false).c_str());
    return false;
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
    const std::string named = NamedPlatform(argc, argv);
    const std::string directory = NamedPlatformDirectory(argc, argv);
    DisplayPlan plan = PlanDisplay(
        programName, named, DisplayProbes{ProbeX11, ProbeWayland, [&] { return AvailablePlatforms(directory); }});
    if (!plan.canStart) {
        std::fprintf(stderr, "%s\n", plan.message.c_str());
        return plan;
    }
    if (!plan.platform.empty()) setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);
    StartUpMessages::Instance().Hold(std::string(programName), named.empty() ? plan.platform : named);
    return plan;
}

#else

// Elsewhere the toolkit's platform is the system's own and always has its
// display.
DisplayReach ProbeX11() { return {true, {}, {}, nullptr}; }
DisplayReach ProbeWayland() { return {true, {}, {}, nullptr}; }
DisplayPlan PrepareDisplay(int argc, char** argv, std::string_view programName) {
    DisplayPlan plan;
    plan.canStart = true;
    StartUpMessages::Instance().Hold(std::string(programName), NamedPlatform(argc, argv));
    return plan;
}

#endif

}  // namespace cordalia
