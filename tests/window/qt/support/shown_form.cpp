// SPDX-License-Identifier: MIT
#include "tests/window/qt/support/shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "dynamics/parameter_fields.h"

namespace cordalia::testing {

// Shows a real form, drives it with synthetic keys, clipboard and mouse, and reads back its texts
// and picture. Widgets are found by object name at each call, so those names are what ties this
// code to the form. Messages go into a list shared by the form's callback and the test. Any layout
// name other than "800" gives the large layout.
const WindowLayout& LayoutNamed(const QString& name) {
    return name == QLatin1String("800") ? CompactLayout() : LargeLayout();
}

ShownForm::ShownForm(const WindowLayout& layout) : reports_(std::make_shared<QStringList>()) {
    // The callback captures its own shared pointer and not this object, so the list lives as long
    // as either holder needs it.
    std::shared_ptr<QStringList> reports = reports_;
    form_ = std::make_unique<Form1Window>(layout,
                                          [reports](QWidget&, const QString& message) { reports->append(message); });
    form_->ShowInStartState();
    // Keyboard focus needs an active window, so without one the process aborts here and no later
    // step fails in a confusing way.
    if (!QTest::qWaitForWindowActive(form_.get())) qFatal("the window never became active");
}

ShownForm::~ShownForm() = default;

PlotView* ShownForm::Picture1() const { return form_->findChild<PlotView*>(QStringLiteral("Picture1")); }

QPushButton* ShownForm::Command1() const { return form_->findChild<QPushButton*>(QStringLiteral("Command1")); }

QPushButton* ShownForm::Command2() const { return form_->findChild<QPushButton*>(QStringLiteral("Command2")); }

QLineEdit* ShownForm::Text(FieldId id) const {
    // The name is passed with its length, so the lookup does not depend on a terminating zero.
    return form_->findChild<QLineEdit*>(
        QString::fromUtf8(InfoOf(id).name.data(), static_cast<qsizetype>(InfoOf(id).name.size())));
}

QLabel* ShownForm::Label1(int index) const {
    return form_->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(index));
}

void ShownForm::Type(FieldId id, const QString& text) const {
    QLineEdit* field = Text(id);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    // Deleting the selection first makes an empty text work too: no key follows, and the field
    // ends up empty.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void ShownForm::Paste(FieldId id, const QString& text) const {
    // The clipboard belongs to the whole desktop session; its earlier content is replaced and not
    // put back.
    QGuiApplication::clipboard()->setText(text);
    QLineEdit* field = Text(id);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

void ShownForm::ClickRun() const { QTest::mouseClick(Command1(), Qt::LeftButton); }

void ShownForm::ClickClear() const { QTest::mouseClick(Command2(), Qt::LeftButton); }

void ShownForm::PressPlot(int column, int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const {
    QTest::mousePress(Picture1(), button, modifiers, QPoint(column, row));
    QTest::mouseRelease(Picture1(), button, modifiers, QPoint(column, row));
}

void ShownForm::PressPlotAt(QPointF position, Qt::MouseButton button, Route route) const {
    if (route == Route::ThroughTheWindow) {
        ThroughTheWindow(QEvent::MouseButtonPress, position, button);
        ThroughTheWindow(QEvent::MouseButtonRelease, position, button);
        return;
    }
    PlotView* plot = Picture1();
    // Only the plot's whole-numbered origin is mapped, and the fraction is added untouched. With
    // the plot at (10, 20) in its window, (3.5, 4) becomes (13.5, 24).
    const QPointF inWindow = position + QPointF(plot->mapTo(plot->window(), QPoint(0, 0)));
    const QPointF onScreen = plot->mapToGlobal(position);
    QMouseEvent press(QEvent::MouseButtonPress, position, inWindow, onScreen, button, button, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    // The button list describes the state after the event: the press includes the button, the
    // release holds none.
    QMouseEvent release(QEvent::MouseButtonRelease, position, inWindow, onScreen, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &release);
}

// The order sets which buttons are down: left, then left during the move, both, left again, and
// finally none. The left button must stay down until last, as its grab sends the right press to
// the plot even off its area.
void ShownForm::PressWhileHolding(QPointF heldAt, QPointF pressedAt) const {
    ThroughTheWindow(QEvent::MouseButtonPress, heldAt, Qt::LeftButton);
    ThroughTheWindow(QEvent::MouseMove, pressedAt, Qt::NoButton);
    ThroughTheWindow(QEvent::MouseButtonPress, pressedAt, Qt::RightButton);
    ThroughTheWindow(QEvent::MouseButtonRelease, pressedAt, Qt::RightButton);
    ThroughTheWindow(QEvent::MouseButtonRelease, pressedAt, Qt::LeftButton);
}

// What QTest's mouse functions do, with a position that keeps its fraction
// (theirs take whole points): a window-system event for the form's window,
// each later than the last by more than a double click's interval.
void ShownForm::ThroughTheWindow(QEvent::Type type, QPointF position, Qt::MouseButton button) const {
    QWindow* window = form_->windowHandle();
    const QPointF inWindow = position + QPointF(Picture1()->mapTo(form_.get(), QPoint(0, 0)));
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
    // The flags change before the event is handed over, since it carries the buttons held after
    // it. They are QTest's own state, so its mouse functions and this one agree on what is down.
    if (type == QEvent::MouseButtonPress) QTestPrivate::qtestMouseButtons.setFlag(button, true);
    if (type == QEvent::MouseButtonRelease) QTestPrivate::qtestMouseButtons.setFlag(button, false);
    qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow), QTestPrivate::qtestMouseButtons, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

// The grab is in device pixels, so at a ratio of 2 the image is twice as wide and high as the
// widget's own size.
QImage ShownForm::ShownPlot() const { return Picture1()->grab().toImage().convertToFormat(QImage::Format_Grayscale8); }

QStringList ShownForm::FieldTexts() const {
    QStringList texts;
    // The texts follow the order of FieldAt, so two lists taken at different times can be compared
    // whole.
    for (std::size_t i = 0; i < kFieldCount; ++i) texts << Text(FieldAt(i))->text();
    return texts;
}

}  // namespace cordalia::testing
