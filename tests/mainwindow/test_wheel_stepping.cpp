// The wheel steps the focused entry box or slider wherever the pointer is;
// the control under the pointer is left alone. With nothing focused, or a
// wheel event that turns nothing, the event goes on to the control under the pointer.

#include "EventCounter.h"
#include "FixturePanels.h"
#include "StepFilter.h"
#include "support/TestMain.h"

#include <QLineEdit>

namespace {
// Which control holds the focus when the wheel turns. Nothing focuses a plain QLineEdit that is
// not in the step filter's list.
enum class Focused { Box, Slider, Nothing };

// This is one notch in QWheelEvent's angleDelta, which is counted in eighths of a degree (15
// degrees is 120).
constexpr int OneNotch = 120;
}
// Declaring the enum as a metatype lets QTest::addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(Focused)

class TestWheelStepping : public QObject {
    Q_OBJECT
private slots:
    void wheel_data()
    {
        QTest::addColumn<Focused>("focused");
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<int>("boxValue");
        QTest::addColumn<int>("sliderValue");
        QTest::addColumn<bool>("passedOn");

        const int box = FixtureBoxValue;
        QTest::newRow("box, turned up") << Focused::Box << QPoint(0, OneNotch) << box + 1 << FixtureSliderStart << false;
        QTest::newRow("box, turned down") << Focused::Box << QPoint(0, -OneNotch) << box - 1 << FixtureSliderStart << false;
        // A sideways tilt of -120 on x steps the box down by one, just as a downward turn does, so
        // the horizontal delta counts too.
        QTest::newRow("box, tilted sideways") << Focused::Box << QPoint(-OneNotch, 0) << box - 1 << FixtureSliderStart << false;
        // A zero delta turns nothing. The box keeps its value and the event goes on to the control
        // under the pointer.
        QTest::newRow("box, no turn") << Focused::Box << QPoint(0, 0) << box << FixtureSliderStart << true;
        QTest::newRow("slider, turned up") << Focused::Slider << QPoint(0, OneNotch) << box << FixtureSliderStart + 1 << false;
        QTest::newRow("slider, turned down") << Focused::Slider << QPoint(0, -OneNotch) << box << FixtureSliderStart - 1 << false;
        QTest::newRow("slider, no turn") << Focused::Slider << QPoint(0, 0) << box << FixtureSliderStart << true;
        QTest::newRow("nothing focused") << Focused::Nothing << QPoint(0, OneNotch) << box << FixtureSliderStart << true;
    }
    void wheel()
    {
        QFETCH(Focused, focused);
        QFETCH(QPoint, turn);
        QFETCH(int, boxValue);
        QFETCH(int, sliderValue);
        QFETCH(bool, passedOn);

        FixturePanels window;
        PixmapSlider* slider = FixturePanels::NewSlider(&window);
        QWidget* other = new QLineEdit(&window);
        FocusListLayout layout;
        StepFilter filter(BuildSpinFocusList(window.panels, ShownEQBands(0), &layout), layout, {slider});
        NumSpin* box = FixturePanels::Box(window.panels.strips[0], "QSpin_CH_Gain");
        // This box is a different one from the focused strip box, so a step landing on the
        // pointer's control instead of the focused one shows up.
        NumSpin* underPointer = FixturePanels::Box(window.panels.columns[4], "QSpin_EQDB");
        QVERIFY(window.ShowActive());
        QWidget* focusTarget = focused == Focused::Box ? static_cast<QWidget*>(box)
                             : focused == Focused::Slider ? static_cast<QWidget*>(slider) : other;
        QVERIFY(FixturePanels::GiveFocus(focusTarget));
        // Counting starts after the focus is given, so only the wheel event sent below is counted.
        EventCounter reached(underPointer, QEvent::Wheel);

        const QPointF inside(underPointer->rect().center());
        // The pixel delta is left empty, so only the angle delta in turn can step anything.
        QWheelEvent event(inside, QPointF(underPointer->mapToGlobal(inside.toPoint())), QPoint(), turn, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the checks below need no waiting.
        QApplication::sendEvent(underPointer, &event);

        QCOMPARE(box->value(), boxValue);
        QCOMPARE(slider->value(), sliderValue);
        QCOMPARE(underPointer->value(), FixtureBoxValue);
        // passedOn is met when at least one wheel event reached the control under the pointer.
        QCOMPARE(reached.count() > 0, passedOn);
    }
};

TAVRIK_TEST_MAIN(TestWheelStepping)
#include "test_wheel_stepping.moc"
