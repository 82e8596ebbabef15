// Stepping an entry box: by one, or along the frequency grid for crossover
// frequencies above 50 Hz, limited to the range, and reported once; the
// toolkit's own steps are reported as they are made; a text with no number
// steps from the value the box showed.

#include "controls/NumSpin.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {
// How a focused box is stepped up: the toolkit's keys and wheel, or a window's step.
enum class StepUp { Wheel, UpKey, PageUpKey, WindowStep };

void Step(NumSpin& box, StepUp how)
{
    switch (how) {
    case StepUp::Wheel:
        testsupport::WheelNotch(&box);
        break;
    case StepUp::UpKey:
        QTest::keyClick(&box, Qt::Key_Up);
        break;
    case StepUp::PageUpKey:
        QTest::keyClick(&box, Qt::Key_PageUp);
        break;
    case StepUp::WindowStep:
        box.stepAdd();
        break;
    }
}
}
Q_DECLARE_METATYPE(StepUp)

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

    // The box's text cleared or left with a minus sign, then stepped up at
    // once: the step starts from the value shown before, is reported at once
    // with the box still focused, and the box shows its value.
    void aTextWithoutANumberStepsFromTheShownValue_data()
    {
        QTest::addColumn<QString>("typed");   // over the selected text; empty: BackSpace
        QTest::addColumn<StepUp>("how");
        QTest::addColumn<int>("expected");
        constexpr int Start = 337;
        QTest::newRow("cleared, wheel") << QString() << StepUp::Wheel << Start + 1;
        QTest::newRow("cleared, Up") << QString() << StepUp::UpKey << Start + 1;
        QTest::newRow("cleared, PageUp") << QString() << StepUp::PageUpKey << Start + 10;
        QTest::newRow("cleared, a window's step") << QString() << StepUp::WindowStep << Start + 1;
        QTest::newRow("minus sign, wheel") << "-" << StepUp::Wheel << Start + 1;
        QTest::newRow("minus sign, a window's step") << "-" << StepUp::WindowStep << Start + 1;
        QTest::newRow("typed 2 ms, wheel") << "2" << StepUp::Wheel << 97;
    }
    void aTextWithoutANumberStepsFromTheShownValue()
    {
        QFETCH(QString, typed);
        QFETCH(StepUp, how);
        QFETCH(int, expected);
        QWidget window;
        auto* box = new NumSpin(&window);
        box->setSpinRange(0, 960);
        box->setSpinType(SpinTypeDelayMs, false);
        box->setSpinValue(337);
        box->Route = 1;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, typed);
        QSignalSpy changed(box, &NumSpin::spinValue_Changed);

        Step(*box, how);

        QVERIFY(box->hasFocus());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), expected);
        QCOMPARE(changed.at(0).at(1).toInt(), 1);
        QCOMPARE(box->value(), expected);
        QCOMPARE(box->text(), box->textFromValue(expected));
        // Typing now replaces the stepped value whole.
        QCOMPARE(box->findChild<QLineEdit*>()->selectedText(), box->text());
    }
};

TAVRIK_TEST_MAIN(TestNumSpinStep)
#include "test_numspin_step.moc"
