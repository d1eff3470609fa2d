// SPDX-License-Identifier: MIT
// Before Qt opens its platform: which display the program goes to, which
// servers it asks, and what it says when there is none.
#include <QTest>

#include <memory>
#include <string>

#include "window/qt/display_check.h"

using namespace cordalia;

namespace {

// Drives PlanDisplay and NamedPlatform from data tables with no display server running: the probes
// are lambdas whose answers the row fixes and which count their own calls. In plan() the row's
// name and answers go in, and the returned plan is checked together with the counters, so a server
// asked needlessly fails the row. The second test feeds a row's variable and arguments through the
// process environment and an argv of its own. QTest pairs a test slot with the slot of the same
// name ending in _data, and the main creates no GUI application, so the tests open no Qt platform
// themselves.
struct Asked {
    int x11 = 0;
    int wayland = 0;
};

// Stand-ins for the servers; one that answers hands over a connection.
DisplayProbes Probes(bool x11Answers, bool waylandAnswers, Asked& asked) {
    // An answering server yields a non-null connection and empty texts, a silent one both texts
    // and no connection. The int is only a token that lets plan() count connections and test them
    // for null.
    const auto reach = [](bool answers, const char* spanish, const char* english) {
        return answers ? DisplayReach{true, {}, {}, std::make_shared<int>(0)}
                       : DisplayReach{false, spanish, english, nullptr};
    };
    // The answers are copied into the lambdas, which outlive this call, but asked is held by
    // reference: the caller's counters must live as long as the probes.
    return {[=, &asked] {
                ++asked.x11;
                return reach(x11Answers, "sin X", "no X");
            },
            [=, &asked] {
                ++asked.wayland;
                return reach(waylandAnswers, "sin Wayland", "no Wayland");
            }};
}

// Reads the bytes as UTF-8, which the quotes in «xcb» need in order to match the row's text.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class DisplayPlanTest : public QObject {
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void namedPlatformIsReadAsQtReadsIt_data();
    void namedPlatformIsReadAsQtReadsIt();
};

void DisplayPlanTest::plan_data() {
    // Names and types here must match the QFETCH calls in plan(), and a row streams its values in
    // this column order.
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("x11Answers");
    QTest::addColumn<bool>("waylandAnswers");
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<QString>("platform");  // what the program names to Qt
    QTest::addColumn<QString>("asked");     // which servers were asked: "x", "w", "xw"
    QTest::addColumn<QStringList>("said");  // in the Spanish line, then the English

    // An empty platform beside canStart true means that the program names none to Qt. It names one
    // only when nothing was named and a single server answers, as in the next two rows.
    QTest::newRow("nothing named, both answer: Qt's own choice") << "" << true << true << true << ""
                                                                 << "xw" << QStringList{};
    QTest::newRow("nothing named, only X11 answers") << "" << true << false << true << "xcb"
                                                     << "xw" << QStringList{};
    QTest::newRow("nothing named, only Wayland answers") << "" << false << true << true << "wayland"
                                                         << "xw" << QStringList{};
    QTest::newRow("nothing named, neither answers")
        << "" << false << false << false << ""
        << "xw" << QStringList{"no hay pantalla", "X11: sin X", "Wayland: sin Wayland",
                               "no display",      "X11: no X",  "Wayland: no Wayland"};
    // Wayland would answer here, yet the plan fails: a named platform limits which servers count.
    QTest::newRow("X11 named and silent: Wayland is not asked")
        << "xcb" << false << true << false << ""
        << "x" << QStringList{"plataforma «xcb»", "X11: sin X", "platform \"xcb\"", "X11: no X"};
    // The name is matched without regard to case, but the message quotes it as it was typed.
    QTest::newRow("X11 named in capitals") << "XCB" << false << true << false << ""
                                           << "x" << QStringList{"«XCB»"};
    QTest::newRow("Wayland named with options, answers") << "wayland-egl:nodecorations" << false << true << true << ""
                                                         << "w" << QStringList{};
    // A list is a chain of alternatives, so one answering server is enough to start.
    QTest::newRow("Wayland then X11 named, only X11 answers") << "wayland;xcb" << true << false << true << ""
                                                              << "xw" << QStringList{};
    // The reasons share one line, X11 first, although the list names Wayland first.
    QTest::newRow("Wayland then X11 named, neither answers")
        << "wayland;xcb" << false << false << false << ""
        << "xw" << QStringList{"X11: sin X; Wayland: sin Wayland", "X11: no X; Wayland: no Wayland"};
    QTest::newRow("offscreen named: no display server asked") << "offscreen" << false << false << true << ""
                                                              << "" << QStringList{};
    // Offscreen needs no server, so the plan starts although X11 was asked and stayed silent.
    QTest::newRow("X11 named, silent, offscreen after it: Qt falls back")
        << "xcb;offscreen" << false << false << true << ""
        << "x" << QStringList{};
    // Empty entries are dropped, so this gives the same plan as the row with no name where only
    // X11 answers.
    QTest::newRow("only separators named: as if nothing was") << ";;" << true << false << true << "xcb"
                                                              << "xw" << QStringList{};
}

void DisplayPlanTest::plan() {
    QFETCH(QString, named);
    QFETCH(bool, x11Answers);
    QFETCH(bool, waylandAnswers);
    QFETCH(bool, canStart);
    QFETCH(QString, platform);
    QFETCH(QString, asked);
    QFETCH(QStringList, said);

    Asked counts;
    const DisplayPlan plan =
        PlanDisplay("cordalia-1024", named.toStdString(), Probes(x11Answers, waylandAnswers, counts));

    QCOMPARE(plan.canStart, canStart);
    QCOMPARE(Q(plan.platform), platform);
    // Compared with exactly 1 or 0, so asking a server twice fails as well.
    QCOMPARE(counts.x11, asked.contains('x') ? 1 : 0);
    QCOMPARE(counts.wayland, asked.contains('w') ? 1 : 0);
    if (canStart) {
        QVERIFY(plan.message.empty());
        // Every connection that a server gave is held until Qt has its own.
        const int answered = (counts.x11 == 1 && x11Answers ? 1 : 0) + (counts.wayland == 1 && waylandAnswers ? 1 : 0);
        // For "wayland;xcb" with only X11 answering both counters are 1, but answered is 0 + 1 =
        // 1; with both answering it is 2.
        QCOMPARE(int(plan.probeConnections.size()), answered);
        for (const std::shared_ptr<void>& connection : plan.probeConnections) QVERIFY(connection);
        return;
    }
    QVERIFY(plan.probeConnections.empty());
    // Two parts also means that the message does not end in a newline, which would add an empty
    // third.
    const QStringList lines = Q(plan.message).split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("cordalia-1024: no hay pantalla donde abrir la ventana"));
    QVERIFY(lines[1].startsWith("cordalia-1024: there is no display to open the window on"));
    // The search covers the whole message, so a fragment is held to be present but not to stand in
    // a particular line.
    for (const QString& words : said) {
        QVERIFY2(Q(plan.message).contains(words), qPrintable(Q(plan.message) + "\nlacks: " + words));
    }
}

void DisplayPlanTest::namedPlatformIsReadAsQtReadsIt_data() {
    QTest::addColumn<QString>("variable");  // QT_QPA_PLATFORM, empty for unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("nothing") << "" << QStringList{} << "";
    QTest::newRow("the variable") << "wayland" << QStringList{} << "wayland";
    // The command line wins over the environment, and below, the last of several options wins over
    // the earlier ones.
    QTest::newRow("the option over the variable") << "wayland" << QStringList{"-platform", "xcb"} << "xcb";
    QTest::newRow("with two dashes") << "" << QStringList{"--platform", "offscreen"} << "offscreen";
    QTest::newRow("the last option") << "" << QStringList{"-platform", "xcb", "-platform", "wayland"} << "wayland";
    // With nothing after it the option is ignored, and the variable still counts.
    QTest::newRow("an option without its value") << "xcb" << QStringList{"-platform"} << "xcb";
    // The word after the option is its value whatever it looks like, so the second "-platform" is
    // not read as an option lacking a value.
    QTest::newRow("a value that looks like the option")
        << "" << QStringList{"-style", "Fusion", "-platform", "-platform"} << "-platform";
}

void DisplayPlanTest::namedPlatformIsReadAsQtReadsIt() {
    QFETCH(QString, variable);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    // Both are kept because qgetenv gives an empty array for an unset variable and for an empty
    // one alike.
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    if (variable.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORM");
    } else {
        qputenv("QT_QPA_PLATFORM", variable.toUtf8());
    }
    // storage owns the characters that argv points to, so it must outlive the call. Its first
    // entry takes the place of the program's name, and the count passed on is the only end mark of
    // argv.
    std::vector<QByteArray> storage{"program"};
    for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage) argv.push_back(argument.data());
    const std::string found = NamedPlatform(static_cast<int>(argv.size()), argv.data());
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
    // this row's value to the rows after it.
    if (wasSet) {
        qputenv("QT_QPA_PLATFORM", saved);
    } else {
        qunsetenv("QT_QPA_PLATFORM");
    }

    QCOMPARE(Q(found), named);
}

QTEST_GUILESS_MAIN(DisplayPlanTest)
#include "display_plan_test.moc"
