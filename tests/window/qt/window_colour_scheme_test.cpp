// SPDX-License-Identifier: MIT
// The window reads well under the default and a dark colour scheme: every
// text against what lies behind it, captions red, the plot white and black.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/window/qt/support/actions.h"
#include "tests/window/qt/support/colour_schemes.h"
#include "tests/window/qt/support/shown_form.h"
#include "window/qt/qt_colours.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

const QColor kRed(255, 0, 0);
const QColor kDesignedGrey(224, 224, 224);
// The dark background is one fixed colour, not the scheme's own: schemes with windows of 53 and of
// 10 must both lead to it in the last test.
const QColor kDarkGrey(31, 31, 31);

// A window without the focus paints with the Inactive group, so its colours have to read as well
// as the Active ones.
constexpr QPalette::ColorGroup kShownGroups[] = {QPalette::Active, QPalette::Inactive};

QString Describe(const QWidget* widget, const QColor& text, const QColor& behind, double ratio) {
    // The first arg() fills %1 to %3 in one pass, and the second puts the ratio into %4 with two
    // decimals, as in "Label3: #ff0000 on #e0e0e0 is 3.03 : 1".
    return QStringLiteral("%1: %2 on %3 is %4 : 1")
        .arg(widget->objectName(), text.name(), behind.name())
        .arg(ratio, 0, 'f', 2);
}

// The largest contrast any pixel of `box` makes with `behind`: the strokes
// of its text.
double StrongestContrastIn(const QImage& image, const QRect& box, const QColor& behind) {
    // 1.0 is the ratio of a colour with itself, the lowest there is, so a box with no text in it,
    // or an empty one, returns 1.0. Taking the largest value finds the core of a stroke and passes
    // over its smoothed, paler edges.
    double strongest = 1.0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), behind));
        }
    }
    return strongest;
}

}  // namespace

class WindowColourSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void contrastFollowsWcag_data();
    void contrastFollowsWcag();
    void everyTextReadsAgainstWhatLiesBehindIt_data();
    void everyTextReadsAgainstWhatLiesBehindIt();
    void aDarkSchemeAndBackLeavesEveryPixelAsItWas_data();
    void aDarkSchemeAndBackLeavesEveryPixelAsItWas();
    void creditLineTakesBlackOrWhiteWhereTheSchemesTextWouldNotRead();

    // Qt Test calls this after every test and every data row, failed ones included. A failed check
    // leaves the test at once, so a reset at the end of a test body could be skipped and the dark
    // scheme would reach the next row.
    void cleanup() { UseScheme(QStringLiteral("default")); }
};

void WindowColourSchemeTest::contrastFollowsWcag_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");  // as WCAG's own examples and checkers give it
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21
    // here. Swapping the colours must change nothing, as the next row checks.
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("white on black, the same") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("one colour") << QColor(119, 119, 119) << QColor(119, 119, 119) << 1.0;
    QTest::newRow("#777777 on white") << QColor(119, 119, 119) << QColor(255, 255, 255) << 4.48;
    QTest::newRow("red on white") << kRed << QColor(255, 255, 255) << 4.0;
    QTest::newRow("red on the designed grey") << kRed << kDesignedGrey << 3.03;
    // Green weighs 0.7152 in the luminance and blue 0.0722, giving 0.7652 / 0.05 = 15.3 and 0.1222
    // / 0.05 = 2.44. A mix-up of the channels would show in these two rows.
    QTest::newRow("green is the bright primary") << QColor(0, 255, 0) << QColor(0, 0, 0) << 15.3;
    QTest::newRow("blue the dark one") << QColor(0, 0, 255) << QColor(0, 0, 0) << 2.44;
}

void WindowColourSchemeTest::contrastFollowsWcag() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Half a unit of the second decimal, as the expected ratios are rounded: red on white is
    // really about 3.998 and passes for 4.0.
    QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.005, qPrintable(QString::number(ContrastRatio(a, b))));
}

void WindowColourSchemeTest::everyTextReadsAgainstWhatLiesBehindIt_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("schemeSetAfterStart");  // the desktop switches while the window is up
    QTest::addColumn<QColor>("background");
    for (const QString build : {"1024", "800"}) {
        // The default scheme has no row for a switch after start, since cleanup already leaves
        // that scheme in force and the switch would change nothing.
        QTest::addRow("%s, default scheme", qPrintable(build)) << build << "default" << false << kDesignedGrey;
        QTest::addRow("%s, dark scheme", qPrintable(build)) << build << "dark" << false << kDarkGrey;
        QTest::addRow("%s, dark scheme after start", qPrintable(build)) << build << "dark" << true << kDarkGrey;
    }
}

void WindowColourSchemeTest::everyTextReadsAgainstWhatLiesBehindIt() {
    QFETCH(QString, build);
    QFETCH(QString, scheme);
    QFETCH(bool, schemeSetAfterStart);
    QFETCH(QColor, background);
    // Just one of the two UseScheme calls runs in a row. Before the window exists it tests the
    // colours chosen at start; afterwards it tests that an open window follows the change.
    if (!schemeSetAfterStart) UseScheme(scheme);
    ShownForm shown(LayoutNamed(build));
    if (schemeSetAfterStart) UseScheme(scheme);
    const Form1Window& form = shown.Form();

    for (const QPalette::ColorGroup group : kShownGroups) {
        const QColor window = form.palette().color(group, QPalette::Window);
        QCOMPARE(window, background);
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            const QColor text = label->palette().color(group, QPalette::WindowText);
            const double ratio = ContrastRatio(text, window);
            // Red makes about 3.03 with the light grey and 4.12 with the dark one, so raising
            // kLeastContrast above 3.03 would fail the captions under the default scheme.
            QVERIFY2(ratio >= kLeastContrast, qPrintable(Describe(label, text, window, ratio)));
            if (label->objectName() != QLatin1String("Label2")) {
                QCOMPARE(text, kRed);
            }
        }
        for (const QLineEdit* field : form.findChildren<QLineEdit*>()) {
            const QColor text = field->palette().color(group, QPalette::Text);
            // A field fills its own box, so its text is measured against Base, and a button's
            // against its face, not against the window colour used for labels.
            const QColor base = field->palette().color(group, QPalette::Base);
            const double ratio = ContrastRatio(text, base);
            QVERIFY2(ratio >= kLeastContrast, qPrintable(Describe(field, text, base, ratio)));
        }
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            const QColor text = button->palette().color(group, QPalette::ButtonText);
            const QColor face = button->palette().color(group, QPalette::Button);
            const double ratio = ContrastRatio(text, face);
            QVERIFY2(ratio >= kLeastContrast, qPrintable(Describe(button, text, face, ratio)));
        }
    }

    // As painted: the window's colour shows through the transparent labels,
    // the credit line's strokes stand out from it, and the plot is white with
    // black axes whatever the scheme.
    const QImage painted = shown.Form().grab().toImage();
    const auto* credit = form.findChild<QLabel*>(QStringLiteral("Label2"));
    const QRect creditBox = credit->geometry();
    QCOMPARE(painted.pixelColor(creditBox.bottomRight()), background);
    QVERIFY(StrongestContrastIn(painted, creditBox, background) >= kLeastContrast);
    const QRect captionBox = shown.Label1(15)->geometry();
    QCOMPARE(painted.pixelColor(captionBox.right() - 1, captionBox.bottom() - 1), background);
    QVERIFY(StrongestContrastIn(painted, captionBox, background) >= kLeastContrast);

    const QImage plot = shown.ShownPlot();
    int black = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            const int grey = qGray(plot.pixel(x, y));
            // Any grey in between would mean the plot was smoothed or scaled on its way to the
            // screen.
            QVERIFY2(grey == 0 || grey == 255, qPrintable(QStringLiteral("plot pixel %1, %2").arg(x).arg(y)));
            black += grey == 0 ? 1 : 0;
        }
    }
    // One full row and one full column, one pixel thick, share the pixel where they cross: a plot
    // of 533 by 533 has 533 + 533 - 1 = 1065. Nothing has been run or pressed, so no curve adds to
    // the count.
    QCOMPARE(black, plot.width() + plot.height() - 1);  // the two axes
}

void WindowColourSchemeTest::aDarkSchemeAndBackLeavesEveryPixelAsItWas_data() { AddBuildRows(); }

void WindowColourSchemeTest::aDarkSchemeAndBackLeavesEveryPixelAsItWas() {
    QFETCH(QString, build);
    // Taken from a separate window that lives only for this statement and never sees a change of
    // scheme.
    const QImage before = ShownForm(LayoutNamed(build)).Form().grab().toImage();

    ShownForm shown(LayoutNamed(build));
    UseScheme(QStringLiteral("dark"));
    // Proves that the switch reached the window; otherwise the comparison at the end would hold
    // without testing anything.
    QVERIFY(shown.Form().grab().toImage() != before);
    UseScheme(QStringLiteral("default"));
    QCOMPARE(shown.Form().grab().toImage(), before);
}

void WindowColourSchemeTest::creditLineTakesBlackOrWhiteWhereTheSchemesTextWouldNotRead() {
    struct Case {
        const char* name;
        QColor window;
        QColor windowText;
        QColor background;
        // Empty means that the credit line keeps the scheme's own text colour.
        std::optional<QColor> credit;
    };
    // Against the background the window uses, the pale text reaches only about 1.27 : 1 and the
    // dim one about 1.49 : 1, so black or white takes over. The two kept colours reach more than
    // 15 : 1.
    const Case cases[] = {
        {"light scheme, dark text: kept", QColor(239, 239, 239), QColor(0, 0, 0), kDesignedGrey, {}},
        {"dark scheme, light text: kept", QColor(53, 53, 53), QColor(255, 255, 255), kDarkGrey, {}},
        {"light scheme, pale text: black", QColor(250, 250, 250), QColor(200, 200, 200), kDesignedGrey,
         QColor(0, 0, 0)},
        {"dark scheme, dim text: white", QColor(10, 10, 10), QColor(60, 60, 60), kDarkGrey, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        QPalette scheme;
        scheme.setColor(QPalette::Window, c.window);
        scheme.setColor(QPalette::WindowText, c.windowText);
        const WindowColours colours = ColoursUnder(SchemeOf(scheme));
        QVERIFY2(ToQColor(colours.background) == c.background, c.name);
        QVERIFY2(ToQColor(colours.captions) == kRed, c.name);
        // The colour is converted only when there is one, so an empty result equals an empty
        // expectation and nothing else. These cases are not data rows, so the message has to carry
        // the name.
        QVERIFY2((colours.creditText ? std::optional<QColor>(ToQColor(*colours.creditText)) : std::nullopt) == c.credit,
                 c.name);
    }
}

QTEST_MAIN(WindowColourSchemeTest)
#include "window_colour_scheme_test.moc"
