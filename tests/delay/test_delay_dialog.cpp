// The delay dialog: which outputs get a place on the plan, the delay texts in
// each unit and temperature, the edit of a committed value or of a step with
// its shift of the linked outputs, and the outputs or types that have no place.

#include <QCloseEvent>
#include <QComboBox>
#include <QSignalSpy>

#include <array>

#include "controls/NumSpin.h"
#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "delay/DelayArrowWidget.h"
#include "delay/DelayDlg.h"
#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/Units.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"

using Outputs = std::array<int, OutChannelMax>;
// Lets the six-output array serve as a test data column.
Q_DECLARE_METATYPE(Outputs)

namespace {
// The data rows label 50, 75 and 100 as 0, 25 and 50 °C; 75 is the 25 °C case.
constexpr int DefaultTemp = 75;
// Type 0 is the "none" case of placesOutputsByType.
constexpr int UnusedType = 0;

// For each output c, writes its type into CurSysData, its delay in samples into CurProgram and its
// link group into LinkGroupID. The dialog reads all three when it is built.
void SetOutputs(const Outputs& types, const Outputs& delays, const Outputs& groups)
{
    for (int c = 0; c < OutChannelMax; ++c) {
        CurSysData.setChType(c, Byte(types[std::size_t(c)]));
        CurProgram.channels[std::size_t(c)].settings.setDelay(std::uint16_t(delays[std::size_t(c)]));
        LinkGroupID[std::size_t(c)] = groups[std::size_t(c)];
    }
}

// Reads the delays back from CurProgram, where the dialog's edits land.
Outputs StoredDelays()
{
    Outputs delays{};
    for (int c = 0; c < OutChannelMax; ++c)
        delays[std::size_t(c)] = CurProgram.channels[std::size_t(c)].settings.delay();
    return delays;
}

// Finds a box by object name; returns null if there is none.
NumSpin* Box(QWidget* dialog, const QString& name)
{
    return dialog->findChild<NumSpin*>(name);
}

myPushButton* Button(QWidget* dialog, const QString& name)
{
    return dialog->findChild<myPushButton*>(name);
}

// Names of the buttons whose isBtnChecked is set, in findChildren order.
QStringList CheckedButtons(QWidget* dialog)
{
    QStringList names;
    for (myPushButton* b : dialog->findChildren<myPushButton*>()) {
        if (b->isBtnChecked())
            names << b->objectName();
    }
    return names;
}

// Types 1, 7, 2, 8, 3, 9: front-left and front-right tweeter, midrange, woofer.
constexpr Outputs DistinctTypes{1, 7, 2, 8, 3, 9};
// Each output has its own group, so no output is linked.
constexpr Outputs OwnGroups{0, 1, 2, 3, 4, 5};
// Outputs 1 and 2 linked.
constexpr Outputs FirstTwoLinked{0, 0, 2, 3, 4, 5};
// A step of stepsAreWrittenAtOnce that is no key.
constexpr int WheelNotchUp = 0;

// Selects all text of the box and types over it, as the user does after a click.
void TypeInto(NumSpin* box, const QString& text)
{
    // Focus first so the keys reach the box; Ctrl+A selects all, and the typed text replaces it.
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}
}

class TestDelayDialog : public QObject {
    Q_OBJECT

private slots:
    // A stored delay beyond 20 ms is warned about in the tool's box; the
    // tests answer it.
    void initTestCase()
    {
        // Every message box gets answer 1 without being shown; cleanupTestCase removes the
        // answerer with an empty function.
        SetMsgBoxAnswerer([](const QString&, int, int, int) { return 1; });
    }
    void cleanupTestCase() { SetMsgBoxAnswerer({}); }

    void init()
    {
        // Resets the shared defaults, unit, temperature and outputs before each test, so no test
        // depends on what the previous one left behind.
        InitDefaultData();
        InitGlobalConfig();
        DelayUnit = DelayUnitMs;
        TempSetting = DefaultTemp;
        SetOutputs(DistinctTypes, {}, OwnGroups);
    }

    void placesOutputsByType_data()
    {
        QTest::addColumn<Outputs>("types");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("routes");
        QTest::newRow("six types, six A places")
            << DistinctTypes
            << QStringList{"QSP_Delay_1", "QSP_Delay_7", "QSP_Delay_2", "QSP_Delay_8", "QSP_Delay_3", "QSP_Delay_9"}
            << QList<int>{0, 1, 2, 3, 4, 5};
        // Two outputs of type 1: output 0 takes the A place QSP_Delay_1, and output 2 takes the B
        // place QSP_DelayB_1.
        QTest::newRow("outputs 1 and 3 both front-left tweeter")
            << Outputs{1, 7, 1, UnusedType, UnusedType, UnusedType} << QStringList{"QSP_Delay_1", "QSP_DelayB_1", "QSP_Delay_7"}
            << QList<int>{0, 2, 1};
        // Three of type 1: the routes are {1, 2}, so output 0 gets no place and the later two take
        // A and B.
        QTest::newRow("three of one type: the first has no place")
            << Outputs{1, 1, 1, UnusedType, UnusedType, UnusedType} << QStringList{"QSP_Delay_1", "QSP_DelayB_1"}
            << QList<int>{1, 2};
        // Types 0, 25 and 30 get no box; only type 24, at route 3, shows.
        QTest::newRow("types without a place: none, 25, 30")
            << Outputs{UnusedType, 25, 30, 24, UnusedType, UnusedType} << QStringList{"QSP_Delay_24"} << QList<int>{3};
    }
    void placesOutputsByType()
    {
        QFETCH(Outputs, types);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, routes);
        // Delays of 10 to 60 make the value 10 × (route + 1) tell which output a box reads.
        SetOutputs(types, {10, 20, 30, 40, 50, 60}, OwnGroups);

        DelayDlg dialog;
        QStringList visible;
        QList<int> visibleRoutes;
        for (int i = 0; i < shown.size(); ++i) {
            NumSpin* box = Box(&dialog, shown[i]);
            QVERIFY(!box->isHidden());
            QCOMPARE(box->Route, routes[i]);
            QCOMPARE(box->value(), 10 * (routes[i] + 1));
        }
        int boxesShown = 0;
        for (NumSpin* box : dialog.findChildren<NumSpin*>())
            boxesShown += box->isHidden() ? 0 : 1;
        QCOMPARE(boxesShown, shown.size());
        // One DelayLinkList entry per visible box.
        QCOMPARE(DelayLinkList.size(), shown.size());
        QCOMPARE(CheckedButtons(&dialog), QStringList());
        // No output is current yet, so no button is checked and the arrow badge stays hidden.
        QVERIFY(dialog.findChild<DelayArrowWidget*>()->isHidden());
    }

    void delayTextsInEachUnit_data()
    {
        QTest::addColumn<int>("temp");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QStringList>("texts");   // ms, cm, inch
        // 48 samples are 1 ms: 24 samples show 0.500 ms, and the 960-sample maximum shows 20.000
        // ms. The cm and inch texts grow with temperature.
        QTest::newRow("0 °C, 24 samples") << 50 << 24 << QStringList{"0.500", "17", "7"};
        QTest::newRow("0 °C, 48 samples") << 50 << 48 << QStringList{"1.000", "33", "13"};
        QTest::newRow("0 °C, the maximum") << 50 << 960 << QStringList{"20.000", "662", "261"};
        QTest::newRow("25 °C, 48 samples") << 75 << 48 << QStringList{"1.000", "35", "14"};
        QTest::newRow("25 °C, 480 samples") << 75 << 480 << QStringList{"10.000", "346", "136"};
        QTest::newRow("25 °C, the maximum") << 75 << 960 << QStringList{"20.000", "692", "273"};
        QTest::newRow("50 °C, 48 samples") << 100 << 48 << QStringList{"1.000", "36", "14"};
        QTest::newRow("50 °C, the maximum") << 100 << 960 << QStringList{"20.000", "722", "285"};
    }
    void delayTextsInEachUnit()
    {
        QFETCH(int, temp);
        QFETCH(int, samples);
        QFETCH(QStringList, texts);
        TempSetting = temp;
        CurProgram.channels[0].settings.setDelay(std::uint16_t(samples));
        const std::array<int, 3> units{DelayUnitMs, DelayUnitCm, DelayUnitInch};

        DelayDlg dialog;
        QSignalSpy unitChanges(&dialog, &DelayDlg::delayUintChanged);
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("QCOMBOX_DelayUint"));
        NumSpin* box = Box(&dialog, QStringLiteral("QSP_Delay_1"));
        // The order cm, inch, ms changes the unit at every step, which gives exactly three
        // delayUintChanged signals and ends back in ms.
        for (int index : {1, 2, 0}) {
            list->setCurrentIndex(index);
            QCOMPARE(DelayUnit, units[std::size_t(index)]);
            QCOMPARE(box->text(), texts[index]);
            // The ms text has three decimals; cm and inch use up to six significant digits.
            // GetDelayValue must format the same as the box.
            QCOMPARE(QString::number(GetDelayValue(0, units[std::size_t(index)]), index == 0 ? 'f' : 'g', index == 0 ? 3 : 6),
                     texts[index]);
        }
        QCOMPARE(unitChanges.count(), 3);
        // Changing units never changes the stored samples.
        QCOMPARE(CurProgram.channels[0].settings.delay(), samples);
    }

    void editShiftsLinkedOutputs_data()
    {
        QTest::addColumn<Outputs>("delays");
        QTest::addColumn<QString>("typed");   // empty: a step instead
        QTest::addColumn<bool>("stepUp");
        QTest::addColumn<Outputs>("expected");
        QTest::addColumn<QList<int>>("updated");
        // 2.708 ms × 48 = 129.98, stored as 130. The change of +30 moves linked output 2 from 50
        // to 80, and UpdateDelay fires for channels 0 and 1.
        QTest::newRow("typed 130 over 100 moves the partner at 50 to 80")
            << Outputs{100, 50, 7, 0, 0, 0} << "2.708" << false << Outputs{130, 80, 7, 0, 0, 0} << QList<int>{0, 1};
        // 0.208 × 48 gives 10, a change of −90; 50 − 90 stops at 0.
        QTest::newRow("typed 10: the partner stops at 0")
            << Outputs{100, 50, 7, 0, 0, 0} << "0.208" << false << Outputs{10, 0, 7, 0, 0, 0} << QList<int>{0, 1};
        // 3 ms is 144 samples, a change of +44; 930 + 44 = 974 stops at 960.
        QTest::newRow("typed 144: the partner stops at 960")
            << Outputs{100, 930, 7, 0, 0, 0} << "3" << false << Outputs{144, 960, 7, 0, 0, 0} << QList<int>{0, 1};
        // 96 samples show as 2.000 ms, so typing 2 changes nothing, and there is no write and no
        // UpdateDelay.
        QTest::newRow("typed the shown value: nothing written")
            << Outputs{96, 50, 7, 0, 0, 0} << "2" << false << Outputs{96, 50, 7, 0, 0, 0} << QList<int>{};
        QTest::newRow("stepped up") << Outputs{100, 50, 7, 0, 0, 0} << QString() << true << Outputs{101, 51, 7, 0, 0, 0}
                                    << QList<int>{0, 1};
        QTest::newRow("stepped down") << Outputs{100, 50, 7, 0, 0, 0} << QString() << false
                                      << Outputs{99, 49, 7, 0, 0, 0} << QList<int>{0, 1};
        QTest::newRow("stepped down at 0: nothing written")
            << Outputs{0, 50, 7, 0, 0, 0} << QString() << false << Outputs{0, 50, 7, 0, 0, 0} << QList<int>{};
    }
    void editShiftsLinkedOutputs()
    {
        QFETCH(Outputs, delays);
        QFETCH(QString, typed);
        QFETCH(bool, stepUp);
        QFETCH(Outputs, expected);
        QFETCH(QList<int>, updated);
        SetOutputs(DistinctTypes, delays, FirstTwoLinked);

        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy updates(&dialog, &DelayDlg::UpdateDelay);
        NumSpin* box = Box(&dialog, QStringLiteral("QSP_Delay_1"));
        // An empty typed value means a step with stepAdd or stepRedu; otherwise the typed text is
        // committed by clearing the focus.
        if (typed.isEmpty()) {
            box->setFocus(Qt::OtherFocusReason);
            stepUp ? box->stepAdd() : box->stepRedu();
        } else {
            TypeInto(box, typed);
            // Typing alone writes nothing.
            QCOMPARE(StoredDelays(), delays);   // nothing moves before the commit
            box->clearFocus();
        }

        QCOMPARE(StoredDelays(), expected);
        QList<int> updatedChannels;
        for (const QList<QVariant>& call : updates)
            updatedChannels << call.at(0).toInt();
        QCOMPARE(updatedChannels, updated);
        // The linked output's box shows its shifted value.
        QCOMPARE(Box(&dialog, QStringLiteral("QSP_Delay_7"))->value(), expected[1]);
    }

    // A stored delay outside the boxes' range shows limited; focus alone must
    // not write that limit, and an edit shifts the linked output by what the
    // box changed from what it showed.
    void editCountsFromTheShownValue_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");   // empty: focus and leave only
        QTest::addColumn<Outputs>("expected");
        QTest::addColumn<QList<int>>("updated");
        // 1000 is beyond the 960 maximum; the box shows the limit, but focus and leave must not
        // store it.
        QTest::newRow("1000, focus and leave") << 1000 << QString() << Outputs{1000, 500, 7, 0, 0, 0} << QList<int>{};
        QTest::newRow("65535, focus and leave")
            << 65535 << QString() << Outputs{65535, 500, 7, 0, 0, 0} << QList<int>{};
        // Shown 960, typed 19 ms = 912, a change of −48 from the shown value, so linked output 2
        // goes from 500 to 452.
        QTest::newRow("1000 shown as 960, typed 19 ms")
            << 1000 << "19" << Outputs{912, 452, 7, 0, 0, 0} << QList<int>{0, 1};
        // Shown 0, typed 1 ms = 48, a change of +48, so linked output 2 goes from 500 to 548.
        QTest::newRow("65535 shown as 0, typed 1 ms")
            << 65535 << "1" << Outputs{48, 548, 7, 0, 0, 0} << QList<int>{0, 1};
    }
    void editCountsFromTheShownValue()
    {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(Outputs, expected);
        QFETCH(QList<int>, updated);
        SetOutputs(DistinctTypes, {stored, 500, 7, 0, 0, 0}, FirstTwoLinked);
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy updates(&dialog, &DelayDlg::UpdateDelay);
        NumSpin* box = Box(&dialog, QStringLiteral("QSP_Delay_1"));

        if (typed.isEmpty())
            box->setFocus(Qt::MouseFocusReason);
        else
            TypeInto(box, typed);
        // Moving the focus to another box commits the first.
        Box(&dialog, QStringLiteral("QSP_Delay_8"))->setFocus(Qt::MouseFocusReason);

        QCOMPARE(StoredDelays(), expected);
        QList<int> updatedChannels;
        for (const QList<QVariant>& call : updates)
            updatedChannels << call.at(0).toInt();
        QCOMPARE(updatedChannels, updated);
    }

    // The toolkit's own steps in a focused box: each one is written when it is
    // made, and shifts the linked output (100) with it.
    void stepsAreWrittenAtOnce_data()
    {
        QTest::addColumn<QList<int>>("steps");    // keys, or WheelNotchUp
        QTest::addColumn<QList<int>>("delays");   // output 1's delay after each step
        // Each wheel notch or Up is one sample; PageUp and PageDown are ten. From 48, PageUp gives
        // 58.
        QTest::newRow("three wheel notches and two Ups over 48")
            << QList<int>{WheelNotchUp, WheelNotchUp, WheelNotchUp, Qt::Key_Up, Qt::Key_Up}
            << QList<int>{49, 50, 51, 52, 53};
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QList<int>{47};
        QTest::newRow("PageUp") << QList<int>{Qt::Key_PageUp} << QList<int>{58};
        QTest::newRow("PageDown") << QList<int>{Qt::Key_PageDown} << QList<int>{38};
    }
    void stepsAreWrittenAtOnce()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, delays);
        constexpr int Start = 48;
        constexpr int Linked = 100;
        SetOutputs(DistinctTypes, {Start, Linked, 7, 0, 0, 0}, FirstTwoLinked);
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* box = Box(&dialog, QStringLiteral("QSP_Delay_1"));
        box->setFocus(Qt::MouseFocusReason);
        QVERIFY(box->hasFocus());

        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i] == WheelNotchUp) {
                testsupport::WheelNotch(box);
            } else {
                QTest::keyClick(box, Qt::Key(steps[i]));
            }
            // Written while the focus is still in the box.
            QCOMPARE(StoredDelays(), (Outputs{delays[i], Linked + delays[i] - Start, 7, 0, 0, 0}));
        }
        box->clearFocus();
        QCOMPARE(StoredDelays(), (Outputs{delays.last(), Linked + delays.last() - Start, 7, 0, 0, 0}));
    }

    // Box 1 clicked, its text cleared, one wheel notch up: output 1 steps
    // from its 400 and the linked output 2 moves with it from its 350.
    void clearedBoxStepsFromItsValue()
    {
        SetOutputs(DistinctTypes, {400, 350, 7, 0, 0, 0}, FirstTwoLinked);
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* box = Box(&dialog, QStringLiteral("QSP_Delay_1"));
        // A real click through the window gives the focus as a user's click does.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          box->mapTo(&dialog, box->rect().center()));
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(dialog.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Backspace);
        // The box text is now empty; the wheel notch must still step from the stored 400.
        QCOMPARE(box->text(), QString());

        testsupport::WheelNotch(box);

        QCOMPARE(StoredDelays(), (Outputs{401, 351, 7, 0, 0, 0}));
        box->clearFocus();
        QCOMPARE(StoredDelays(), (Outputs{401, 351, 7, 0, 0, 0}));
    }

    // A value typed and not committed is written when the dialog is left
    // without a focus change: a click on its background, or its close.
    void typedValueIsWrittenWhenTheDialogIsLeft_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("click on the background") << false;
        QTest::newRow("window manager's close") << true;
    }
    void typedValueIsWrittenWhenTheDialogIsLeft()
    {
        QFETCH(bool, close);
        SetOutputs(DistinctTypes, {100, 50, 7, 0, 0, 0}, OwnGroups);
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        TypeInto(Box(&dialog, QStringLiteral("QSP_Delay_1")), QStringLiteral("1"));
        QCOMPARE(StoredDelays(), (Outputs{100, 50, 7, 0, 0, 0}));

        if (close) {
            // Sent to the window handle, as the window manager's close request is.
            QCloseEvent request;
            QCoreApplication::sendEvent(dialog.windowHandle(), &request);
            QVERIFY(!dialog.isVisible());
        } else {
            const QPoint corner(1, 1);
            // (1, 1) lies on no child widget, so the click lands on the dialog's background.
            QVERIFY(!dialog.childAt(corner));
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);
        }
        // The typed 1 ms is stored as 48 samples.
        QCOMPARE(StoredDelays(), (Outputs{48, 50, 7, 0, 0, 0}));
    }

    // The click on another output's button moves the focus before the first box commits.
    void commitByAnotherButtonWritesTheEditedOutput()
    {
        SetOutputs(DistinctTypes, {100, 50, 7, 0, 0, 0}, OwnGroups);
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy prompts(&dialog, &DelayDlg::CHPormpt_Clicked);

        TypeInto(Box(&dialog, QStringLiteral("QSP_Delay_1")), QStringLiteral("1"));
        // Output 2's button moves the focus to box 2; box 1 commits 48 on losing it.
        Button(&dialog, QStringLiteral("QBtn_CHDelay_2"))->click();

        QCOMPARE(StoredDelays(), (Outputs{48, 50, 7, 0, 0, 0}));
        QVERIFY(Box(&dialog, QStringLiteral("QSP_Delay_2"))->hasFocus());
        // The last CHPormpt_Clicked signal names output 2.
        QCOMPARE(prompts.count(), 2);
        QCOMPARE(prompts.last().at(0).toInt(), 2);
        QCOMPARE(CheckedButtons(&dialog), QStringList{"QBtn_CHDelay_2"});
        QVERIFY(!dialog.findChild<DelayArrowWidget*>()->isHidden());
    }

    void linkedBBoxStillWritesItsOwnOutput()
    {
        // Outputs 0 and 2 are both type 1 in group 0: box A shows output 0 and box B shows output
        // 2.
        SetOutputs({1, 7, 1, 8, 3, 9}, {100, 0, 50, 0, 0, 0}, {0, 1, 0, 3, 4, 5});
        DelayDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* a = Box(&dialog, QStringLiteral("QSP_Delay_1"));
        NumSpin* b = Box(&dialog, QStringLiteral("QSP_DelayB_1"));

        a->setFocus(Qt::OtherFocusReason);
        a->stepAdd();
        // The step on A moved the linked B with it, and both buttons are checked.
        QCOMPARE(b->value(), 51);
        QCOMPARE(CheckedButtons(&dialog), (QStringList{"QBtn_CHDelay_1", "QBtn_CHDelayB_1"}));
        b->setFocus(Qt::OtherFocusReason);
        b->stepRedu();
        b->stepRedu();

        // B's two steps down take output 2 from 51 to 49, and output 0 follows from 101 to 99.
        QCOMPARE(StoredDelays(), (Outputs{99, 0, 49, 0, 0, 0}));
        QCOMPARE(a->value(), 99);
    }

    // No output, or a number past the six, is current: nothing to mark, nothing read.
    void selectionOutsideTheSixOutputs_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("none") << -1;
        // -1 and OutChannelMax both lie outside outputs 0 to 5.
        QTest::newRow("past the last output") << OutChannelMax;
    }
    void selectionOutsideTheSixOutputs()
    {
        QFETCH(int, channel);
        SetOutputs(DistinctTypes, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0});
        DelayDlg dialog;
        dialog.SetCurrentCH(channel);
        auto* badge = dialog.findChild<DelayArrowWidget*>();
        QVERIFY(badge->isHidden());
        badge->SetChannel(channel);
        // The badge still paints for an out-of-range channel; grab gives a non-null pixmap.
        QVERIFY(!badge->grab().isNull());
        QCOMPARE(CheckedButtons(&dialog), QStringList());
        QCOMPARE(StoredDelays(), (Outputs{1, 2, 3, 4, 5, 6}));
    }

    void badgeOfATypeWithoutAName_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("the last named type") << ChType::NamedCount - 1;
        QTest::newRow("the first code without a name") << ChType::NamedCount;
        // 255 is the largest value a Byte type can hold.
        QTest::newRow("the largest code") << 255;
    }
    void badgeOfATypeWithoutAName()
    {
        QFETCH(int, type);
        SetOutputs({type, 7, 2, 8, 3, 9}, {48, 0, 0, 0, 0, 0}, OwnGroups);
        DelayDlg dialog;
        dialog.SetCurrentCH(0);
        auto* badge = dialog.findChild<DelayArrowWidget*>();
        QVERIFY(!badge->isHidden());
        QVERIFY(!badge->grab().isNull());
    }

    void dragOnlyByTheTopStrip_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<QPoint>("moved");
        // Y = 24 lies inside the 25-pixel drag strip, so the dialog moves by the pointer's (30,
        // 20); at y = 25 it stays put.
        QTest::newRow("in the top strip") << 24 << QPoint(30, 20);
        QTest::newRow("below it") << 25 << QPoint(0, 0);
    }
    void dragOnlyByTheTopStrip()
    {
        QFETCH(int, pressY);
        QFETCH(QPoint, moved);
        DelayDlg dialog;
        dialog.show();
        dialog.move(100, 100);
        const QPoint start = dialog.pos();
        const QPoint press(400, pressY);
        const auto send = [&dialog](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
            // The screen position is derived from the dialog's current position plus the local
            // point.
            QMouseEvent event(type, QPointF(local), QPointF(dialog.pos() + local), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &event);
        };
        send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(dialog.pos() - start, moved);
    }

    void staysAWindowUnderAnOwner()
    {
        QWidget owner;
        auto* dialog = new DelayDlg(&owner);
        // Even with a parent, the dialog stays a top-level window and deletes itself when closed.
        QVERIFY(dialog->isWindow());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    }
};

TAVRIK_TEST_MAIN(TestDelayDialog)
#include "test_delay_dialog.moc"
