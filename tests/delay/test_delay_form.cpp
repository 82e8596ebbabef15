// The delay form: the box, the slider and its minus and plus buttons write the
// delay of the selected output only, each keeping the other in step; the unit
// buttons choose the display unit and write nothing.

#include <QSignalSpy>

#include <array>

#include "controls/CustomButton.h"
#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "delay/DelayForm.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"

using Outputs = std::array<int, OutChannelMax>;
// Lets the std::array of per-output delays travel through a QTest data column, which stores cells
// as QVariant.
Q_DECLARE_METATYPE(Outputs)

namespace {
constexpr int Selected = 2;
// Each output starts at a different delay so a write to the wrong output shows up in StoredDelays.
// The selected output starts at 958, two steps below the 960 maximum, so the plus rows reach the
// cap.
constexpr Outputs StartDelays{10, 20, 958, 40, 50, 60};
// Output 3 is linked with 4; the form leaves links alone.
constexpr Outputs Groups{0, 1, 2, 2, 4, 5};

// Reads every output, not just the selected one, so a single comparison also catches stray writes
// to other outputs.
Outputs StoredDelays()
{
    Outputs delays{};
    for (int c = 0; c < OutChannelMax; ++c)
        delays[std::size_t(c)] = CurProgram.channels[std::size_t(c)].settings.delay();
    return delays;
}

Outputs WithSelected(int delay)
{
    Outputs delays = StartDelays;
    delays[Selected] = delay;
    return delays;
}

// Looks the widget up by object name among all of the form's descendants.
template <typename T>
T* Child(QWidget* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

// Shown, active and loaded from the image, as its owner would leave it.
bool ShowLoaded(DelayForm& form)
{
    form.show();
    // Keyboard clicks and focus changes need the window to be active first.
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    // Loads the delay of CurOutCH into the box and slider. Before this call the box reads 0, as
    // loadsTheSelectedOutput shows.
    form.UpdateDelayValue();
    return true;
}

enum class Edit { Typed, Slider, Plus, Minus, UnitCm, UnitMs, UnitInch };

// A step of the steps table: a key, or one wheel notch up.
constexpr int WheelNotchUp = 0;
}
// Needed for the Edit data column.
Q_DECLARE_METATYPE(Edit)

class TestDelayForm : public QObject {
    Q_OBJECT

private slots:
    // A stored delay beyond 20 ms is warned about in the tool's box; the
    // tests answer it.
    void initTestCase()
    {
        // Answers every message box with 1 so a warned delay never blocks a test. The text and the
        // other arguments are ignored.
        SetMsgBoxAnswerer([](const QString&, int, int, int) { return 1; });
    }
    void cleanupTestCase() { SetMsgBoxAnswerer({}); }

    // Runs before each row, so every row starts from the same delays, unit, TempSetting, selection
    // and links.
    void init()
    {
        InitDefaultData();
        DelayUnit = DelayUnitMs;
        TempSetting = 75;
        CurOutCH = Selected;
        for (int c = 0; c < OutChannelMax; ++c) {
            CurProgram.channels[std::size_t(c)].settings.setDelay(std::uint16_t(StartDelays[std::size_t(c)]));
            LinkGroupID[std::size_t(c)] = Groups[std::size_t(c)];
        }
    }

    void editsWriteTheSelectedOutputOnly_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("times");
        QTest::addColumn<Outputs>("expected");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QStringList>("checked");
        // The stored delay counts 48 steps per millisecond, so 1 ms is stored as 48 and 20 ms as
        // 960.
        QTest::newRow("typed 1 ms") << Edit::Typed << "1" << 1 << WithSelected(48) << int(DelayUnitMs) << "1.000"
                                    << QStringList{"QBtn_Uint_MS"};
        // 25 ms would be 1200 steps. It is held at 960, which is shown as 20.000.
        QTest::newRow("typed beyond 20 ms") << Edit::Typed << "25" << 1 << WithSelected(960) << int(DelayUnitMs)
                                            << "20.000" << QStringList{"QBtn_Uint_MS"};
        // For the slider row, the times column holds the slider's target value: 480 / 48 = 10 ms.
        QTest::newRow("slider to 480") << Edit::Slider << QString() << 480 << WithSelected(480) << int(DelayUnitMs)
                                       << "10.000" << QStringList{"QBtn_Uint_MS"};
        // 958 + 1 = 959, and 959 / 48 = 19.979 ms.
        QTest::newRow("plus once") << Edit::Plus << QString() << 1 << WithSelected(959) << int(DelayUnitMs) << "19.979"
                                   << QStringList{"QBtn_Uint_MS"};
        // The steps go 959, then 960, then stay at 960.
        QTest::newRow("plus three times stops at 960") << Edit::Plus << QString() << 3 << WithSelected(960)
                                                       << int(DelayUnitMs) << "20.000" << QStringList{"QBtn_Uint_MS"};
        // 958 − 2 = 956, and 956 / 48 = 19.917 ms.
        QTest::newRow("minus twice") << Edit::Minus << QString() << 2 << WithSelected(956) << int(DelayUnitMs)
                                     << "19.917" << QStringList{"QBtn_Uint_MS"};
        // A unit button changes only the text and DelayUnit. The stored delays stay at
        // StartDelays.
        QTest::newRow("cm writes nothing") << Edit::UnitCm << QString() << 1 << StartDelays << int(DelayUnitCm)
                                           << "691" << QStringList{"QBtn_Uint_CM"};
        QTest::newRow("inch writes nothing") << Edit::UnitInch << QString() << 1 << StartDelays << int(DelayUnitInch)
                                             << "272" << QStringList{"QBtn_Uint_INCH"};
        // Clicking MS while already in ms keeps the 958 steps shown as 19.958.
        QTest::newRow("ms writes nothing") << Edit::UnitMs << QString() << 1 << StartDelays << int(DelayUnitMs)
                                           << "19.958" << QStringList{"QBtn_Uint_MS"};
    }
    void editsWriteTheSelectedOutputOnly()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, typed);
        QFETCH(int, times);
        QFETCH(Outputs, expected);
        QFETCH(int, unit);
        QFETCH(QString, boxText);
        QFETCH(QStringList, checked);

        DelayForm form;
        QVERIFY(ShowLoaded(form));
        auto* box = Child<NumSpin>(&form, "QSP_Delay");
        auto* slider = Child<PixmapSlider>(&form, "QSlider_Delay");
        // Counts slider moves, so the typed row can show the slider was set without a signal.
        QSignalSpy sliderMoves(slider, &PixmapSlider::valueChanged);
        switch (edit) {
        case Edit::Typed:
            box->setFocus(Qt::OtherFocusReason);
            // Ctrl+A selects the old text, so the typed digits replace it instead of being added
            // to it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            // Losing focus is what commits typed digits; see typedDigitsWaitForTheCommit.
            box->clearFocus();
            break;
        case Edit::Slider:
            slider->setValue(times, true);
            break;
        case Edit::Plus:
        case Edit::Minus: {
            auto* button = Child<CustomButton>(&form, edit == Edit::Plus ? "QBtn_DelayAdd" : "QBtn_DelayRedu");
            // Emits the button's signal directly, once per count, without any mouse events.
            for (int n = 0; n < times; ++n)
                emit button->mouseClicked();
            break;
        }
        case Edit::UnitCm:
            Child<myPushButton>(&form, "QBtn_Uint_CM")->click();
            break;
        case Edit::UnitMs:
            Child<myPushButton>(&form, "QBtn_Uint_MS")->click();
            break;
        case Edit::UnitInch:
            Child<myPushButton>(&form, "QBtn_Uint_INCH")->click();
            break;
        }

        QCOMPARE(StoredDelays(), expected);
        QCOMPARE(slider->value(), expected[Selected]);
        QCOMPARE(box->value(), expected[Selected]);
        QCOMPARE(DelayUnit, unit);
        QCOMPARE(box->text(), boxText);
        // Collects the checked unit buttons in CM, MS, INCH order, so the expected list holds
        // exactly one name.
        QStringList lit;
        for (const char* name : {"QBtn_Uint_CM", "QBtn_Uint_MS", "QBtn_Uint_INCH"}) {
            if (Child<myPushButton>(&form, name)->isBtnChecked())
                lit << QString::fromLatin1(name);
        }
        QCOMPARE(lit, checked);
        // A typed value moves the slider quietly, so it is written once.
        if (edit == Edit::Typed)
            QCOMPARE(sliderMoves.count(), 0);
    }

    // The box's own steps in the focused box: each is written when it is made
    // and moves the slider, before the focus leaves.
    void stepsAreWrittenAtOnce_data()
    {
        // 0 can mark a wheel notch because the Qt key codes used here are all non-zero.
        QTest::addColumn<QList<int>>("steps");    // keys, or WheelNotchUp
        QTest::addColumn<QList<int>>("delays");   // the selected output's delay after each step
        // Starting from 10: three notches give 11, 12, 13; two Ups give 14, 15; PageUp adds 10 to
        // reach 25.
        QTest::newRow("three wheel notches, two Ups and PageUp over 10")
            << QList<int>{WheelNotchUp, WheelNotchUp, WheelNotchUp, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageUp}
            << QList<int>{11, 12, 13, 14, 15, 25};
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QList<int>{9};
        // From 10, PageDown is held at 0, and a second PageDown leaves it at 0.
        QTest::newRow("PageDown stops at 0") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << QList<int>{0, 0};
    }
    void stepsAreWrittenAtOnce()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, delays);
        // Replaces the 958 that init stored, so steps in both directions have room.
        CurProgram.channels[Selected].settings.setDelay(10);
        DelayForm form;
        QVERIFY(ShowLoaded(form));
        auto* box = Child<NumSpin>(&form, "QSP_Delay");
        auto* slider = Child<PixmapSlider>(&form, "QSlider_Delay");
        box->setFocus(Qt::MouseFocusReason);
        // Key clicks and wheel notches go to the focused box, so a failed focus would make every
        // later check meaningless.
        QVERIFY(box->hasFocus());

        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i] == WheelNotchUp)
                testsupport::WheelNotch(box);
            else
                QTest::keyClick(box, Qt::Key(steps[i]));
            // Checked after each step, while the box still has focus, so each step is written
            // immediately and not on commit.
            QCOMPARE(StoredDelays()[Selected], delays[i]);
            QCOMPARE(slider->value(), delays[i]);
        }
        box->clearFocus();
        // Leaving the box writes nothing more.
        QCOMPARE(StoredDelays()[Selected], delays.last());
    }

    // The text cleared, then one wheel notch up: the delay steps from 337.
    void clearedBoxStepsFromItsValue()
    {
        CurProgram.channels[Selected].settings.setDelay(337);
        DelayForm form;
        QVERIFY(ShowLoaded(form));
        auto* box = Child<NumSpin>(&form, "QSP_Delay");
        // A real click at the box's centre gives it focus the way a user would. QTRY_VERIFY waits
        // until focus arrives.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, box->mapTo(&form, box->rect().center()));
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        // Select-all then Backspace leaves the text empty.
        QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        testsupport::WheelNotch(box);
        // The notch steps from the held value, 337 to 338, not from the empty text.
        QCOMPARE(StoredDelays()[Selected], 338);
        box->clearFocus();
        QCOMPARE(StoredDelays()[Selected], 338);
    }

    // Typed digits wait for the commit; a box only focused and left writes nothing.
    void typedDigitsWaitForTheCommit_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("whileTyping");
        QTest::addColumn<int>("afterLeaving");
        QTest::newRow("typed 2 ms") << 10 << "2" << 10 << 96;
        QTest::newRow("focused and left") << 10 << QString() << 10 << 10;
        // 1000 is above the 960 maximum. Focusing and leaving without typing keeps it as stored,
        // with no clamping.
        QTest::newRow("focused and left above the range") << 1000 << QString() << 1000 << 1000;
    }
    void typedDigitsWaitForTheCommit()
    {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, whileTyping);
        QFETCH(int, afterLeaving);
        CurProgram.channels[Selected].settings.setDelay(std::uint16_t(stored));
        DelayForm form;
        QVERIFY(ShowLoaded(form));
        auto* box = Child<NumSpin>(&form, "QSP_Delay");
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        // Digits still being typed leave the stored delay untouched.
        QCOMPARE(StoredDelays()[Selected], whileTyping);
        box->clearFocus();
        // After leaving, "2" is stored as 2 × 48 = 96.
        QCOMPARE(StoredDelays()[Selected], afterLeaving);
    }

    void holdingPlusStopsAtTheMaximum()
    {
        DelayForm form;
        QVERIFY(ShowLoaded(form));
        auto* plus = Child<CustomButton>(&form, "QBtn_DelayAdd");
        auto* slider = Child<PixmapSlider>(&form, "QSlider_Delay");
        // Counts the repeats sent while the button is held down.
        QSignalSpy steps(plus, &CustomButton::mouseClicked);
        QTest::mousePress(plus, Qt::LeftButton);
        // From 958, two repeats reach 960. Waiting for at least four, for up to 10 s, proves the
        // extra repeats stay at the cap.
        QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 4, 10000);
        QTest::mouseRelease(plus, Qt::LeftButton);
        QCOMPARE(slider->value(), 960);
        // Only the selected output changes while the button is held.
        QCOMPARE(StoredDelays(), WithSelected(960));
    }

    void loadsTheSelectedOutput()
    {
        DelayForm form;
        auto* box = Child<NumSpin>(&form, "QSP_Delay");
        QCOMPARE(box->value(), 0);
        // Index 4 starts at 50. The form is never shown, so only UpdateDelayValue loads it.
        CurOutCH = 4;
        form.UpdateDelayValue();
        QCOMPARE(box->value(), 50);
        QCOMPARE(Child<PixmapSlider>(&form, "QSlider_Delay")->value(), 50);
        // Loading a value writes nothing back to the stored delays.
        QCOMPARE(StoredDelays(), StartDelays);
    }
};

TAVRIK_TEST_MAIN(TestDelayForm)
#include "test_delay_form.moc"
