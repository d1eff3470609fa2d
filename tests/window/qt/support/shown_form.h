// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>

#include "dynamics/field_id.h"
#include "window/qt/form1_window.h"
#include "window/qt/plot_view.h"
#include "window/window_layout.h"

namespace cordalia::testing {

// The layout of one program, by the name the test rows use: "1024" or "800".
const WindowLayout& LayoutNamed(const QString& name);

// Form1 as the program shows it, active, with failures recorded instead of
// shown in a modal box that would wait for a click.
class ShownForm {
public:
    explicit ShownForm(const WindowLayout& layout = LargeLayout());
    ~ShownForm();

    Form1Window& Form() { return *form_; }
    PlotView* Picture1() const;
    QPushButton* Command1() const;
    QPushButton* Command2() const;
    QLineEdit* Text(FieldId id) const;
    QLabel* Label1(int index) const;

    // Types over the whole text of the field, as a user would.
    void Type(FieldId id, const QString& text) const;
    // Pastes over the whole text of the field, through the clipboard: how a
    // user puts in what no key types, or a text of any length.
    void Paste(FieldId id, const QString& text) const;
    void ClickRun() const;
    void ClickClear() const;
    void PressPlot(int column, int row, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // How a press reaches Picture1: as the window system delivers it, to
    // the window, which hands it on to the widget under the pointer (or to
    // the one a held button has grabbed), or as an event sent to the
    // widget itself.
    enum class Route { ThroughTheWindow, StraightToThePlot };
    // A press and release of `button` at a position in Picture1's
    // device-independent pixels, which may hold a fraction and, sent
    // straight to the plot, may lie outside it.
    void PressPlotAt(QPointF position, Qt::MouseButton button = Qt::LeftButton,
                     Route route = Route::ThroughTheWindow) const;
    // The left button pressed at `heldAt` and held, the pointer moved to
    // `pressedAt`, which may be off the plot, the right button pressed and
    // released there, then the left one released: two presses on the plot.
    void PressWhileHolding(QPointF heldAt, QPointF pressedAt) const;

    // What Picture1 shows, as grey levels, rendered through its paint event.
    QImage ShownPlot() const;
    QStringList FieldTexts() const;
    const QStringList& Reports() const { return *reports_; }

private:
    void ThroughTheWindow(QEvent::Type type, QPointF position, Qt::MouseButton button) const;

    std::shared_ptr<QStringList> reports_;
    std::unique_ptr<Form1Window> form_;
};

}  // namespace cordalia::testing
