// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

#include "dynamics/field_id.h"
#include "dynamics/parameter_sheet.h"
#include "dynamics/trajectory_tracer.h"
#include "window/failure_reporter.h"
#include "window/window_layout.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QResizeEvent;

namespace cordalia {

class Failure;
class PlotView;

// The program's one window. Every control carries its name as its object
// name: "Picture1", "Command1", "Text9", "Label1(12)", ...
class Form1 final : public QWidget, private RunButtonCaption {
    Q_OBJECT

public:
    // Builds every control from the layout, with the default texts, and
    // resets the plot, all before the window is first shown.
    explicit Form1(const WindowLayout& layout, FailureReporter report = MessageBoxReporter(),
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
    void SetCaption(std::string_view caption) override;

    void CreateControls();
    void ApplyLayout();
    void ApplyFonts();
    void ApplyColours();
    void ChainFocus();
    void Centre();
    void KeepDesignedSizeOnceRestored();

    // The four events the window handles.
    void Load();
    void Command1Click();
    void Command2Click();
    void Picture1MouseDown(int column, int row);

    ParameterSheet CurrentSheet() const;
    void RunHandler(const std::function<void(const Portrait&)>& routine);
    void ReportFailure(const Failure& failure);

    const WindowLayout& layout_;
    FailureReporter report_;

    QLabel* label3_ = nullptr;
    QLabel* label2_ = nullptr;
    std::array<QLabel*, kLabel1Slots> label1_{};  // null where no member exists
    PlotView* picture1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::array<QLineEdit*, kFieldCount> text_{};  // by FieldIndex
};

}  // namespace cordalia
