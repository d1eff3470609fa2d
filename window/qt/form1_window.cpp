// SPDX-License-Identifier: MIT
#include "window/qt/form1_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <limits>

#include "identity/program_identity.h"
#include "window/controls.h"
#include "window/font_rule.h"
#include "window/placement.h"
#include "window/qt/plot_view.h"
#include "window/qt/qt_colours.h"
#include "window/qt/qt_fonts.h"
#include "window/qt/qt_text.h"

namespace cordalia {
namespace {

const char* const kIconResource = ":/cordalia/cordalia.ico";

QRect InPixels(const TwipsRect& r) {
    return {ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height)};
}

QSize InPixels(const TwipsSize& s) { return {ToPixels(s.width), ToPixels(s.height)}; }

QLabel* MakeLabel(QWidget* parent, const Control& control) {
    auto* label = new QLabel(ToQString(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(false);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const Control& control) {
    auto* button = new QPushButton(ToQString(control.text), parent);
    // A default button would be pressed by Enter in any field.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLineEdit* MakeField(QWidget* parent, const Control& control) {
    auto* field = new QLineEdit(ToQString(control.text), parent);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The fields have no length limit; the toolkit's default one would
    // cut a pasted text at 32,767 characters without a word.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

// The room a push button's style leaves for its caption.
QSize CaptionRoom(const QPushButton& button) {
    const QStyle* style = button.style();
    return button.size() - QSize(2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button),
                                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
}

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Captions measured on the window's own widgets, as they were placed.
class QtTextMeasure final : public TextMeasure {
public:
    explicit QtTextMeasure(const QWidget& window) : window_(window) {}

    bool Fits(const std::string& face, const CaptionFit& fit) const override {
        const QFont font = FontAt(face, fit.points, fit.bold);
        const QWidget* control = window_.findChild<QWidget*>(QString::fromStdString(fit.control));
        if (fit.oneLine) {
            return FitsOnOneLine(font, ToQString(fit.caption), CaptionRoom(*static_cast<const QPushButton*>(control)));
        }
        return WrapsInside(font, ToQString(fit.caption), control->size());
    }

private:
    const QWidget& window_;
};

}  // namespace

Form1Window::Form1Window(const WindowLayout& layout, FailureReporter report, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      layout_(layout),
      report_(std::move(report)),
      // The plot is made for the density of the screen the window is on now.
      form_(layout, static_cast<FrontEnd&>(*this), devicePixelRatioF()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(kWindowTitle));
    if (QFile::exists(QString::fromLatin1(kIconResource))) {
        setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
    }
    setFixedSize(InPixels(layout_.client));
    CreateControls();
    picture1_->Show(form_.Picture1());
    ApplyFonts();
    ApplyColours();
    ChainFocus();
    Centre();
    picture1_->setFocus(Qt::OtherFocusReason);
    form_.Load();
}

void Form1Window::CreateControls() {
    // Siblings made later lie above those made earlier, as the table has
    // them: labels first, so that fields, buttons and the plot cover any
    // label box they overlap.
    for (const Control& control : ControlsOf(layout_)) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Label: {
            QLabel* label = MakeLabel(this, control);
            if (control.colour == TextColour::Caption) captionLabels_.push_back(label);
            if (control.colour == TextColour::Credit) label2_ = label;
            widget = label;
            break;
        }
        case ControlKind::Plot:
            picture1_ = new PlotView(this);
            connect(picture1_, &PlotView::MouseDown, this,
                    [this, action = control.action](PlotPixel pressed) { form_.Dispatch(action, pressed); });
            widget = picture1_;
            break;
        case ControlKind::Button: {
            QPushButton* button = MakeButton(this, control);
            if (control.action == ControlAction::Command1Click) command1_ = button;
            connect(button, &QPushButton::clicked, this, [this, action = control.action] { form_.Dispatch(action); });
            widget = button;
            break;
        }
        case ControlKind::Field:
            text_[FieldIndex(*control.field)] = MakeField(this, control);
            widget = text_[FieldIndex(*control.field)];
            break;
        }
        widget->setObjectName(QString::fromStdString(control.name));
        if (!control.accessibleName.empty()) widget->setAccessibleName(QString::fromStdString(control.accessibleName));
        widget->setGeometry(InPixels(control.rect));
    }
}

void Form1Window::ApplyFonts() {
    const std::vector<Control> controls = ControlsOf(layout_);
    const WindowFaces faces = ChooseFaces(controls, QtCandidateFaces(), QtTextMeasure(*this));
    setFont(FontAt(faces.window, kWindowFontPoints, false));
    for (const Control& control : controls) {
        if (control.font == FontRole::Window) continue;
        findChild<QWidget*>(QString::fromStdString(control.name))
            ->setFont(FontAt(faces.For(control.font), control.points, control.bold));
    }
}

void Form1Window::ApplyColours() {
    // The application's palette is the desktop's scheme; the window's own
    // carries the grey set here.
    const WindowColours colours = ColoursUnder(SchemeOf(QApplication::palette(this)));
    Paint(this, QPalette::Window, ToQColor(colours.background));
    setAutoFillBackground(true);
    for (QLabel* label : captionLabels_) Paint(label, QPalette::WindowText, ToQColor(colours.captions));
    label2_->setPalette(QPalette());
    if (colours.creditText) Paint(label2_, QPalette::WindowText, ToQColor(*colours.creditText));
}

void Form1Window::ChainFocus() {
    // Qt's focus chain is a ring: the last one leads back to the first.
    QWidget* previous = nullptr;
    for (const std::string& name : FocusRing()) {
        QWidget* widget = findChild<QWidget*>(QString::fromStdString(name));
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void Form1Window::Centre() {
    // A platform that came up with no screen gets no window either; the
    // program says so before it makes one.
    if (!screen()) return;
    // Before it is shown the window's frame is unknown; the frame the layout
    // was drawn for stands in for it, so the outer window is centred.
    const QSize client = InPixels(layout_.client);
    const int side = ToPixels(kDesignedFrameSideTwips);
    const int top = ToPixels(kDesignedFrameTopTwips);
    const QSize outer = client + QSize(2 * side, top + side);
    const QRect available = screen()->availableGeometry();
    const ScreenPoint corner = CentredTopLeft({available.x(), available.y(), available.width(), available.height()},
                                              outer.width(), outer.height());
    move(corner.x, corner.y);
}

void Form1Window::ShowInStartState() {
    if (layout_.start == StartState::Maximised) {
        // A window manager will not maximise a window whose smallest and
        // largest sizes agree. The bound is lifted while the window is
        // maximised and put back once it is restored, so the
        // border stays fixed at the designed size.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    } else {
        show();
    }
}

bool Form1Window::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The desktop switched between a light and a dark scheme: the grey and
    // the credit line follow it.
    if (event->type() == QEvent::ApplicationPaletteChange) ApplyColours();
    return handled;
}

void Form1Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) KeepDesignedSizeOnceRestored();
    QWidget::changeEvent(event);
}

void Form1Window::resizeEvent(QResizeEvent* event) {
    KeepDesignedSizeOnceRestored();
    QWidget::resizeEvent(event);
}

// Presses on the window's own background come here, and with them those
// on the plot's last half pixel of width or height, which the toolkit hands
// to the window: those belong to the plot.
void Form1Window::mousePressEvent(QMouseEvent* event) {
    if (picture1_->TakeStrayPress(*event)) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form1Window::KeepDesignedSizeOnceRestored() {
    // Bounding the size while the window manager is still shrinking the
    // window back would make Qt ask for the maximised window's place as
    // well; so the bound waits until the window has its designed size again.
    const QSize designed = InPixels(layout_.client);
    if (windowState() == Qt::WindowNoState && size() == designed && maximumSize() != designed) {
        setMaximumSize(designed);
    }
}

std::string Form1Window::FieldText(FieldId field) const { return text_[FieldIndex(field)]->text().toStdString(); }

std::string Form1Window::DecimalMark() const { return QLocale::system().decimalPoint().toStdString(); }

void Form1Window::ShowRunCaption(std::string_view caption) {
    command1_->setText(ToQString(caption));
    // The handler keeps the event loop waiting until it ends; only an
    // immediate repaint lets the busy caption be seen during a trace.
    command1_->repaint();
}

void Form1Window::ShowFailure(std::string_view message) { report_(*this, ToQString(message)); }

void Form1Window::FocusField(FieldId field) {
    QLineEdit* edit = text_[FieldIndex(field)];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void Form1Window::RepaintPlot() { picture1_->update(); }

double Form1Window::PlotDensity() const { return picture1_->devicePixelRatioF(); }

}  // namespace cordalia
