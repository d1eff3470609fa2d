// SPDX-License-Identifier: MIT
#include "window/main_window.h"

#include <QApplication>
#include <QColor>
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

#include <limits>
#include <optional>

#include "dynamics/failure.h"
#include "dynamics/parameter_fields.h"
#include "plot/seeding.h"
#include "plot/viewport.h"
#include "window/captions.h"
#include "window/colour_scheme.h"
#include "window/fonts.h"
#include "window/plot_view.h"
#include "window/qt_text.h"

namespace cordalia {
namespace {

constexpr double kTitlePoints = 18.0;
constexpr double kRunButtonPoints = 18.0;
constexpr double kCaptionPoints = 12.0;
const char* const kIconResource = ":/cordalia/cordalia.ico";

QRect InPixels(const TwipsRect& r) {
    return {ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height)};
}

QSize InPixels(const TwipsSize& s) { return {ToPixels(s.width), ToPixels(s.height)}; }

QLabel* MakeLabel(QWidget* parent, const QString& name, std::string_view caption) {
    auto* label = new QLabel(ToQString(caption), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(false);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, std::string_view caption) {
    auto* button = new QPushButton(ToQString(caption), parent);
    button->setObjectName(name);
    // A default button would be pressed by Enter in any field.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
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

}  // namespace

Form1::Form1(const WindowLayout& layout, FailureReporter report, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      layout_(layout),
      report_(std::move(report)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(kWindowTitle));
    if (QFile::exists(QString::fromLatin1(kIconResource))) {
        setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
    }
    CreateControls();
    ApplyLayout();
    ApplyFonts();
    ApplyColours();
    ChainFocus();
    Centre();
    picture1_->setFocus(Qt::OtherFocusReason);
    Load();
}

void Form1::CreateControls() {
    // Siblings made later lie above those made earlier: labels first, so
    // that fields, buttons and the plot cover any label box they overlap.
    label3_ = MakeLabel(this, QStringLiteral("Label3"), kTitleCaption);
    for (const Label1Caption& member : kLabel1Captions) {
        const std::string_view caption =
            member.index == kLabel1WithLayoutCaption ? layout_.label1Index6Caption : member.caption;
        label1_[member.index] = MakeLabel(this, QStringLiteral("Label1(%1)").arg(member.index), caption);
    }
    label2_ = MakeLabel(this, QStringLiteral("Label2"), kCreditCaption);

    const QRect plot = InPixels(layout_.picture1);
    picture1_ = new PlotView(plot.width(), plot.height(), this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAccessibleName(QStringLiteral("Retrato de fase"));
    connect(picture1_, &PlotView::MouseDown, this, &Form1::Picture1MouseDown);

    command1_ = MakeButton(this, QStringLiteral("Command1"), kRunCaption);
    connect(command1_, &QPushButton::clicked, this, &Form1::Command1Click);
    command2_ = MakeButton(this, QStringLiteral("Command2"), kClearCaption);
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2Click);

    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldInfo& info = InfoOf(FieldAt(i));
        auto* field = new QLineEdit(ToQString(info.defaultText), this);
        field->setObjectName(ToQString(info.name));
        field->setAccessibleName(QString::fromStdString(AccessibleName(info.id)));
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The fields have no length limit; the toolkit's default one would
        // cut a pasted text at 32,767 characters without a word.
        field->setMaxLength(std::numeric_limits<int>::max());
        text_[i] = field;
    }
}

void Form1::ApplyLayout() {
    setFixedSize(InPixels(layout_.client));
    label3_->setGeometry(InPixels(layout_.label3));
    label2_->setGeometry(InPixels(layout_.label2));
    picture1_->setGeometry(InPixels(layout_.picture1));
    command1_->setGeometry(InPixels(layout_.command1));
    command2_->setGeometry(InPixels(layout_.command2));
    for (const Label1Caption& member : kLabel1Captions) {
        label1_[member.index]->setGeometry(InPixels(layout_.label1[member.index]));
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        text_[i]->setGeometry(InPixels(layout_.text[i]));
    }
}

void Form1::ApplyFonts() {
    // One face per group of captions, the nearest one in which every caption
    // of the group fits its box as the window was drawn.
    const QString windowFace = FirstFittingFace([&](const QString& face) {
        const QFont font = FontAt(face, kWindowFontPoints, false);
        return FitsOnOneLine(font, command2_->text(), CaptionRoom(*command2_)) &&
               WrapsInside(font, label2_->text(), label2_->size());
    });
    setFont(FontAt(windowFace, kWindowFontPoints, false));

    const auto pointsOf = [&](const Label1Caption& member) {
        return member.isRowHead ? layout_.rowHeadPoints : kCaptionPoints;
    };
    const QString captionFace = FirstFittingFace([&](const QString& face) {
        for (const Label1Caption& member : kLabel1Captions) {
            const QLabel* label = label1_[member.index];
            if (!WrapsInside(FontAt(face, pointsOf(member), true), label->text(), label->size())) {
                return false;
            }
        }
        return true;
    });
    for (const Label1Caption& member : kLabel1Captions) {
        label1_[member.index]->setFont(FontAt(captionFace, pointsOf(member), true));
    }

    const QString titleFace = FirstFittingFace([&](const QString& face) {
        return WrapsInside(FontAt(face, kTitlePoints, true), label3_->text(), label3_->size());
    });
    label3_->setFont(FontAt(titleFace, kTitlePoints, true));

    // The busy caption is far longer than "Listo!" and must fit as well.
    const QString runFace = FirstFittingFace([&](const QString& face) {
        const QFont font = FontAt(face, kRunButtonPoints, true);
        const QSize room = CaptionRoom(*command1_);
        return FitsOnOneLine(font, ToQString(kRunCaption), room) && FitsOnOneLine(font, ToQString(kBusyCaption), room);
    });
    command1_->setFont(FontAt(runFace, kRunButtonPoints, true));
}

void Form1::ApplyColours() {
    // The application's palette is the desktop's scheme; the window's own
    // carries the grey set here.
    const WindowColours colours = ColoursUnder(QApplication::palette(this));
    Paint(this, QPalette::Window, colours.background);
    setAutoFillBackground(true);
    Paint(label3_, QPalette::WindowText, colours.captions);
    for (const Label1Caption& member : kLabel1Captions) {
        Paint(label1_[member.index], QPalette::WindowText, colours.captions);
    }
    label2_->setPalette(QPalette());
    if (colours.creditText) Paint(label2_, QPalette::WindowText, *colours.creditText);
}

void Form1::ChainFocus() {
    // Picture1, Command1, Text1 … Text9, Command2, Text10 … Text25, and from
    // the last back to the first: Qt's focus chain is a ring.
    QWidget* previous = picture1_;
    const auto next = [&](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    next(command1_);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (FieldAt(i) == FieldId::Text10) next(command2_);
        next(text_[i]);
    }
}

void Form1::Centre() {
    // Before it is shown the window's frame is unknown; the frame the layout
    // was drawn for stands in for it, so the outer window is centred.
    const QSize client = InPixels(layout_.client);
    const int side = ToPixels(kDesignedFrameSideTwips);
    const int top = ToPixels(kDesignedFrameTopTwips);
    const QSize outer = client + QSize(2 * side, top + side);
    const QRect available = screen()->availableGeometry();
    move(available.topLeft() +
         QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2));
}

void Form1::ShowInStartState() {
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

bool Form1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The desktop switched between a light and a dark scheme: the grey and
    // the credit line follow it.
    if (event->type() == QEvent::ApplicationPaletteChange) ApplyColours();
    return handled;
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) KeepDesignedSizeOnceRestored();
    QWidget::changeEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event) {
    KeepDesignedSizeOnceRestored();
    QWidget::resizeEvent(event);
}

// Presses on the window's own background come here, and with them those
// on the plot's last half pixel of width or height, which the toolkit hands
// to the window: those belong to the plot.
void Form1::mousePressEvent(QMouseEvent* event) {
    if (picture1_->TakeStrayPress(*event)) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Form1::KeepDesignedSizeOnceRestored() {
    // Bounding the size while the window manager is still shrinking the
    // window back would make Qt ask for the maximised window's place as
    // well; so the bound waits until the window has its designed size again.
    const QSize designed = InPixels(layout_.client);
    if (windowState() == Qt::WindowNoState && size() == designed && maximumSize() != designed) {
        setMaximumSize(designed);
    }
}

void Form1::SetCaption(std::string_view caption) {
    command1_->setText(ToQString(caption));
    // The handler keeps the event loop waiting until it ends; only an
    // immediate repaint lets the busy caption be seen during a trace.
    command1_->repaint();
}

ParameterSheet Form1::CurrentSheet() const {
    ParameterSheet sheet(QLocale::system().decimalPoint().toStdString());
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        sheet.SetText(FieldAt(i), text_[i]->text().toStdString());
    }
    return sheet;
}

void Form1::RunHandler(const std::function<void(const Portrait&)>& routine) {
    // Fields cannot change while a handler runs: one reading serves it all.
    const ParameterSheet sheet = CurrentSheet();
    const Portrait portrait{sheet, picture1_->Canvas(), *this};
    try {
        routine(portrait);
    } catch (const Failure& failure) {
        ReportFailure(failure);
        return;
    }
    picture1_->update();
}

void Form1::ReportFailure(const Failure& failure) {
    // What was drawn before the failure stays, and is shown behind the
    // message; the tracer has already put the run caption back.
    picture1_->update();
    report_(*this, QString::fromStdString(FailureMessage(failure)));
    if (const std::optional<FieldId> field = failure.Field()) {
        QLineEdit* edit = text_[FieldIndex(*field)];
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void Form1::Load() {
    RunHandler([](const Portrait& portrait) { ResetPlot(portrait.sheet, portrait.canvas); });
}

// Both clear the plot before anything else, so they are where a window
// that has moved to a screen of another density takes up its canvas.
void Form1::Command1Click() {
    picture1_->AdoptScreenDensity();
    RunHandler([](const Portrait& portrait) { DrawSeedGrid(portrait); });
}

void Form1::Command2Click() {
    picture1_->AdoptScreenDensity();
    RunHandler([](const Portrait& portrait) { ResetPlot(portrait.sheet, portrait.canvas); });
}

void Form1::Picture1MouseDown(int column, int row) {
    RunHandler([this, column, row](const Portrait& portrait) {
        // Before the handler applies its own mapping: the press belongs to
        // the one the previous action left.
        const RasterCanvas::UserPoint pressed = picture1_->Canvas().PointAtPixel(column, row);
        TracePressedPoint(portrait, pressed.x, pressed.y);
    });
}

}  // namespace cordalia
