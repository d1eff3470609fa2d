// SPDX-License-Identifier: MIT
// Qt's own words in the window are Spanish, as the program installs them;
// without the translation the program still runs, in Qt's English.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "window/qt/form1_window.h"
#include "window/qt/qt_spanish.h"

using namespace cordalia;

namespace {

// What a reader sees: no accelerator mark, no shortcut after the tab.
QString Shown(const QString& text) {
    QString shown = text.section(QLatin1Char('\t'), 0, 0);
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return shown.trimmed();
}

// The buttons of the failure box that a click on "Listo!" with a scale of
// "diez" opens, read while it is up and then closed with its button.
QStringList FailureBoxButtons(Form1Window& form) {
    QStringList buttons;
    bool seen = false;
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen) return;
        seen = true;
        for (QAbstractButton* button : box->buttons()) buttons << Shown(button->text());
        box->buttons().first()->click();
    });
    poll->start(20);
    auto* scale = form.findChild<QLineEdit*>(QStringLiteral("Text9"));
    scale->setText(QStringLiteral("diez"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    delete poll;
    return buttons;
}

QStringList ContextMenuEntries(Form1Window& form) {
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << Shown(action->text());
    }
    return entries;
}

}  // namespace

class WindowSpanishTest : public QObject {
    Q_OBJECT

private slots:
    void qtsOwnWords_data();
    void qtsOwnWords();
};

void WindowSpanishTest::qtsOwnWords_data() {
    QTest::addColumn<bool>("translationThere");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("menuEntries");
    QTest::newRow("translation installed")
        << true << "Aceptar" << QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Seleccionar todo"};
    QTest::newRow("translation missing: Qt's English")
        << false << "OK" << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"};
}

void WindowSpanishTest::qtsOwnWords() {
    QFETCH(bool, translationThere);
    QFETCH(QString, button);
    QFETCH(QStringList, menuEntries);

    const QTemporaryDir empty;
    const std::unique_ptr<QTranslator> spanish = translationThere
                                                     ? InstallQtSpanish(*QApplication::instance())
                                                     : InstallQtSpanish(*QApplication::instance(), empty.path());
    QCOMPARE(spanish != nullptr, translationThere);

    Form1Window form(LargeLayout());  // with the program's own failure box
    form.ShowInStartState();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(FailureBoxButtons(form), QStringList{button});
    const QStringList entries = ContextMenuEntries(form);
    for (const QString& entry : menuEntries) {
        QVERIFY2(entries.contains(entry), qPrintable(entries.join(", ") + " lacks " + entry));
    }
}

QTEST_MAIN(WindowSpanishTest)
#include "window_spanish_test.moc"
