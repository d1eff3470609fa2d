// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

#include "window/form1.h"
#include "window/front_end.h"
#include "window/qt/failure_reporter.h"
#include "window/window_layout.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QResizeEvent;

namespace cordalia {

class PlotView;

// Form1 shown with Qt's widgets. Every control carries its name as its
// object name: "Picture1", "Command1", "Text9", "Label1(12)", ...
class Form1Window final : public QWidget, private FrontEnd {
    Q_OBJECT

public:
    // Builds every control from the layout, with the default texts, and
    // resets the plot, all before the window is first shown.
    explicit Form1Window(const WindowLayout& layout, FailureReporter report = MessageBoxReporter(),
                         QWidget* parent = nullptr);

    // Normal and centred, or maximised with its designed size, centred, as
    // the size it is restored to.
    void ShowInStartState();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string FieldText(FieldId field) const override;
    std::string DecimalMark() const override;
    void ShowRunCaption(std::string_view caption) override;
    void ShowFailure(std::string_view message) override;
    void FocusField(FieldId field) override;
    void RepaintPlot() override;
    double PlotDensity() const override;

    void CreateControls();
    void ApplyFonts();
    void ApplyColours();
    void ChainFocus();
    void Centre();
    void KeepDesignedSizeOnceRestored();

    const WindowLayout& layout_;
    FailureReporter report_;

    std::vector<QLabel*> captionLabels_;  // shown in the captions' red
    QLabel* label2_ = nullptr;
    PlotView* picture1_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::array<QLineEdit*, kFieldCount> text_{};  // by FieldIndex
    Form1 form_;
};

}  // namespace cordalia
