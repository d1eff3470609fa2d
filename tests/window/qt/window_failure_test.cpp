// SPDX-License-Identifier: MIT
// A failure inside a handler is reported once, and the window goes on.
#include <QApplication>
#include <QTest>

#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// Marks a row whose failure belongs to no single field. It works only as long as no FieldId has
// the value 0.
constexpr int kNoField = 0;
const QPoint kPressed(400, 150);

// One text for one field. The test gives it to the form as typing and to the reference through its
// sheet, so both start from the same input.
struct Edit {
    FieldId field;
    QString text;
};
using Edits = QList<Edit>;

}  // namespace

// Lets a test row carry the whole list of edits. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Edits)

class WindowFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failureIsReportedAndTheWindowGoesOn_data();
    void failureIsReportedAndTheWindowGoesOn();
};

void WindowFailureTest::failureIsReportedAndTheWindowGoesOn_data() {
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("failedField");
    QTest::addColumn<QStringList>("said");  // what the message must contain

    QTest::newRow("a scale that is no number, on Listo!")
        << Edits{{FieldId::Text9, "diez"}} << Action::Run << int(FieldId::Text9) << QStringList{"Escala", "«diez»"};
    QTest::newRow("a zero scale, on Borrar Todo")
        << Edits{{FieldId::Text9, "0"}} << Action::Clear << int(FieldId::Text9) << QStringList{"escala", "«0»"};
    QTest::newRow("a coefficient that is no number, on a press")
        << Edits{{FieldId::Text20, "1,2,3"}} << Action::Press << int(FieldId::Text20)
        << QStringList{"X^3", "X Punto", "«1,2,3»"};
    // The text is a well-formed number, but beyond the largest double, about 1.8e308.
    QTest::newRow("a constant term out of range, on Listo!")
        << Edits{{FieldId::Text16, "1e999"}} << Action::Run << int(FieldId::Text16)
        << QStringList{"constante", "Y Punto", "«1e999»"};
    QTest::newRow("an empty centre, on a press")
        << Edits{{FieldId::Text7, ""}} << Action::Press << int(FieldId::Text7) << QStringList{"Y del Centro"};
    // Each number fits into a double by itself, unlike 1e999 above, so the failure is met only in
    // the computation and there is no field to point at.
    QTest::newRow("an overflow, on Listo!") << Edits{{FieldId::Text17, "1e300"}, {FieldId::Text5, "1e10"}}
                                            << Action::Run << kNoField << QStringList{"desbordaron"};
}

void WindowFailureTest::failureIsReportedAndTheWindowGoesOn() {
    QFETCH(Edits, edits);
    QFETCH(Action, action);
    QFETCH(int, failedField);
    QFETCH(QStringList, said);

    ShownForm shown;
    ReferencePlot expected(LargeLayout());
    expected.Load();
    for (const Edit& edit : edits) {
        // Typed after both sides have drawn their start-up picture, which therefore still shows
        // the default values.
        shown.Type(edit.field, edit.text);
        expected.Sheet().SetText(edit.field, edit.text.toStdString());
    }
    // Taken before the action, so that the comparison further down proves the failure left the
    // user's texts alone.
    const QStringList typed = shown.FieldTexts();

    Act(shown, expected, action, kPressed);

    QCOMPARE(shown.Reports().size(), 1);
    for (const QString& words : said) {
        // Case is ignored because a field's name may open with a capital in one message and not in
        // another, as "Escala" and "escala" do in the rows.
        QVERIFY2(shown.Reports().first().contains(words, Qt::CaseInsensitive),
                 qPrintable(shown.Reports().first() + " does not say " + words));
    }
    // A run that fails must not leave the busy caption on the button.
    QCOMPARE(shown.Command1()->text(), QString::fromUtf8(kRunCaption.data()));
    QCOMPARE(shown.FieldTexts(), typed);
    // What was drawn up to the failure stays on the plot.
    QCOMPARE(DifferingPixels(shown.ShownPlot(), expected.Image()), 0);
    if (failedField != kNoField) {
        QLineEdit* field = shown.Text(static_cast<FieldId>(failedField));
        QCOMPARE(QApplication::focusWidget(), field);
        // The whole text is selected, so that typing replaces it. For the empty centre both sides
        // are empty, and the focus check above does the work.
        QCOMPARE(field->selectedText(), field->text());
    }

    // Put right, the same action works.
    for (const Edit& edit : edits) {
        // A string_view need not end in a null character, so its size is handed on with the
        // pointer.
        const std::string_view defaultText = InfoOf(edit.field).defaultText;
        shown.Type(edit.field, QString::fromUtf8(defaultText.data(), qsizetype(defaultText.size())));
        expected.Sheet().SetText(edit.field, std::string(defaultText));
    }
    Act(shown, expected, action, kPressed);
    // The reports are not reset between the two actions, so a second failure would make this 2.
    QCOMPARE(shown.Reports().size(), 1);
    QCOMPARE(DifferingPixels(shown.ShownPlot(), expected.Image()), 0);
}

QTEST_MAIN(WindowFailureTest)
#include "window_failure_test.moc"
