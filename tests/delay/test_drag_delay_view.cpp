// The speaker-position view: dragging the listening point with the mouse sets
// the delays of outputs 1 to 4 and the seat-button marks, the point stays in
// the listening area, and the seat buttons write their delay sets and place
// the point. Outputs 5 and 6 are never touched.

#define QTEST_QPA_MOUSE_HANDLING   // mouse events through the window, as a user's would arrive

#include <QMouseEvent>
#include <QSignalSpy>

#include <array>
#include <memory>

#include "controls/myPushButton.h"
#include "delay/DragDelayForm.h"
#include "delay/DragDelayWidget.h"
#include "delay/ListeningGeometry.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "support/TestMain.h"

namespace {
// Outputs 5 and 6 hold these throughout.
constexpr std::uint16_t UntouchedDelay5 = 77;
constexpr std::uint16_t UntouchedDelay6 = 88;
// Given in the point's own coordinates; each drag then moves the mouse to target + GrabInPoint, so
// with the grab offset kept the point's top-left lands exactly on target.
const QPoint GrabInPoint(10, 12);   // where on the point the press lands

// Checked states of the three seat buttons, read together by Marks(); operator== lets QCOMPARE
// match a whole set at once.
struct SeatMarks {
    bool frontLeft;
    bool allRear;
    bool centre;
    bool operator==(const SeatMarks& o) const
    {
        return frontLeft == o.frontLeft && allRear == o.allRear && centre == o.centre;
    }
};
// QCOMPARE prints a failing SeatMarks through this overload; QTest::toString allocates the text
// and the test framework frees it after printing.
char* toString(const SeatMarks& m)
{
    return QTest::toString(QStringLiteral("front-left %1, rear %2, centre %3")
                               .arg(m.frontLeft)
                               .arg(m.allRear)
                               .arg(m.centre));
}

// Writes the first CornerSpeakerCount channels in corner order (front-left, front-right,
// rear-left, rear-right, as the expected rows show), cutting each value to 16 bits.
void SetDelays(const CornerDelays& delays)
{
    for (int k = 0; k < CornerSpeakerCount; ++k)
        CurProgram.channels[std::size_t(k)].settings.setDelay(std::uint16_t(delays[std::size_t(k)]));
}

// Reads the same channels back so a whole CornerDelays row can be compared in one QCOMPARE.
CornerDelays Delays()
{
    CornerDelays delays{};
    for (int k = 0; k < CornerSpeakerCount; ++k)
        delays[std::size_t(k)] = CurProgram.channels[std::size_t(k)].settings.delay();
    return delays;
}

// Channels 4 and 5 are outputs 5 and 6; every test that writes delays checks them afterwards.
bool OutputsFiveAndSixUntouched()
{
    return CurProgram.channels[4].settings.delay() == UntouchedDelay5
           && CurProgram.channels[5].settings.delay() == UntouchedDelay6;
}
}
// The metatypes are needed before CornerDelays and SeatMarks can be used as columns in addColumn
// and read back with QFETCH.
Q_DECLARE_METATYPE(CornerDelays)
Q_DECLARE_METATYPE(SeatMarks)

class TestDragDelayView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once: the config and skin 0 must be in place before any form is built.
        InitGlobalConfig();
        LoadSkin(0);
    }

    void init()
    {
        // Runs before each test: the defaults come first and the view is put in position mode, so
        // every form starts with the draggable point.
        InitDefaultData();
        DelayViewMode = DelayViewPositionMode;
        // These two are set after InitDefaultData, which would otherwise reset them.
        CurProgram.channels[4].settings.setDelay(UntouchedDelay5);
        CurProgram.channels[5].settings.setDelay(UntouchedDelay6);
    }

    // Destroys the form, so the next test builds a fresh one; for tests that never showed a form
    // the reset does nothing.
    void cleanup() { form_.reset(); }

    void dragSetsDelays_data()
    {
        QTest::addColumn<QPoint>("target");   // where the drag would take the point's top-left
        // The place where the point ends up; it differs from target only when the drag leaves the
        // listening area and the point is clamped.
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<SeatMarks>("marks");
        // At (90,190) the distances to the four corners are 0, 120, 160 and 200; measured from the
        // largest, 200, these truncate to 259, 103, 51 and 0.
        QTest::newRow("front-left corner") << QPoint(90, 190) << QPoint(90, 190) << CornerDelays{259, 103, 51, 0}
                                           << SeatMarks{true, false, false};
        QTest::newRow("centre") << QPoint(150, 270) << QPoint(150, 270) << CornerDelays{0, 0, 0, 0}
                                << SeatMarks{false, true, true};
        QTest::newRow("between") << QPoint(120, 230) << QPoint(120, 230) << CornerDelays{129, 66, 34, 0}
                                 << SeatMarks{true, false, false};
        QTest::newRow("below the front-left speaker") << QPoint(90, 270) << QPoint(90, 270)
                                                      << CornerDelays{83, 0, 83, 0} << SeatMarks{false, true, false};
        // (300,100) is clamped to (210,190), the front-right corner, so the delays are those of
        // that corner.
        QTest::newRow("past the front right") << QPoint(300, 100) << QPoint(210, 190)
                                              << CornerDelays{103, 259, 0, 51} << SeatMarks{false, false, false};
        QTest::newRow("past the rear left") << QPoint(-40, 500) << QPoint(90, 350) << CornerDelays{51, 0, 259, 103}
                                            << SeatMarks{false, true, false};
    }
    void dragSetsDelays()
    {
        QFETCH(QPoint, target);
        QFETCH(QPoint, placed);
        QFETCH(CornerDelays, delays);
        QFETCH(SeatMarks, marks);
        // Starting from nonzero values means a row expecting zeros proves that the drag wrote
        // them.
        SetDelays({10, 20, 30, 40});
        ShowForm();
        QSignalSpy changed(form_.get(), &DragDelayForm::delaysChanged);

        // The press is given in the point's coordinates, while the move and the release are given
        // in the form's coordinates.
        QTest::mousePress(Point(), Qt::LeftButton, {}, GrabInPoint);
        QTest::mouseMove(form_.get(), target + GrabInPoint);
        QTest::mouseRelease(form_.get(), Qt::LeftButton, {}, target + GrabInPoint);

        QCOMPARE(Point()->pos(), placed);
        QCOMPARE(Delays(), delays);
        QCOMPARE(Marks(), marks);
        // Exactly one delaysChanged signal is emitted for the whole drag.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!Point()->isDragPressed());
        QVERIFY(OutputsFiveAndSixUntouched());
    }

    // The drag keeps the grab offset over several moves and ends with the release.
    void dragFollowsTheMouseUntilRelease()
    {
        ShowForm();
        QTest::mousePress(Point(), Qt::LeftButton, {}, GrabInPoint);
        QTest::mouseMove(form_.get(), QPoint(100, 200) + GrabInPoint);
        QTest::mouseMove(form_.get(), QPoint(120, 230) + GrabInPoint);
        // The point follows the second move rather than the first, so each move uses the kept
        // offset.
        QCOMPARE(Point()->pos(), QPoint(120, 230));
        QTest::mouseRelease(form_.get(), Qt::LeftButton, {}, QPoint(120, 230) + GrabInPoint);
        QTest::mouseMove(form_.get(), QPoint(150, 270) + GrabInPoint);
        // After the release a further move leaves the point where it was.
        QCOMPARE(Point()->pos(), QPoint(120, 230));
        // These match the "between" row of dragSetsDelays for (120,230).
        QCOMPARE(Delays(), (CornerDelays{129, 66, 34, 0}));
    }

    // A move with the button held that did not start on the point changes nothing.
    void moveWithoutPressOnThePointChangesNothing()
    {
        SetDelays({10, 20, 30, 40});
        ShowForm();
        const QPoint before = Point()->pos();
        const QPointF at(100, 200);
        // A hand-built event can report the left button as held even though no press was ever
        // delivered, which is the case this test needs.
        QMouseEvent move(QEvent::MouseMove, at, form_->mapToGlobal(at.toPoint()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // The event goes to the form itself, not to the point.
        QCoreApplication::sendEvent(form_.get(), &move);
        QCOMPARE(Point()->pos(), before);
        QCOMPARE(Delays(), (CornerDelays{10, 20, 30, 40}));
    }

    void seatButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<SeatMarks>("marks");
        // Each placed position equals where the point starts when these delays are already set
        // (see startsWhereTheDelaysPutIt).
        QTest::newRow("driver seat") << "QBtn_FrontLeft" << CornerDelays{245, 162, 183, 0} << QPoint(90, 190)
                                     << SeatMarks{true, false, false};
        QTest::newRow("rear seats") << "QBtn_AllRear" << CornerDelays{0, 0, 183, 183} << QPoint(149, 350)
                                    << SeatMarks{false, true, false};
        QTest::newRow("all") << "QBtn_Center" << CornerDelays{0, 0, 0, 0} << QPoint(149, 269)
                             << SeatMarks{false, false, true};
    }
    void seatButtons()
    {
        QFETCH(QString, button);
        QFETCH(CornerDelays, delays);
        QFETCH(QPoint, placed);
        QFETCH(SeatMarks, marks);
        SetDelays({10, 20, 30, 40});
        ShowForm();
        QSignalSpy changed(form_.get(), &DragDelayForm::delaysChanged);
        // The button is looked up by object name, so each row's name has to match a button on the
        // form.
        form_->findChild<myPushButton*>(button)->click();
        QCOMPARE(Delays(), delays);
        QCOMPARE(Point()->pos(), placed);
        QCOMPARE(Marks(), marks);
        // One click emits one delaysChanged signal.
        QCOMPARE(changed.count(), 1);
        QVERIFY(OutputsFiveAndSixUntouched());
    }

    // The point starts where the delays put it; nothing is marked or written.
    void startsWhereTheDelaysPutIt_data()
    {
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("no delays") << CornerDelays{0, 0, 0, 0} << QPoint(149, 269);
        QTest::newRow("driver seat") << CornerDelays{245, 162, 183, 0} << QPoint(90, 190);
        QTest::newRow("front-right seat") << CornerDelays{162, 245, 0, 183} << QPoint(210, 190);
        // 0xFFFF lies above the signed 16-bit range; the point lands where zero delays put it,
        // just as in the geometry test's negative row.
        QTest::newRow("above the signed range") << CornerDelays{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF} << QPoint(149, 269);
    }
    void startsWhereTheDelaysPutIt()
    {
        QFETCH(CornerDelays, delays);
        QFETCH(QPoint, placed);
        SetDelays(delays);
        ShowForm();
        QCOMPARE(Point()->pos(), placed);
        QCOMPARE(Delays(), delays);
        // Even delays equal to a seat's set, such as the driver-seat row, mark no seat button at
        // start.
        QCOMPARE(Marks(), (SeatMarks{false, false, false}));
        QVERIFY(!Button("QBtn_Postion")->isVisible() && !Button("QBtn_Listen")->isVisible());
        QVERIFY(Point()->isVisible() && Button("QBtn_Point1")->isVisible());
    }

    void modeButtonsSwapPointAndSeatMarkers()
    {
        ShowForm();
        Button("QBtn_Listen")->click();
        // The click changes the global DelayViewMode; init sets it back to position mode before
        // the next test.
        QCOMPARE(DelayViewMode, DelayViewZoneMode);
        QVERIFY(!Point()->isVisible());
        QVERIFY(Button("QBtn_Point4")->isVisible() && Button("QBtn_Listen")->isBtnChecked());
        Button("QBtn_Postion")->click();
        QCOMPARE(DelayViewMode, DelayViewPositionMode);
        QVERIFY(Point()->isVisible() && !Button("QBtn_Point4")->isVisible());
        QVERIFY(Button("QBtn_Postion")->isBtnChecked() && !Button("QBtn_Listen")->isBtnChecked());
    }

    void seatPresets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<int>("index");
        QTest::newRow("front left") << 0 << CornerDelays{245, 162, 183, 0} << 0;
        QTest::newRow("front right") << 1 << CornerDelays{162, 245, 0, 183} << 1;
        QTest::newRow("rear left") << 2 << CornerDelays{183, 0, 245, 162} << 2;
        QTest::newRow("rear right") << 3 << CornerDelays{0, 183, 162, 245} << 3;
        // Presets 4 and 5 write their delay sets, but SeatPresetIndex reports -1 for them, as it
        // does for rejected values.
        QTest::newRow("centre") << 4 << CornerDelays{0, 0, 0, 0} << -1;
        QTest::newRow("rear seats") << 5 << CornerDelays{0, 0, 183, 183} << -1;
        // Out-of-range presets, 6 and -1, leave the delays as they were.
        QTest::newRow("unknown") << 6 << CornerDelays{10, 20, 30, 40} << -1;
        QTest::newRow("negative") << -1 << CornerDelays{10, 20, 30, 40} << -1;
    }
    void seatPresets()
    {
        QFETCH(int, preset);
        QFETCH(CornerDelays, delays);
        QFETCH(int, index);
        SetDelays({10, 20, 30, 40});
        // No form is shown here; the preset acts on CurProgram alone.
        SetSeatPreset(preset);
        QCOMPARE(Delays(), delays);
        QCOMPARE(SeatPresetIndex(), index);
        QVERIFY(OutputsFiveAndSixUntouched());
    }

private:
    // A failing QVERIFY here only returns from this helper; the failure is still recorded for the
    // running test.
    void ShowForm()
    {
        form_ = std::make_unique<DragDelayForm>();
        form_->show();
        // The test waits until the window is exposed, because the mouse events travel through the
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // Returns null if no child of the form has this object name.
    DragDelayWidget* Point() const { return form_->findChild<DragDelayWidget*>(QStringLiteral("QBtn_DragDelay")); }
    myPushButton* Button(const char* name) const { return form_->findChild<myPushButton*>(QLatin1String(name)); }
    SeatMarks Marks() const
    {
        return {Button("QBtn_FrontLeft")->isBtnChecked(), Button("QBtn_AllRear")->isBtnChecked(),
                Button("QBtn_Center")->isBtnChecked()};
    }

    std::unique_ptr<DragDelayForm> form_;
};

TAVRIK_TEST_MAIN(TestDragDelayView)
#include "test_drag_delay_view.moc"
