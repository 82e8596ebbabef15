// The wheel steps an entry box only while it has the focus; otherwise the
// box leaves the event unaccepted, so the toolkit hands it to the parent.

#include "controls/NumSpin.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
constexpr int WaitMs = 5000;
constexpr int OneNotch = 120;
}

class TestNumSpinWheel : public QObject {
    Q_OBJECT
private slots:
    void wheel_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("focused up") << true << 1 << 15 << true;
        QTest::newRow("focused down") << true << -1 << 5 << true;
        QTest::newRow("unfocused") << false << 1 << 10 << false;
    }
    void wheel()
    {
        QFETCH(bool, focused);
        QFETCH(int, notches);
        QFETCH(int, value);
        QFETCH(bool, accepted);

        QWidget panel;
        auto* layout = new QVBoxLayout(&panel);
        auto* box = new NumSpin(&panel);
        auto* other = new QLineEdit(&panel);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setSpinRange(0, 100);
        box->setSpinType(SpinTypePlain, false);
        // The toolkit's wheel step is the single step, which the scale sets.
        box->setSpinScale(5);
        box->setSpinValue(10);
        panel.show();
        panel.activateWindow();
        QApplication::setActiveWindow(&panel);
        QWidget* focusTarget = focused ? static_cast<QWidget*>(box) : other;
        focusTarget->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(focusTarget->hasFocus(), WaitMs);

        const QPointF inside(box->rect().center());
        QWheelEvent event(inside, QPointF(box->mapToGlobal(inside.toPoint())), QPoint(), QPoint(0, notches * OneNotch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);

        QCOMPARE(box->value(), value);
        QCOMPARE(event.isAccepted(), accepted);
    }
};

TAVRIK_TEST_MAIN(TestNumSpinWheel)
#include "test_numspin_wheel.moc"
