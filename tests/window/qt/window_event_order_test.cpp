// SPDX-License-Identifier: MIT
// Input made while a run goes on waits, and is handled after it, in order.
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <functional>

#include "dynamics/trajectory_tracer.h"
#include "tests/window/qt/support/reference_plot.h"
#include "tests/window/qt/support/shown_form.h"

using namespace cordalia;
using namespace cordalia::testing;

namespace {

// Calls act once, the first time the run button is painted busy: the
// middle of a run, with the handler still on the stack.
class DuringTheRun : public QObject {
public:
    DuringTheRun(QPushButton* runButton, std::function<void()> act) : button_(runButton), act_(std::move(act)) {
        button_->installEventFilter(this);
    }
    bool happened = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!happened && watched == button_ && event->type() == QEvent::Paint &&
            button_->text() == QString::fromUtf8(kBusyCaption.data())) {
            happened = true;
            act_();
        }
        return false;
    }

private:
    QPushButton* button_;
    std::function<void()> act_;
};

// A press and a release of the left button, queued as the window system
// queues them while the program is busy.
void QueueClick(QWidget* widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(widget, new QMouseEvent(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                                                            Qt::LeftButton, held, Qt::NoModifier));
    }
}

}  // namespace

class WindowEventOrderTest : public QObject {
    Q_OBJECT

private slots:
    void inputDuringARunComesAfterItInOrder_data();
    void inputDuringARunComesAfterItInOrder();
};

void WindowEventOrderTest::inputDuringARunComesAfterItInOrder_data() {
    QTest::addColumn<QStringList>("queued");  // controls clicked during the first run
    QTest::newRow("Borrar Todo, then a press") << QStringList{"Command2", "Picture1"};
    QTest::newRow("a press, then Listo! again") << QStringList{"Picture1", "Command1"};
    QTest::newRow("Listo! again, then a press") << QStringList{"Command1", "Picture1"};
}

void WindowEventOrderTest::inputDuringARunComesAfterItInOrder() {
    QFETCH(QStringList, queued);
    ShownForm shown;
    const QPoint pressed(400, 150);
    DuringTheRun during(shown.Command1(), [&] {
        for (const QString& name : queued) {
            auto* control = shown.Form().findChild<QWidget*>(name);
            QueueClick(control, name == QLatin1String("Picture1") ? pressed : control->rect().center());
        }
    });

    shown.ClickRun();
    QVERIFY(during.happened);
    // The run ended untouched by what was queued meanwhile.
    ReferencePlot expected(LargeLayout());
    expected.Run();
    QCOMPARE(DifferingPixels(shown.ShownPlot(), expected.Image()), 0);

    // Then each click in its turn; any other order, or a click lost, leaves
    // another picture.
    QCoreApplication::sendPostedEvents();
    for (const QString& name : queued) {
        if (name == QLatin1String("Command1")) expected.Run();
        if (name == QLatin1String("Command2")) expected.Clear();
        if (name == QLatin1String("Picture1")) expected.Press(pressed.x(), pressed.y());
    }
    QCOMPARE(DifferingPixels(shown.ShownPlot(), expected.Image()), 0);
    QCOMPARE(shown.Command1()->text(), QString::fromUtf8(kRunCaption.data()));
}

QTEST_MAIN(WindowEventOrderTest)
#include "window_event_order_test.moc"
