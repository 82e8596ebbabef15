#include "controls/CustomButton.h"

#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {
// Long enough for any beat of the button to have come even on a loaded machine.
constexpr int QuietWaitMs = 700;
constexpr int SignalWaitMs = 5000;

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
}

class TestRepeatButton : public QObject {
    Q_OBJECT

private slots:
    void pressStartsTheFirstStepAndTheBeat()
    {
        CustomButton button(nullptr);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(ActiveIntervals(button), (QList<int>{100, 200}));
        for (const QTimer* timer : button.findChildren<QTimer*>())
            QVERIFY(!timer->isSingleShot());
        QTest::mouseRelease(&button, Qt::LeftButton);
    }

    void heldButtonStepsUntilReleased()
    {
        CustomButton button(nullptr);
        QSignalSpy stepped(&button, &CustomButton::mouseClicked);
        QSignalSpy toolkitClicked(&button, &QPushButton::clicked);

        QTest::mousePress(&button, Qt::LeftButton);
        QVERIFY(!button.isDown());
        QVERIFY(stepped.wait(SignalWaitMs));
        // The first step comes from the 100 ms timer, which then stops; the beat goes on.
        QCOMPARE(ActiveIntervals(button), QList<int>{200});
        QTRY_VERIFY_WITH_TIMEOUT(stepped.count() >= 3, SignalWaitMs);
        QTest::mouseRelease(&button, Qt::LeftButton);

        QVERIFY(ActiveIntervals(button).isEmpty());
        const int steps = stepped.count();
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), steps);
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

        QTest::mousePress(&button, Qt::RightButton, {}, where);
        QVERIFY(ActiveIntervals(button).isEmpty());
        QTest::mouseRelease(&button, Qt::RightButton, {}, where);

        QCOMPARE(rightClicked.count(), 1);
        QCOMPARE(rightClicked.at(0).at(0).toPoint(), button.mapToGlobal(where));
        QVERIFY(!stepped.wait(QuietWaitMs));
        QCOMPARE(stepped.count(), 0);
    }
};

TAVRIK_TEST_MAIN(TestRepeatButton)
#include "test_repeat_button.moc"
