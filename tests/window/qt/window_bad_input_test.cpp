// SPDX-License-Identifier: MIT
// Every field, every kind of bad text, every action that reads the field:
// one message naming the field, the program goes on with "Listo!", the
// texts stay as typed and the plot keeps what was drawn up to the failure.
// Texts that are numbers are read as numbers, and extreme values either
// draw or fail with a message, never anything else.
#include <QApplication>
#include <QTest>

#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "tests/support/bad_texts.h"
#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

const QPoint kPressed(350, 180);

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Start-up and "Borrar Todo" read the scale and the centre; "Listo!" and a
// press read every field.
bool Reads(Action action, FieldId field) {
    return action != Action::Clear || field == kScaleField || field == kCentreXField || field == kCentreYField;
}

void Act(const ShownForm& shown, ReferencePlot& expected, Action action) {
    cordalia::testing::Act(shown, expected, action, kPressed);
}

// The text as a message quotes it: a line break, like every control
// character, by its code point.
QString AsQuoted(const QString& text) {
    QString quoted;
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            quoted += QStringLiteral("⟨U+%1⟩").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            quoted += c;
    }
    return quoted;
}

// The words by which the message must name the field.
QStringList NamesOf(FieldId id) {
    const FieldInfo& info = InfoOf(id);
    if (!info.isCoefficient) return {"«" + Q(info.caption) + "»"};
    if (info.caption.empty()) return {"constante", Q(info.equation)};
    return {"coeficiente de " + Q(info.caption), Q(info.equation)};
}

// A window after a run with the default sheet, so that a failing action has
// a picture to keep, and the core's picture of the same actions beside it.
struct Scene {
    ShownForm shown;
    ReferencePlot expected{LargeLayout()};

    Scene() {
        expected.Load();
        Act(shown, expected, Action::Run);
    }
    void Set(FieldId id, const QString& text) {
        shown.Text(id)->setText(text);
        expected.Sheet().SetText(id, text.toStdString());
    }
};

}  // namespace

class WindowBadInputTest : public QObject {
    Q_OBJECT

private slots:
    void badTextIsReportedAndNothingIsLost_data();
    void badTextIsReportedAndNothingIsLost();
    void numbersInOtherFormsAreRead_data();
    void numbersInOtherFormsAreRead();
    void extremeValuesDrawOrFailCleanly_data();
    void extremeValuesDrawOrFailCleanly();
    void aPressBeyondTheSinglesIsReported();
    void aPastedTextIsKeptAsPasted_data();
    void aPastedTextIsKeptAsPasted();
    void aTextOfAnyLengthIsKeptWhole_data();
    void aTextOfAnyLengthIsKeptWhole();
};

void WindowBadInputTest::badTextIsReportedAndNothingIsLost_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Action>("action");
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldId field = FieldAt(i);
        std::vector<BadText> texts = BadTexts();
        if (field == kScaleField) texts.insert(texts.end(), {{"zero", "0"}, {"beyond single", "1e39"}});
        for (const BadText& bad : texts) {
            for (const Action action : {Action::Clear, Action::Run, Action::Press}) {
                if (!Reads(action, field)) continue;
                QTest::addRow("%s %s %s", InfoOf(field).name.data(), bad.name, NameOf(action))
                    << static_cast<int>(field) << Q(bad.text) << action;
            }
        }
    }
}

void WindowBadInputTest::badTextIsReportedAndNothingIsLost() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(Action, action);
    const FieldId id = static_cast<FieldId>(field);

    Scene scene;
    scene.Set(id, text);
    const QStringList typed = scene.shown.FieldTexts();
    Act(scene.shown, scene.expected, action);

    QCOMPARE(scene.shown.Reports().size(), 1);
    const QString& message = scene.shown.Reports().first();
    for (const QString& name : NamesOf(id)) {
        QVERIFY2(message.contains(name, Qt::CaseInsensitive), qPrintable(message + " does not name " + name));
    }
    if (!text.trimmed().isEmpty()) {
        QVERIFY2(message.contains("«" + AsQuoted(text).left(20)), qPrintable(message + " does not quote the text"));
    }
    QCOMPARE(scene.shown.Command1()->text(), Q(kRunCaption));
    QCOMPARE(scene.shown.FieldTexts(), typed);
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
    QCOMPARE(QApplication::focusWidget(), scene.shown.Text(id));

    // The program goes on: put right, the same action works.
    scene.Set(id, Q(InfoOf(id).defaultText));
    Act(scene.shown, scene.expected, action);
    QCOMPARE(scene.shown.Reports().size(), 1);
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
}

void WindowBadInputTest::numbersInOtherFormsAreRead_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    for (const FieldId field : {kScaleField, kCentreXField, kStepLimitField, kStepField, FieldId::Text20}) {
        for (const char* text : {" 5 ", "+5", "5e-1", "0.5", "0,5"}) {
            QTest::addRow("%s «%s»", InfoOf(field).name.data(), text) << static_cast<int>(field) << QString(text);
        }
    }
}

void WindowBadInputTest::numbersInOtherFormsAreRead() {
    QFETCH(int, field);
    QFETCH(QString, text);
    Scene scene;
    scene.Set(static_cast<FieldId>(field), text);
    Act(scene.shown, scene.expected, Action::Run);
    QVERIFY2(scene.shown.Reports().isEmpty(), qPrintable(scene.shown.Reports().join("; ")));
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
}

void WindowBadInputTest::extremeValuesDrawOrFailCleanly_data() {
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("texts");
    // What the message must say, after "Listo!" and after a press in the
    // middle of the previous picture; empty: it draws without a message.
    QTest::addColumn<QString>("saidOnRun");
    QTest::addColumn<QString>("saidOnPress");
    // The first step leaves the escape region: a normal end.
    QTest::newRow("huge cubic coefficients")
        << QList<int>{int(FieldId::Text20), int(FieldId::Text19)} << QStringList{"1e300", "1e300"} << ""
        << "";
    QTest::newRow("cubic coefficients that overflow")
        << QList<int>{int(FieldId::Text20), int(FieldId::Text19)} << QStringList{"1e308", "1e308"} << "desbordaron"
        << "desbordaron";
    QTest::newRow("huge constant terms") << QList<int>{int(FieldId::Text17), int(FieldId::Text16)}
                                         << QStringList{"1e300", "-1e300"} << ""
                                         << "";
    QTest::newRow("huge step") << QList<int>{int(kStepField)} << QStringList{"1e300"} << ""
                               << "";
    QTest::newRow("centre beyond the canvas")
        << QList<int>{int(kCentreXField)} << QStringList{"1e300"} << "«X del Centro»"
        << "«X del Centro»";
    QTest::newRow("centre near the canvas's limit") << QList<int>{int(kCentreYField)} << QStringList{"1e38"} << ""
                                                    << "";
    QTest::newRow("scale near the single limit") << QList<int>{int(kScaleField)} << QStringList{"3e38"} << ""
                                                 << "";
    // Each a single, but the square reaches beyond the singles on one side;
    // a negative scale turns it around.
    const QList<int> centreXAndScale{int(kCentreXField), int(kScaleField)};
    const QList<int> centreYAndScale{int(kCentreYField), int(kScaleField)};
    QTest::newRow("square beyond the singles on the right")
        << centreXAndScale << QStringList{"3e38", "1e38"} << "«X del Centro»"
        << "«X del Centro»";
    QTest::newRow("square beyond the singles at the bottom")
        << centreYAndScale << QStringList{"-3e38", "1e38"} << "«Y del Centro»"
        << "«Y del Centro»";
    QTest::newRow("turned square beyond the singles on the left")
        << centreXAndScale << QStringList{"-3e38", "-1e38"} << "«X del Centro»"
        << "«X del Centro»";
    QTest::newRow("turned square beyond the singles at the top")
        << centreYAndScale << QStringList{"3e38", "-1e38"} << "«Y del Centro»"
        << "«Y del Centro»";
    // The grid's seeds lie far out, where x³ times the step overflows; the
    // press is read in the previous, default mapping, near the origin.
    QTest::newRow("huge step with a huge scale")
        << QList<int>{int(kStepField), int(kScaleField)} << QStringList{"1e300", "3e38"} << "desbordaron"
        << "";
}

void WindowBadInputTest::extremeValuesDrawOrFailCleanly() {
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, saidOnRun);
    QFETCH(QString, saidOnPress);
    for (const Action action : {Action::Run, Action::Press}) {
        const QString& said = action == Action::Run ? saidOnRun : saidOnPress;
        Scene scene;
        for (qsizetype i = 0; i < fields.size(); ++i) scene.Set(static_cast<FieldId>(fields[i]), texts[i]);
        Act(scene.shown, scene.expected, action);
        if (said.isEmpty()) {
            QVERIFY2(scene.shown.Reports().isEmpty(), qPrintable(scene.shown.Reports().join("; ")));
        } else {
            QCOMPARE(scene.shown.Reports().size(), 1);
            QVERIFY2(scene.shown.Reports().first().contains(said), qPrintable(scene.shown.Reports().first()));
        }
        QCOMPARE(scene.shown.Command1()->text(), Q(kRunCaption));
        QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
    }
}

// A scale and a centre that are singles each, but whose square reaches
// beyond them: "Listo!" fails at the axes and leaves that mapping, in which
// the right part of the plot has no single coordinate. A press there is
// reported like any other failure.
void WindowBadInputTest::aPressBeyondTheSinglesIsReported() {
    Scene scene;
    scene.Set(kScaleField, "3e38");
    scene.Set(kCentreXField, "3e38");
    Act(scene.shown, scene.expected, Action::Run);
    QCOMPARE(scene.shown.Reports().size(), 1);
    scene.shown.PressPlot(scene.shown.Picture1()->width() - 1, 10);
    QCOMPARE(scene.shown.Reports().size(), 2);
    QVERIFY2(scene.shown.Reports().last().contains("demasiado lejos"), qPrintable(scene.shown.Reports().last()));
    QCOMPARE(scene.shown.Command1()->text(), Q(kRunCaption));
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scene.expected.Image()), 0);
}

void WindowBadInputTest::aPastedTextIsKeptAsPasted_data() {
    QTest::addColumn<QString>("text");
    for (const BadText& bad : BadTexts()) QTest::addRow("%s", bad.name) << Q(bad.text);
}

// Pasted over the scale's text, each reaches Form1 as it was pasted, line
// breaks and all, and is reported as what it is, as the Win32 fields keep
// it (tests/window/win32/field_menu_test.cpp).
void WindowBadInputTest::aPastedTextIsKeptAsPasted() {
    QFETCH(QString, text);
    Scene scene;
    scene.shown.Paste(kScaleField, text);
    QCOMPARE(scene.shown.Text(kScaleField)->text(), text);
    Act(scene.shown, scene.expected, Action::Run);
    QCOMPARE(scene.shown.Reports().size(), 1);
    QVERIFY2(scene.shown.Reports().first().contains("«" + Q(InfoOf(kScaleField).caption) + "»"),
             qPrintable(scene.shown.Reports().first()));
}

void WindowBadInputTest::aTextOfAnyLengthIsKeptWhole_data() {
    QTest::addColumn<bool>("pasted");
    QTest::newRow("set") << false;
    QTest::newRow("pasted") << true;
}

// The number 1 written with 100,000 digits: the field keeps all of it and
// the scale is read as 1, as if "1" had been typed.
void WindowBadInputTest::aTextOfAnyLengthIsKeptWhole() {
    QFETCH(bool, pasted);
    constexpr int kDigits = 100'000;
    const QString one =
        QLatin1Char('1') + QString(kDigits - 1, QLatin1Char('0')) + QStringLiteral("e-%1").arg(kDigits - 1);
    Scene scene;
    if (pasted) {
        scene.shown.Paste(kScaleField, one);
    } else {
        scene.shown.Text(kScaleField)->setText(one);
    }
    QCOMPARE(scene.shown.Text(kScaleField)->text().size(), one.size());
    QCOMPARE(scene.shown.Text(kScaleField)->text(), one);

    Act(scene.shown, scene.expected, Action::Run);
    QVERIFY2(scene.shown.Reports().isEmpty(), qPrintable(scene.shown.Reports().join("; ").left(200)));
    ReferencePlot scaleOne(LargeLayout());
    scaleOne.Sheet().SetText(kScaleField, "1");
    scaleOne.Run();
    QCOMPARE(DifferingPixels(scene.shown.ShownPlot(), scaleOne.Image()), 0);
    QCOMPARE(scene.shown.Text(kScaleField)->text(), one);
}

QTEST_MAIN(WindowBadInputTest)
#include "window_bad_input_test.moc"
