// SPDX-License-Identifier: MIT
// A message that quotes a field shows the text as it was typed: its box is
// plain text whatever the text holds, what cannot be seen is made visible,
// and nothing in the quote reorders the sentence.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "tests/window/qt/support/shown_form.h"
#include "window/captions.h"
#include "window/qt/failure_reporter.h"
#include "window/qt/qt_text.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

const QString kBefore = QStringLiteral("El campo «Escala» contiene ");
const QString kAfter = QStringLiteral(", que no es un número.");

// The sentence for a scale that is no number, quoting what the quote shows.
QString Sentence(const QString& shown) {
    return kBefore + QChar(0x2068) + QStringLiteral("«") + shown + QStringLiteral("»") + QChar(0x2069) + kAfter;
}

QString Message(const QString& typed) {
    return QString::fromStdString(FailureMessage(Failure(FailureKind::NotANumber, kScaleField, typed.toStdString())));
}

// An image that would make the box far larger than any sentence does, were
// the box to read its text as markup and load it.
constexpr int kImageSide = 700;
const QString kImageName = QStringLiteral("picture.png");

}  // namespace

class WindowFailureMessageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theBoxShowsTheSentenceAsPlainText_data();
    void theBoxShowsTheSentenceAsPlainText();
    void everyInvisibleCharacterIsShown();
    void nothingInTheQuoteReordersTheSentence_data();
    void nothingInTheQuoteReordersTheSentence();

private:
    QTemporaryDir images_;
    QString workingDirectory_;
};

void WindowFailureMessageTest::initTestCase() {
    // The image is named by a short path, relative to the working directory,
    // so that the whole tag fits into the quote.
    QVERIFY(images_.isValid());
    QImage image(kImageSide, kImageSide, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(images_.filePath(kImageName)));
    workingDirectory_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(images_.path()));
}

void WindowFailureMessageTest::cleanupTestCase() { QDir::setCurrent(workingDirectory_); }

void WindowFailureMessageTest::theBoxShowsTheSentenceAsPlainText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");  // what no key types is pasted
    QTest::addColumn<QString>("sentence");

    const auto markup = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << Sentence(text);
    };
    markup("bold", "<b>5</b>");
    markup("image", "<img src=" + kImageName + ">");
    markup("table", "<table><tr><td>5");
    markup("entity", "&lt;5");
    markup("ampersand entity", "&amp;");
    markup("line break", "5<br>5");
    markup("font", "<font size=7 color=red>5</font>");
    markup("script", "<script>alert(5)</script>");

    QTest::newRow("right-to-left override")
        << QString::fromUtf8("\u202E5") << true << Sentence(QString::fromUtf8("⟨U+202E⟩5"));
    QTest::newRow("no-break space") << QString::fromUtf8("\u00A05") << true << Sentence(QString::fromUtf8("⟨U+00A0⟩5"));
    QTest::newRow("zero-width space") << QString::fromUtf8("\u200B5") << true
                                      << Sentence(QString::fromUtf8("⟨U+200B⟩5"));
    QTest::newRow("em space") << QString::fromUtf8("\u20035") << true << Sentence(QString::fromUtf8("⟨U+2003⟩5"));
    QTest::newRow("only a no-break space")
        << QString::fromUtf8("\u00A0") << true << QStringLiteral("El campo «Escala» está vacío: escriba un número.");
}

void WindowFailureMessageTest::theBoxShowsTheSentenceAsPlainText() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, sentence);

    ShownForm shown;
    if (pasted) {
        shown.Paste(kScaleField, text);
    } else {
        shown.Type(kScaleField, text);
    }
    QCOMPARE(shown.Text(kScaleField)->text(), text);
    shown.ClickRun();
    QCOMPARE(shown.Reports().size(), 1);
    QCOMPARE(shown.Reports().first(), sentence);

    const std::unique_ptr<QMessageBox> box = FailureBox(shown.Form(), shown.Reports().first());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), sentence);

    // The same sentence, its characters taken as plain letters, in a box of
    // the same kind: markup read as markup would change the size.
    QMessageBox plain(QMessageBox::Warning, ToQString(kTitleCaption), QString(), QMessageBox::Ok, &shown.Form());
    plain.setTextFormat(Qt::PlainText);
    plain.setText(sentence);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(box->size(), plain.size());
    QVERIFY(box->width() < kImageSide);
}

// Qt's own character tables, against the core's: every character they call
// a control, a format character or a separator other than U+0020, and every
// bidirectional control, is shown in its visible form.
void WindowFailureMessageTest::everyInvisibleCharacterIsShown() {
    int checked = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const QChar::Category category = QChar::category(code);
        const QChar::Direction direction = QChar::direction(code);
        const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format ||
                               category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
                               (category == QChar::Separator_Space && code != U' ');
        const bool bidiControl = direction == QChar::DirLRE || direction == QChar::DirLRO ||
                                 direction == QChar::DirRLE || direction == QChar::DirRLO ||
                                 direction == QChar::DirPDF || direction == QChar::DirLRI ||
                                 direction == QChar::DirRLI || direction == QChar::DirFSI ||
                                 direction == QChar::DirPDI || direction == QChar::DirB || direction == QChar::DirS;
        if (!invisible && !bidiControl) continue;
        ++checked;
        // Not fromUcs4, which would take a U+FEFF in front for a byte order mark.
        const QString typed = QStringView(QChar::fromUcs4(code)).toString() + QLatin1Char('5');
        const QString form = QStringLiteral("⟨U+%1⟩5").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
        const QString message = Message(typed);
        QVERIFY2(message == Sentence(form), qPrintable(form + QStringLiteral(": ") + message));
    }
    QVERIFY2(checked > 200, qPrintable(QString::number(checked)));
}

void WindowFailureMessageTest::nothingInTheQuoteReordersTheSentence_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E5");
    QTest::newRow("right-to-left embedding left open") << QString::fromUtf8("\u202B\u05D0");
    QTest::newRow("right-to-left isolate left open") << QString::fromUtf8("\u2067\u05D0 5");
    QTest::newRow("a pop of the quote's isolate") << QString::fromUtf8("\u05D0\u2069 5");
    QTest::newRow("hebrew then a number") << QString::fromUtf8("\u05D0\u05D1 5");
    QTest::newRow("a number then hebrew") << QString::fromUtf8("5 \u05D0\u05D1");
    QTest::newRow("arabic with its digits") << QString::fromUtf8("\u0627\u0644 \u0661,\u0662");
    QTest::newRow("guillemets inside hebrew") << QString::fromUtf8("\u05D0»,\u05D1");
}

// Laid out as the box lays it out, every character of the sentence around
// the quote stands left of the next one, and the quote between them.
void WindowFailureMessageTest::nothingInTheQuoteReordersTheSentence() {
    QFETCH(QString, text);
    const QString message = Message(text);
    QVERIFY(message.startsWith(kBefore));
    QVERIFY(message.endsWith(kAfter));
    QTextLayout layout(message, QApplication::font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QCOMPARE(layout.lineCount(), 1);

    const qsizetype quoteBegins = kBefore.size();
    const qsizetype quoteEnds = message.size() - kAfter.size();
    const auto left = [&](qsizetype at) { return line.cursorToX(static_cast<int>(at)); };
    for (qsizetype at = 1; at <= quoteBegins; ++at) QVERIFY2(left(at - 1) < left(at), qPrintable(message));
    for (qsizetype at = quoteEnds + 1; at < message.size(); ++at) {
        QVERIFY2(left(at - 1) < left(at), qPrintable(message));
    }
    for (qsizetype at = quoteBegins; at <= quoteEnds; ++at) {
        QVERIFY2(left(at) >= left(quoteBegins) && left(at) <= left(quoteEnds), qPrintable(message));
    }
}

QTEST_MAIN(WindowFailureMessageTest)
#include "window_failure_message_test.moc"
