// SPDX-License-Identifier: MIT
// What the window reads and how: captions, fonts, colours, default texts.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "dynamics/parameter_fields.h"
#include "dynamics/trajectory_tracer.h"
#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// The text rectangle of a caption wrapped at blanks inside the box, as a
// label lays it out.
QRect WrappedBounds(const QLabel& label) {
    // Laid out from the origin, so the result's width and height compare directly with the label's
    // own. The box limits where lines break, not the size of the result: too many lines make it
    // taller than the label, and a single word with no blank can make it wider.
    return QFontMetrics(label.font())
        .boundingRect(QRect(QPoint(0, 0), label.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
}

}  // namespace

// Qt Test runs the private slots in order and calls a slot ending in _data first to fill the rows
// for the test of the same name, so the two names must change together. Each test builds its own
// ShownForm, so no window state passes from one to the next.
class WindowCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void captionsThatDifferBetweenBuilds_data();
    void captionsThatDifferBetweenBuilds();
    void everyCaptionFitsItsBox_data();
    void everyCaptionFitsItsBox();
    void captionsAreRedAndTheRestKeepsTheToolkitColours();
    void fieldsStartWithTheirDefaultsAndSayWhatTheyHold_data();
    void fieldsStartWithTheirDefaultsAndSayWhatTheyHold();
    void noCaptionCarriesAnAccessKey();
};

void WindowCaptionsTest::captionsThatDifferBetweenBuilds_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("squareTermOfX");  // Label1(6)
    QTest::addColumn<int>("rowHeadPixels");      // Label1(0), Label1(2)
    // 12 × 96 / 72 = 16 pixels. The caption has two blanks before the plus in this build and one
    // in the other.
    QTest::newRow("1024") << "1024"
                          << "X^2  +" << 16;  // 12 pt at 96 dpi
    // 9.75 × 96 / 72 = 13 pixels.
    QTest::newRow("800") << "800"
                         << "X^2 +" << 13;  // 9.75 pt at 96 dpi
}

void WindowCaptionsTest::captionsThatDifferBetweenBuilds() {
    QFETCH(QString, build);
    QFETCH(QString, squareTermOfX);
    QFETCH(int, rowHeadPixels);
    ShownForm shown(LayoutNamed(build));

    QCOMPARE(shown.Label1(6)->text(), squareTermOfX);
    // Label1(7) reads the same in both builds, so the extra blank belongs to Label1(6) alone.
    QCOMPARE(shown.Label1(7)->text(), QStringLiteral("X^2 +"));
    for (const int rowHead : {0, 2}) {
        // QFontInfo gives the size of the font really in use, where QFont would only repeat what
        // was asked for.
        QCOMPARE(QFontInfo(shown.Label1(rowHead)->font()).pixelSize(), rowHeadPixels);
        QVERIFY(shown.Label1(rowHead)->font().bold());
    }
    // Every other caption of the array keeps its 12 points in both builds.
    QCOMPARE(QFontInfo(shown.Label1(15)->font()).pixelSize(), 16);
    QCOMPARE(QFontInfo(shown.Label1(6)->font()).pixelSize(), 16);
}

void WindowCaptionsTest::everyCaptionFitsItsBox_data() { AddBuildRows(); }

void WindowCaptionsTest::everyCaptionFitsItsBox() {
    QFETCH(QString, build);
    ShownForm shown(LayoutNamed(build));

    // The search is recursive and takes no names, so a label added to the window later is measured
    // too.
    for (const QLabel* label : shown.Form().findChildren<QLabel*>()) {
        const QRect bounds = WrappedBounds(*label);
        QVERIFY2(bounds.width() <= label->width() && bounds.height() <= label->height(),
                 qPrintable(label->objectName() + " cuts \"" + label->text() + "\""));
    }
    // The longest caption breaks at its blank onto a second line; a short
    // one stays on one.
    const int lineHeight = QFontMetrics(shown.Label1(10)->font()).height();
    // Shows that the measurement really wraps: without wrapping, Label1(10) would come out one
    // line high. Twice the line height separates the two cases.
    QVERIFY(WrappedBounds(*shown.Label1(10)).height() >= 2 * lineHeight);
    QVERIFY(WrappedBounds(*shown.Label1(13)).height() < 2 * lineHeight);

    for (QPushButton* button : {shown.Command1(), shown.Command2()}) {
        // The margin counts once on each side: a button 100 pixels wide with a margin of 6 leaves
        // 88 for its caption.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        QStringList captions{button->text()};
        // Command1 must also have room for the busy caption, which is not on show here. No length
        // goes with data(), so that text has to end in a zero byte.
        if (button == shown.Command1()) captions << QString::fromUtf8(kBusyCaption.data());
        for (const QString& caption : captions) {
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) <= button->width() - 2 * margin,
                     qPrintable(button->objectName() + " cuts \"" + caption + "\""));
        }
    }
}

void WindowCaptionsTest::captionsAreRedAndTheRestKeepsTheToolkitColours() {
    ShownForm shown;
    const QColor red(255, 0, 0);
    QCOMPARE(shown.Label1(15)->palette().color(QPalette::WindowText), red);
    // Title and credit line are found by object name, so the window must keep the names Label3 and
    // Label2.
    const auto* title = shown.Form().findChild<QLabel*>(QStringLiteral("Label3"));
    QCOMPARE(title->text(), QStringLiteral("Cordalia de Fase"));
    QCOMPARE(title->palette().color(QPalette::WindowText), red);
    QCOMPARE(QFontInfo(title->font()).pixelSize(), 24);  // 18 pt
    const auto* credit = shown.Form().findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(!credit->text().isEmpty());
    QVERIFY(credit->palette().color(QPalette::WindowText) != red);
    QVERIFY(!credit->font().bold());
    QCOMPARE(QFontInfo(shown.Command1()->font()).pixelSize(), 24);
    QVERIFY(shown.Command1()->font().bold());
    QVERIFY(!shown.Command2()->font().bold());
    QVERIFY(!shown.Text(FieldId::Text1)->font().bold());

    // Labels are transparent: the grey shows through a caption's box.
    QVERIFY(!shown.Label1(15)->autoFillBackground());
    const QImage window = shown.Form().grab().toImage();
    const QRect box = shown.Label1(15)->geometry();
    // QRect::right() and bottom() already name the last column and row, so this is one pixel
    // further in, where no stroke of the caption is expected. Window coordinates index the grabbed
    // image directly only at a device pixel ratio of 1.
    QCOMPARE(window.pixelColor(box.right() - 1, box.bottom() - 1), QColor(224, 224, 224));
}

void WindowCaptionsTest::fieldsStartWithTheirDefaultsAndSayWhatTheyHold_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("scale") << int(FieldId::Text9) << "10"
                           << "Escala";
    // Compared as text, so the decimal comma counts: "0.0005" would fail.
    QTest::newRow("step") << int(FieldId::Text5) << "0,0005"
                          << "Paso de Integracion";
    QTest::newRow("a coefficient") << int(FieldId::Text20) << "1"
                                   << "Coeficiente de X^3 en X Punto";
    QTest::newRow("a constant term") << int(FieldId::Text16) << "0"
                                     << "Término constante de Y Punto";
}

void WindowCaptionsTest::fieldsStartWithTheirDefaultsAndSayWhatTheyHold() {
    QFETCH(int, field);
    QFETCH(QString, defaultText);
    QFETCH(QString, accessibleName);
    ShownForm shown;
    const QLineEdit* edit = shown.Text(static_cast<FieldId>(field));
    // Returns from the test on a null pointer, before the lines below use it.
    QVERIFY(edit);
    QCOMPARE(edit->text(), defaultText);
    QCOMPARE(edit->accessibleName(), accessibleName);

    // And no two fields answer to the same name.
    QSet<QString> names;
    // The set drops repeats: two fields sharing a name would leave it one short of kFieldCount.
    for (std::size_t i = 0; i < kFieldCount; ++i) names.insert(shown.Text(FieldAt(i))->accessibleName());
    QCOMPARE(names.size(), qsizetype(kFieldCount));
}

void WindowCaptionsTest::noCaptionCarriesAnAccessKey() {
    ShownForm shown;
    for (const QPushButton* button : shown.Form().findChildren<QPushButton*>()) {
        // In a button's text '&' marks the next letter as its access key. A doubled '&&', which
        // shows a plain ampersand, is refused here as well.
        QVERIFY(!button->text().contains('&'));
        // In a dialog, Enter presses a default or auto-default button; with both off, Enter typed
        // in a field starts nothing.
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    for (const QLabel* label : shown.Form().findChildren<QLabel*>()) {
        // Plain text keeps Qt from guessing that a caption is rich text. A label's '&' acts as an
        // access key only when the label has a buddy, hence the check below.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->buddy() == nullptr);
    }
}

QTEST_MAIN(WindowCaptionsTest)
#include "window_captions_test.moc"
