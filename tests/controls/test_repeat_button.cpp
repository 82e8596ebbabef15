/*
 * Tests CustomButton's press-and-hold stepping. A left press starts two repeating precise timers.
 * The 100 ms timer gives the first mouseClicked step and then stops, and the 200 ms beat keeps
 * stepping until the release. A quick click still gets its single first step, and a right click
 * reports its screen position through rightButtonClicked without starting any timer. The
 * data-driven case checks that each event which keeps the release from arriving stops every timer.
 * ActiveIntervals reads the button's child timers to see which ones are running at each point.
 */
#include "controls/CustomButton.h"

#include "support/TestMain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {
// Long enough for any beat of the button to have come even on a loaded machine.
constexpr int QuietWaitMs = 700;
// Upper bound for waiting on a step that must come; QuietWaitMs bounds the wait for one that must
// not.
constexpr int SignalWaitMs = 5000;

// Collects the intervals of the button's running child timers, sorted so the result does not
// depend on child order; with both timers running it gives {100, 200}.
QList<int> ActiveIntervals(const CustomButton& button)
{
    QList<int> intervals;
    for (const QTimer* timer : button.findChildren<QTimer*>()) {
        if (timer->isActive())
            intervals.append(timer->interval());
    }
    std::sort(intervals.begin(), intervals.end());
    return intervals;
}

// What can happen to a held button that keeps its release from coming.
enum class Interruption { Hidden, Disabled, WindowDisabled, MouseGrabbed, PopupOpened, WindowLeft };
}
// Lets QTest::addColumn and QFETCH carry the enum through QVariant.
Q_DECLARE_METATYPE(Interruption)

class TestRepeatButton : public QObject {
    Q_OBJECT

private slots:
    void pressStartsTheFirstStepAndTheBeat()
    {
        CustomButton button(nullptr);
        QTest::mousePress(&button, Qt::LeftButton);
        // The extra parentheses keep the brace list's comma from splitting the macro's arguments.
        QCOMPARE(ActiveIntervals(button), (QList<int>{100, 200}));
        // A coarse timer may beat up to 5 % early: 190 ms instead of 200.
        for (const QTimer* timer : button.findChildren<QTimer*>()) {
            // Both timers repeat, so the button itself must stop the 100 ms one after its first
            // timeout, as the next test checks.
            QVERIFY(!timer->isSingleShot());
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
        QTest::mouseRelease(&button, Qt::LeftButton);
    }

    void heldButtonStepsUntilReleased()
    {
        CustomButton button(nullptr);
        QSignalSpy stepped(&button, &CustomButton::mouseClicked);
        QSignalSpy toolkitClicked(&button, &QPushButton::clicked);

        QTest::mousePress(&button, Qt::LeftButton);
        // Pressing does not put the button into the toolkit's down state.
        QVERIFY(!button.isDown());
        QVERIFY(stepped.wait(SignalWaitMs));
        // The first step comes from the 100 ms timer, which then stops; the beat goes on.
        QCOMPARE(ActiveIntervals(button), QList<int>{200});
        // Three steps means the first step and at least two beats.
        QTRY_VERIFY_WITH_TIMEOUT(stepped.count() >= 3, SignalWaitMs);
        QTest::mouseRelease(&button, Qt::LeftButton);

        QVERIFY(ActiveIntervals(button).isEmpty());
        const int steps = stepped.count();
        // With no timer left running, a quiet QuietWaitMs shows that no late step arrives.
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), steps);
        // Steps come only through mouseClicked; QPushButton::clicked never fires.
        QCOMPARE(toolkitClicked.count(), 0);
    }

    void quickClickStillStepsOnce()
    {
        CustomButton button(nullptr);
        QSignalSpy stepped(&button, &CustomButton::mouseClicked);

        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        // The release stops the beat but not the first step.
        QCOMPARE(ActiveIntervals(button), QList<int>{100});

        QVERIFY(stepped.wait(SignalWaitMs));
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), 1);
    }

    void rightClickReportsWhereAndStepsNothing()
    {
        CustomButton button(nullptr);
        button.resize(31, 23);
        QSignalSpy stepped(&button, &CustomButton::mouseClicked);
        QSignalSpy rightClicked(&button, &CustomButton::rightButtonClicked);
        const QPoint where(7, 9);

        // The button was resized so that the point (7, 9) lies inside it.
        QTest::mousePress(&button, Qt::RightButton, {}, where);
        QVERIFY(ActiveIntervals(button).isEmpty());
        QTest::mouseRelease(&button, Qt::RightButton, {}, where);

        QCOMPARE(rightClicked.count(), 1);
        // The reported point is global, not local to the button.
        QCOMPARE(rightClicked.at(0).at(0).toPoint(), button.mapToGlobal(where));
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), 0);
    }

    void holdEndsWhenNoReleaseCanCome_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("hidden") << Interruption::Hidden;
        QTest::newRow("disabled") << Interruption::Disabled;
        QTest::newRow("its window disabled") << Interruption::WindowDisabled;
        QTest::newRow("another widget grabs the mouse") << Interruption::MouseGrabbed;
        QTest::newRow("a popup opens") << Interruption::PopupOpened;
        QTest::newRow("another window becomes active") << Interruption::WindowLeft;
    }

    void holdEndsWhenNoReleaseCanCome()
    {
        QFETCH(Interruption, interruption);
        QWidget window;
        auto* button = new CustomButton(&window);
        button->setGeometry(10, 10, 31, 23);
        auto* other = new QWidget(&window);
        other->setGeometry(60, 10, 31, 23);
        window.resize(120, 50);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget popup(nullptr, Qt::Popup);
        QWidget elsewhere;
        QSignalSpy stepped(button, &CustomButton::mouseClicked);

        QTest::mousePress(button, Qt::LeftButton);
        // Waiting for the first step makes sure the hold is under way before it is interrupted.
        QVERIFY(stepped.wait(SignalWaitMs));
        switch (interruption) {
        case Interruption::Hidden: button->hide(); break;
        case Interruption::Disabled: button->setEnabled(false); break;
        case Interruption::WindowDisabled: window.setEnabled(false); break;
        case Interruption::MouseGrabbed: other->grabMouse(); break;
        case Interruption::PopupOpened:
            popup.resize(40, 40);
            popup.show();
            break;
        case Interruption::WindowLeft:
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            break;
        }

        // QTRY because some interruptions, such as another window becoming active, reach the
        // button only through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(ActiveIntervals(*button).isEmpty(), SignalWaitMs);
        const int steps = stepped.count();
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), steps);
        // Ends the grab taken in the MouseGrabbed row so that it does not outlast the test.
        other->releaseMouse();
    }
};

TAVRIK_TEST_MAIN(TestRepeatButton)
#include "test_repeat_button.moc"
