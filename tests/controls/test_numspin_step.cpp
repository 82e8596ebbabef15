// Stepping an entry box: by one, or along the frequency grid for crossover
// frequencies above 50 Hz, limited to the range, and reported once.

#include "controls/NumSpin.h"
#include "support/TestMain.h"

#include <QSignalSpy>

class TestNumSpinStep : public QObject {
    Q_OBJECT
private slots:
    void steps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");

        QTest::newRow("grid up from 1000") << int(SpinTypeHLFreq) << 20 << 20000 << 1000 << true << 1030;
        QTest::newRow("grid down from 1000") << int(SpinTypeHLFreq) << 20 << 20000 << 1000 << false << 972;
        QTest::newRow("50 steps by one") << int(SpinTypeHLFreq) << 20 << 20000 << 50 << true << 51;
        QTest::newRow("50 down by one") << int(SpinTypeHLFreq) << 20 << 20000 << 50 << false << 49;
        QTest::newRow("grid from 51") << int(SpinTypeHLFreq) << 20 << 20000 << 51 << true << 52;
        QTest::newRow("grid from 52") << int(SpinTypeHLFreq) << 20 << 20000 << 52 << true << 54;
        QTest::newRow("grid from 54") << int(SpinTypeHLFreq) << 20 << 20000 << 54 << true << 55;
        QTest::newRow("grid down from 51") << int(SpinTypeHLFreq) << 20 << 20000 << 51 << false << 49;
        QTest::newRow("20000 stays") << int(SpinTypeHLFreq) << 20 << 20000 << 20000 << true << 20000;
        QTest::newRow("grid limited to the maximum") << int(SpinTypeHLFreq) << 20 << 19000 << 18486 << true << 19000;
        QTest::newRow("grid limited to the minimum") << int(SpinTypeHLFreq) << 1000 << 20000 << 1000 << false << 1000;
        QTest::newRow("EQ freq steps by one") << int(SpinTypeEQFreq) << 20 << 20000 << 1000 << true << 1001;
        QTest::newRow("plain up") << int(SpinTypePlain) << 0 << 600 << 5 << true << 6;
        QTest::newRow("plain down") << int(SpinTypePlain) << 0 << 600 << 5 << false << 4;
        QTest::newRow("plain at the maximum") << int(SpinTypePlain) << 0 << 600 << 600 << true << 600;
        QTest::newRow("plain at the minimum") << int(SpinTypePlain) << 0 << 600 << 0 << false << 0;
    }
    void steps()
    {
        QFETCH(int, type);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, expected);

        NumSpin box;
        box.setSpinRange(min, max);
        box.setSpinType(type, false);
        // The single step is not what a step uses.
        box.setSpinScale(10);
        box.setSpinValue(start);
        box.Route = 4;
        QSignalSpy changed(&box, &NumSpin::spinValue_Changed);

        up ? box.stepAdd() : box.stepRedu();

        QCOMPARE(box.value(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), expected);
        QCOMPARE(changed.at(0).at(1).toInt(), 4);
    }

    void repeatedStepsWalkTheGrid()
    {
        NumSpin box;
        box.setSpinRange(20, 20000);
        box.setSpinType(SpinTypeHLFreq, false);
        box.setSpinValue(50);
        QList<int> walked;
        connect(&box, &NumSpin::spinValue_Changed, this, [&walked](int value) { walked << value; });

        for (int i = 0; i < 4; ++i)
            box.stepAdd();

        QCOMPARE(walked, (QList<int>{51, 52, 54, 55}));
        QCOMPARE(box.text(), QStringLiteral("55Hz"));
    }
};

TAVRIK_TEST_MAIN(TestNumSpinStep)
#include "test_numspin_step.moc"
