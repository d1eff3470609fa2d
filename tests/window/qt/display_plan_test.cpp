// SPDX-License-Identifier: MIT
// Before Qt opens its platform: which display the program goes to, which
// servers it asks, and what it says when there is none.
#include <QTest>

#include <memory>
#include <string>

#include "window/qt/display_check.h"

using namespace cordalia;

namespace {

// Runs PlanDisplay over tables of named platforms, made-up server answers and platform lists, and
// NamedPlatform over a prepared environment and argument list. Each planning row goes through
// PlanOfRow, which builds the probes, lets PlanDisplay call them and checks the plan's fields; the
// slot that called it then checks only the wording of a refusal. The counters made for the row
// show which servers were asked, not just what was decided. Both planning tables must therefore
// declare the columns PlanOfRow fetches, under the same names and types.
struct Asked {
    int x11 = 0;
    int wayland = 0;
    int platforms = 0;
};

// The platforms of a whole Qt on Linux, and of one without Qt's Wayland
// package.
const QStringList kAllPlatforms{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "wayland", "wayland-egl", "xcb"};
const QStringList kNoWayland{"eglfs", "linuxfb", "minimal", "offscreen", "vnc", "xcb"};

// Stand-ins for the servers; one that answers hands over a connection.
DisplayProbes Probes(bool x11Answers, bool waylandAnswers, const QStringList& platforms, Asked& asked) {
    // The connection is a shared pointer to a throwaway int, since the checks only want it not to
    // be null. A silent server gives its reason in both languages, and the rows look for those
    // words in the message.
    const auto reach = [](bool answers, const char* spanish, const char* english) {
        return answers ? DisplayReach{true, {}, {}, std::make_shared<int>(0)}
                       : DisplayReach{false, spanish, english, nullptr};
    };
    // The probes stand in the order X11, Wayland, Qt's platform list. What they answer is copied
    // into them, because they are called after this function has returned; the counters are held
    // by reference, so the caller's Asked must live as long as the probes are used.
    return {[=, &asked] {
                ++asked.x11;
                return reach(x11Answers, "sin X", "no X");
            },
            [=, &asked] {
                ++asked.wayland;
                return reach(waylandAnswers, "sin Wayland", "no Wayland");
            },
            [=, &asked] {
                ++asked.platforms;
                std::vector<std::string> names;
                for (const QString& name : platforms) names.push_back(name.toStdString());
                return names;
            }};
}

// The plan holds std::string and the tables QString, while QCOMPARE wants one type on both sides.
// The bytes are read as UTF-8, which the « » in the Spanish line need.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class DisplayPlanTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test fills the table of a slot from the slot of the same name ending in _data and runs
    // the test once for each row, so the two names must change together.
    void plan_data();
    void plan();
    void platformsQtLacks_data();
    void platformsQtLacks();
    void namedPlatformIsReadAsQtReadsIt_data();
    void namedPlatformIsReadAsQtReadsIt();
};

void DisplayPlanTest::plan_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("x11Answers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<QStringList>("platforms");  // the platforms this Qt has
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<QString>("platform");  // what the program names to Qt
    QTest::addColumn<QString>("asked");     // which servers were asked: "x", "w", "xw"
    QTest::addColumn<QStringList>("said");  // in the Spanish line, then the English

    // An empty platform beside a true canStart means the program names nothing to Qt. It names one
    // only when the user named none and just one server can be used, as in the next two rows.
    QTest::newRow("nothing named, both answer: Qt's own choice") << "" << true << true << kAllPlatforms << true << ""
                                                                 << "xw" << QStringList{};
    QTest::newRow("nothing named, only X11 answers") << "" << true << false << kAllPlatforms << true << "xcb"
                                                     << "xw" << QStringList{};
    QTest::newRow("nothing named, only Wayland answers") << "" << false << true << kAllPlatforms << true << "wayland"
                                                         << "xw" << QStringList{};
    QTest::newRow("nothing named, neither answers")
        << "" << false << false << kAllPlatforms << false << ""
        << "xw" << QStringList{"no hay pantalla", "X11: sin X", "Wayland: sin Wayland",
                               "no display",      "X11: no X",  "Wayland: no Wayland"};
    // Only the servers that the named platforms need are asked, so a Wayland that would answer
    // neither rescues this start nor appears in the message.
    QTest::newRow("X11 named and silent: Wayland is not asked")
        << "xcb" << false << true << kAllPlatforms << false << ""
        << "x" << QStringList{"plataforma «xcb»", "X11: sin X", "platform \"xcb\"", "X11: no X"};
    QTest::newRow("X11 named in capitals") << "XCB" << false << true << kAllPlatforms << false << ""
                                           << "x" << QStringList{"«XCB»"};
    // Neither the options after the colon nor the -egl ending hides that this is Wayland: its
    // server is asked, once, and X11 is left alone.
    QTest::newRow("Wayland named with options, answers")
        << "wayland-egl:nodecorations" << false << true << kAllPlatforms << true << ""
        << "w" << QStringList{};
    QTest::newRow("Wayland then X11 named, only X11 answers")
        << "wayland;xcb" << true << false << kAllPlatforms << true << ""
        << "xw" << QStringList{};
    // The reasons come with X11 first even though the user named Wayland first.
    QTest::newRow("Wayland then X11 named, neither answers")
        << "wayland;xcb" << false << false << kAllPlatforms << false << ""
        << "xw" << QStringList{"X11: sin X; Wayland: sin Wayland", "X11: no X; Wayland: no Wayland"};
    QTest::newRow("offscreen named: no display server asked")
        << "offscreen" << false << false << kAllPlatforms << true << ""
        << "" << QStringList{};
    // One name that needs no server is enough to start. The platform stays empty because the
    // user's own list already tells Qt what to try.
    QTest::newRow("X11 named, silent, offscreen after it: Qt falls back")
        << "xcb;offscreen" << false << false << kAllPlatforms << true << ""
        << "x" << QStringList{};
    QTest::newRow("only separators named: as if nothing was") << ";;" << true << false << kAllPlatforms << true << "xcb"
                                                              << "xw" << QStringList{};
}

// Plans with the table's row and checks what every plan must get right:
// whether it starts, which platform it names, which servers it asked, and
// that a refusal holds no connection and is two lines of this program's.
DisplayPlan PlanOfRow() {
    QFETCH(QString, named);
    QFETCH(bool, x11Answers);
    QFETCH(bool, waylandAnswers);
    QFETCH(QStringList, platforms);
    QFETCH(bool, canStart);
    QFETCH(QString, platform);
    QFETCH(QString, asked);

    // Fresh zeros for each row, declared ahead of the plan because the probes write to them while
    // PlanDisplay runs.
    Asked counts;
    DisplayPlan plan =
        PlanDisplay("cordalia-1024", named.toStdString(), Probes(x11Answers, waylandAnswers, platforms, counts));

    // A failing QCOMPARE or QVERIFY leaves its function with a bare return, which a function
    // returning a DisplayPlan does not allow. The lambda, called on the spot, gives them a void
    // function to leave. A failure therefore does not stop the caller, which has to ask
    // currentTestFailed before it reads the plan further.
    [&] {
        QCOMPARE(plan.canStart, canStart);
        QCOMPARE(Q(plan.platform), platform);
        // Comparing the count, not just whether it is zero, also catches a server asked twice.
        QCOMPARE(counts.x11, asked.contains('x') ? 1 : 0);
        QCOMPARE(counts.wayland, asked.contains('w') ? 1 : 0);
        // The platform list may go unread, but it is not to be fetched twice.
        QVERIFY(counts.platforms <= 1);
        if (canStart) {
            QVERIFY(plan.message.empty());
            // Every connection that a server gave is held until Qt has its own,
            // where Qt has the platform for that server.
            const int answered = (counts.x11 == 1 && x11Answers && platforms.contains("xcb") ? 1 : 0) +
                                 (counts.wayland == 1 && waylandAnswers && platforms.contains("wayland") ? 1 : 0);
            // With both servers answering and a Qt that lacks "wayland", X11 adds 1 and Wayland 0,
            // so one connection is held. The list is searched for whole names: "wayland-egl" alone
            // would not count as "wayland".
            QCOMPARE(int(plan.probeConnections.size()), answered);
            for (const std::shared_ptr<void>& connection : plan.probeConnections) QVERIFY(connection);
            return;
        }
        QVERIFY(plan.probeConnections.empty());
        const QStringList lines = Q(plan.message).split('\n');
        // Exactly two also rules out a line break at the end, which split would turn into a third,
        // empty line.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("cordalia-1024: "));
        QVERIFY(lines[1].startsWith("cordalia-1024: "));
    }();
    return plan;
}

void DisplayPlanTest::plan() {
    QFETCH(QStringList, said);
    const DisplayPlan plan = PlanOfRow();
    // After a failed check the message may not have two lines, and lines[1] below would then reach
    // past the end. A plan that starts has no message to read.
    if (QTest::currentTestFailed() || plan.canStart) return;
    const QStringList lines = Q(plan.message).split('\n');
    QVERIFY(lines[0].startsWith("cordalia-1024: no hay pantalla donde abrir la ventana"));
    QVERIFY(lines[1].startsWith("cordalia-1024: there is no display to open the window on"));
    // These are fragments looked for anywhere in the message, so a row may give words of one
    // language or of both.
    for (const QString& words : said) {
        QVERIFY2(Q(plan.message).contains(words), qPrintable(Q(plan.message) + "\nlacks: " + words));
    }
}

void DisplayPlanTest::platformsQtLacks_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("x11Answers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<QStringList>("platforms");  // the platforms this Qt has
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<QString>("platform");   // what the program names to Qt
    QTest::addColumn<QString>("asked");      // which servers were asked: "x", "w", "xw"
    QTest::addColumn<QStringList>("lines");  // the Spanish and the English line, or what they say

    // Written out by hand in the order of kAllPlatforms, full stop included, so a platform added
    // there has to be added here too.
    const QString all = "eglfs, linuxfb, minimal, offscreen, vnc, wayland, wayland-egl, xcb.";
    QTest::newRow("a name Qt has no platform for: no server asked")
        << "junk" << true << true << kAllPlatforms << false << ""
        << ""
        << QStringList{"cordalia-1024: Qt no tiene la plataforma «junk»; las que tiene son: " + all,
                       "cordalia-1024: Qt has no platform \"junk\"; the ones it has are: " + all};
    QTest::newRow("a typo of X11's name, as typed, options and all")
        << "Xbc:foo=1" << true << false << kAllPlatforms << false << ""
        << ""
        << QStringList{"cordalia-1024: Qt no tiene la plataforma «Xbc:foo=1»; las que tiene son: " + all,
                       "cordalia-1024: Qt has no platform \"Xbc:foo=1\"; the ones it has are: " + all};
    // Several names get a wording of their own, "none of the platforms in", where a single name
    // gets "no platform".
    QTest::newRow("several names, none of them there")
        << "junk;xbc" << true << true << kAllPlatforms << false << ""
        << ""
        << QStringList{"cordalia-1024: Qt no tiene ninguna de las plataformas de «junk;xbc»; las que tiene son: " + all,
                       "cordalia-1024: Qt has none of the platforms in \"junk;xbc\"; the ones it has are: " + all};
    QTest::newRow("a Qt without platforms")
        << "junk" << true << true << QStringList{} << false << ""
        << ""
        << QStringList{"cordalia-1024: Qt no tiene la plataforma «junk»; no tiene ninguna.",
                       "cordalia-1024: Qt has no platform \"junk\"; it has none."};
    // These lines leave out the program's name, since each is only searched for within its line;
    // PlanOfRow has already checked how both begin.
    QTest::newRow("Wayland named, Qt without its Wayland package")
        << "wayland" << false << true << kNoWayland << false << ""
        << ""
        << QStringList{
               "Qt no tiene la plataforma «wayland»; las que tiene son: eglfs, linuxfb, minimal, offscreen, "
               "vnc, xcb.",
               "Qt has no platform \"wayland\"; the ones it has are: eglfs, linuxfb, minimal, offscreen, "
               "vnc, xcb."};
    QTest::newRow("an unknown name, then X11 that answers: Qt passes over the first")
        << "junk;xcb" << true << false << kAllPlatforms << true << ""
        << "x" << QStringList{};
    QTest::newRow("an unknown name, then X11 that is silent")
        << "junk;xcb" << false << true << kAllPlatforms << false << ""
        << "x"
        << QStringList{"no hay pantalla donde abrir la ventana con la plataforma «junk;xcb» (X11: sin X).",
                       "there is no display to open the window on with the platform \"junk;xcb\" (X11: no X)."};
    // A server that answers is of no use without Qt's platform for it. The start is refused, the
    // reason given is the missing package rather than a silent server, and the connection is let
    // go.
    QTest::newRow("nothing named, only Wayland answers, Qt without its Wayland package")
        << "" << false << true << kNoWayland << false << ""
        << "xw"
        << QStringList{
               "no hay pantalla donde abrir la ventana (X11: sin X; Wayland: responde, pero Qt no tiene su "
               "plataforma «wayland» (paquete qt6-wayland)).",
               "there is no display to open the window on (X11: no X; Wayland: it answers, but Qt lacks its "
               "platform \"wayland\" (package qt6-wayland))."};
    // Wayland's answer does not count here, so the plan names xcb just as if X11 alone had
    // answered.
    QTest::newRow("nothing named, both answer, Qt without its Wayland package: X11 is named")
        << "" << true << true << kNoWayland << true << "xcb"
        << "xw" << QStringList{};
    // Only the Spanish line is given; the test goes through as many lines as the row holds.
    QTest::newRow("nothing named, only X11 answers, Qt without its X11 platform")
        << "" << true << false << QStringList{"offscreen"} << false << ""
        << "xw" << QStringList{"X11: responde, pero Qt no tiene su plataforma «xcb» (paquete libqt6gui6)"};
}

void DisplayPlanTest::platformsQtLacks() {
    QFETCH(QStringList, lines);
    const DisplayPlan plan = PlanOfRow();
    if (QTest::currentTestFailed() || plan.canStart) return;
    const QStringList said = Q(plan.message).split('\n');
    // The Spanish line, then the English, each whole or in part.
    QVERIFY(lines.size() <= 2);
    // Each expected text is sought in the line of the same index, so the Spanish must come first.
    // The limit of two keeps said[i] within the lines PlanOfRow has counted.
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(said[i].contains(lines[i]), qPrintable(Q(plan.message) + "\nlacks: " + lines[i]));
    }
}

void DisplayPlanTest::namedPlatformIsReadAsQtReadsIt_data() {
    QTest::addColumn<QString>("variable");  // QT_QPA_PLATFORM, empty for unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("nothing") << "" << QStringList{} << "";
    QTest::newRow("the variable") << "wayland" << QStringList{} << "wayland";
    // The command line wins over the variable, and a later option over an earlier one. An option
    // with nothing after it changes nothing, so the variable's xcb stands in that row.
    QTest::newRow("the option over the variable") << "wayland" << QStringList{"-platform", "xcb"} << "xcb";
    QTest::newRow("with two dashes") << "" << QStringList{"--platform", "offscreen"} << "offscreen";
    QTest::newRow("the last option") << "" << QStringList{"-platform", "xcb", "-platform", "wayland"} << "wayland";
    QTest::newRow("an option without its value") << "xcb" << QStringList{"-platform"} << "xcb";
    // The argument after -platform is taken as its value whatever it looks like, so the second one
    // is the name and not another option.
    QTest::newRow("a value that looks like the option")
        << "" << QStringList{"-style", "Fusion", "-platform", "-platform"} << "-platform";
}

void DisplayPlanTest::namedPlatformIsReadAsQtReadsIt() {
    QFETCH(QString, variable);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
    // whether it was set is kept apart to put back the same state.
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    if (variable.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORM");
    } else {
        qputenv("QT_QPA_PLATFORM", variable.toUtf8());
    }
    // The program's name takes the first place, as in a real argv, so two arguments make a count
    // of three. The pointers below lead into these arrays, which must stay alive and unchanged
    // until NamedPlatform has returned.
    std::vector<QByteArray> storage{"program"};
    for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage) argv.push_back(argument.data());
    const std::string found = NamedPlatform(static_cast<int>(argv.size()), argv.data());
    // The environment is put back before the comparison, because a failing QCOMPARE returns at
    // once and would leave this row's value to whatever runs next.
    if (wasSet) {
        qputenv("QT_QPA_PLATFORM", saved);
    } else {
        qunsetenv("QT_QPA_PLATFORM");
    }

    QCOMPARE(Q(found), named);
}

// This main makes a QCoreApplication and no QGuiApplication, so Qt opens no platform of its own
// and the tests run on a machine without a display.
QTEST_GUILESS_MAIN(DisplayPlanTest)
#include "display_plan_test.moc"
