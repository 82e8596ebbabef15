// What a hurried hand does to the main window's entry boxes reaches the
// processor as meant: typing right after a slider drag replaces the dragged
// value; a value the processor holds beyond a box's range is shown limited,
// warned about once and not written back by a focus change; PageUp and
// PageDown write every step at once; and a head-unit volume change leaves the
// master box's typed text alone. Everything through the window system.

#include "WindowActions.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "controls/PixmapSlider.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "mainwindow/panels/OutEQControls.h"
#include "skin/Skin.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <QLineEdit>

#include <functional>

using namespace testsupport;

namespace {
using LeaveBox = std::function<void(Ormix*, NumSpin*)>;
using BoxOf = std::function<NumSpin*(Ormix*)>;
using StoredValue = std::function<int()>;

constexpr int LiveProgram = 0;
constexpr int DragTravel = 30;   // pixels down the slider from its handle
constexpr int TenMs = 480;       // samples, beyond the strip's 0..259
constexpr int StripDelayMax = 259;

QLineEdit* EditOf(NumSpin* box) { return box->findChild<QLineEdit*>(); }

QPoint At(QWidget* control, const QPoint& local) { return control->mapTo(control->window(), local); }

// The handle centre of a vertical slider drawn with the gain thumb; the
// margins of a few pixels leave it inside the handle.
QPoint HandleCentre(PixmapSlider* slider, int min, int max)
{
    const int handle = QPixmap(ThemeOutputPath + "Out_Gain_Thumb").height();
    const SliderAxis axis{0, 0, slider->height(), handle, min, max};
    return {slider->width() / 2, valueToPos(axis, max + min - slider->value())};
}

// Presses the handle, drags it down and lets go, as a hand does.
void DragDown(PixmapSlider* slider, int min, int max)
{
    QWindow* window = slider->window()->windowHandle();
    const QPoint from = HandleCentre(slider, min, max);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, At(slider, from));
    for (int dy = 5; dy <= DragTravel; dy += 5)
        QTest::mouseMove(window, At(slider, from + QPoint(0, dy)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, At(slider, from + QPoint(0, DragTravel)));
}

void ClickBackground(QWidget* window)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, BackgroundSpot(window));
}

void Key(QWidget* window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

// The box a slider hands its focus to, and where the processor keeps its value.
struct DragTarget {
    const char* name;
    BoxOf box;
    std::function<PixmapSlider*(Ormix*)> slider;
    int min;
    int max;
    std::function<int(const ChannelBlock&)> processorValue;
    int channel;
};

const DragTarget StripGain{"output 3's gain",
                           [](Ormix* w) { return StripBox(w, 2, "QSpin_CH_Gain"); },
                           [](Ormix* w) { return ChildOf<PixmapSlider>(w->OutRoutes[2], "QSlider_Gain"); },
                           0,
                           600,
                           [](const ChannelBlock& c) { return int(c.settings.gain()); },
                           2};
const DragTarget BandGain{"output 1's band 1 gain",
                          [](Ormix* w) { return ColumnBox(w, 0, "QSpin_EQDB"); },
                          [](Ormix* w) { return ChildOf<PixmapSlider>(w->EQColumns[0], "QSlider_DB"); },
                          480,
                          720,
                          [](const ChannelBlock& c) { return int(c.bands[0].gain()); },
                          0};

enum class After { TypeAndReturn, BackgroundClick };
}
Q_DECLARE_METATYPE(const DragTarget*)
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(LeaveBox)
Q_DECLARE_METATYPE(BoxOf)
Q_DECLARE_METATYPE(StoredValue)

class TestWindowBoxInput : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    std::unique_ptr<SimBusDevice> device_;

    // The window connected and active, and its key and wheel filter on, as the program starts it.
    Ormix* connect(const std::function<void(SimBusDevice&)>& processorHolds = {})
    {
        device_ = std::make_unique<SimBusDevice>(NamedSim("box-input"));
        if (processorHolds)
            processorHolds(*device_);
        if (!fx_->OpenConnected(*device_) || !Activated(fx_->window.get()))
            return nullptr;
        qApp->installEventFilter(fx_->window.get());
        return fx_->window.get();
    }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        fx_.reset();
        device_.reset();
    }

    // After a drag the box holds the focus with its whole text selected, so
    // that a typed value replaces it; a click on the background commits
    // nothing beyond the drag.
    void typingAfterASliderDrag_data()
    {
        QTest::addColumn<const DragTarget*>("target");
        QTest::addColumn<After>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");   // -1: what the drag left

        QTest::newRow("strip gain, -6 typed") << &StripGain << After::TypeAndReturn << "-6" << 540;
        QTest::newRow("band gain, -3 typed") << &BandGain << After::TypeAndReturn << "-3" << 570;
        QTest::newRow("strip gain, background") << &StripGain << After::BackgroundClick << "" << -1;
        QTest::newRow("band gain, background") << &BandGain << After::BackgroundClick << "" << -1;
    }
    void typingAfterASliderDrag()
    {
        QFETCH(const DragTarget*, target);
        QFETCH(After, after);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        Ormix* w = connect();
        QVERIFY(w);
        if (target->channel != CurOutCH)
            QVERIFY(SelectOutput(w, target->channel));
        NumSpin* box = target->box(w);
        PixmapSlider* slider = target->slider(w);
        const int before =
            target->processorValue(ProcessorChannelBlock(*device_, LiveProgram, target->channel));

        DragDown(slider, target->min, target->max);
        const int dragged = slider->value();
        QVERIFY2(dragged < before, target->name);
        QTRY_COMPARE_WITH_TIMEOUT(
            target->processorValue(ProcessorChannelBlock(*device_, LiveProgram, target->channel)), dragged,
            LinkWaitMs);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->value(), dragged);
        QTRY_COMPARE_WITH_TIMEOUT(EditOf(box)->selectedText(), box->text(), LinkWaitMs);

        if (after == After::TypeAndReturn) {
            TypeAsUser(w, typed);
            Key(w, Qt::Key_Return);
        } else {
            ClickBackground(w);
            QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), LinkWaitMs);
            // Polarity travels in the same item: once it arrives, any commit of the gain has too.
            QVERIFY(ClickAsUser(StripButton(w, target->channel, "QCH_B_Pharse")));
            QTRY_VERIFY_WITH_TIMEOUT(
                ProcessorChannelBlock(*device_, LiveProgram, target->channel).settings.phase() != 0,
                LinkWaitMs);
        }
        const int want = expected < 0 ? dragged : expected;
        QTRY_COMPARE_WITH_TIMEOUT(
            target->processorValue(ProcessorChannelBlock(*device_, LiveProgram, target->channel)), want,
            LinkWaitMs);
        QCOMPARE(box->value(), want);
        QCOMPARE(slider->value(), want);
    }

    // Output 1's 10 ms shows limited; the refresh warns once; a focus in and
    // out writes nothing, and a step is an edit that does.
    void aLimitedDelayIsNoEdit_data()
    {
        QTest::addColumn<LeaveBox>("leave");
        QTest::addColumn<int>("expected");

        QTest::newRow("click in, then the background")
            << LeaveBox([](Ormix* w, NumSpin*) { ClickBackground(w); }) << TenMs;
        QTest::newRow("click in, then Return")
            << LeaveBox([](Ormix* w, NumSpin*) { Key(w, Qt::Key_Return); }) << TenMs;
        QTest::newRow("click in, another box")
            << LeaveBox([](Ormix* w, NumSpin*) { ClickAsUser(StripBox(w, 1, "QSpin_CH_Gain")); })
            << TenMs;
        QTest::newRow("Down, then the background")
            << LeaveBox([](Ormix* w, NumSpin*) {
                   Key(w, Qt::Key_Down);
                   ClickBackground(w);
               })
            << StripDelayMax - 1;
    }
    void aLimitedDelayIsNoEdit()
    {
        QFETCH(LeaveBox, leave);
        QFETCH(int, expected);
        Ormix* w = connect([](SimBusDevice& device) {
            ChangeProcessorChannel(device, LiveProgram, 0,
                                   [](ChannelBlock& c) { c.settings.setDelay(TenMs); });
        });
        QVERIFY(w);
        NumSpin* box = StripBox(w, 0, "QSpin_CH_Delay");
        QCOMPARE(box->text(), QStringLiteral("5.396"));

        QVERIFY(ClickAsUser(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), LinkWaitMs);
        leave(w, box);
        QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), LinkWaitMs);
        // Polarity travels in the delay's item: once it arrives, so has any delay written.
        QVERIFY(ClickAsUser(StripButton(w, 0, "QCH_B_Pharse")));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessorChannelBlock(*device_, LiveProgram, 0).settings.phase() != 0,
                                 LinkWaitMs);
        QCOMPARE(int(ProcessorChannelBlock(*device_, LiveProgram, 0).settings.delay()), expected);
        QCOMPARE(fx_->messages.size(), 1);
        QVERIFY2(fx_->messages.first().startsWith(QStringLiteral("延时Pos数据错误：480|")), qPrintable(fx_->Shown()));
    }

    // PageUp and PageDown step a focused box by ten of the toolkit's steps,
    // each written at once while the box keeps the focus.
    void pageKeysWriteEachStep_data()
    {
        QTest::addColumn<BoxOf>("box");
        QTest::addColumn<StoredValue>("stored");
        QTest::addColumn<int>("firstKey");
        QTest::addColumn<int>("step");

        const auto channel = [](int c) -> ChannelSettings& { return CurProgram.channels[std::size_t(c)].settings; };
        const auto band = [](int b) -> EQBand& { return CurProgram.channels[0].bands[std::size_t(b)]; };
        const int down = Qt::Key_PageDown;
        const int up = Qt::Key_PageUp;
        QTest::newRow("strip gain: 10 dB")
            << BoxOf([](Ormix* w) { return StripBox(w, 1, "QSpin_CH_Gain"); })
            << StoredValue([channel] { return int(channel(1).gain()); }) << down << -100;
        QTest::newRow("strip delay")
            << BoxOf([](Ormix* w) { return StripBox(w, 1, "QSpin_CH_Delay"); })
            << StoredValue([channel] { return int(channel(1).delay()); }) << up << 10;
        QTest::newRow("band gain: 10 dB")
            << BoxOf([](Ormix* w) { return ColumnBox(w, 2, "QSpin_EQDB"); })
            << StoredValue([band] { return int(band(2).gain()); }) << down << -100;
        QTest::newRow("band frequency")
            << BoxOf([](Ormix* w) { return ColumnBox(w, 2, "QSpin_Freq"); })
            << StoredValue([band] { return int(band(2).freq()); }) << down << -10;
        QTest::newRow("band Q")
            << BoxOf([](Ormix* w) { return ColumnBox(w, 2, "QSpin_EQBW"); })
            << StoredValue([band] { return int(band(2).bandwidth()); }) << down << -10;
        QTest::newRow("low-pass frequency")
            << BoxOf([](Ormix* w) { return ChildOf<NumSpin>(w->LoPassPanel, "QSP_Lo_Freq"); })
            << StoredValue([] { return int(CurProgram.channels[0].hlp.lpFreq()); }) << down << -10;
        QTest::newRow("master volume")
            << BoxOf([](Ormix* w) { return ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain"); })
            << StoredValue([] { return int(CurSysData.mainGain(CurSysData.inputSource())); }) << down << -10;
    }
    void pageKeysWriteEachStep()
    {
        QFETCH(BoxOf, box);
        QFETCH(StoredValue, stored);
        QFETCH(int, firstKey);
        QFETCH(int, step);
        Ormix* w = connect();
        QVERIFY(w);
        NumSpin* entry = box(w);
        const int start = stored();
        QVERIFY(ClickAsUser(entry));
        QTRY_VERIFY_WITH_TIMEOUT(entry->hasFocus(), LinkWaitMs);

        Key(w, Qt::Key(firstKey));
        QCOMPARE(stored(), start + step);
        QCOMPARE(entry->value(), start + step);
        Key(w, firstKey == Qt::Key_PageUp ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(stored(), start);
        QVERIFY(entry->hasFocus());
    }

    // The head unit changes the volume while a value is typed in the master
    // box: the typed text stays; the processor's volume shows once the box is
    // left with a text that holds no number, and a typed number is committed.
    void headUnitVolumeWhileTyping_data()
    {
        QTest::addColumn<QString>("typedBefore");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("processor");

        QTest::newRow("-16 typed around the change") << "-1" << "6" << "-16dB" << 44;
        QTest::newRow("only a minus sign") << "-" << "" << "-30dB" << 30;
    }
    void headUnitVolumeWhileTyping()
    {
        QFETCH(QString, typedBefore);
        QFETCH(QString, typedAfter);
        QFETCH(QString, shown);
        QFETCH(int, processor);
        constexpr int HeadUnitVolume = 30;   // -30 dB
        Ormix* w = connect();
        QVERIFY(w);
        auto* box = ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain");
        QVERIFY(ClickAsUser(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), LinkWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(EditOf(box)->selectedText(), box->text(), LinkWaitMs);
        TypeAsUser(w, typedBefore);

        device_->WithProcessor([](SimProcessor& p) { return p.SetMasterVolume(HeadUnitVolume); });
        QTRY_COMPARE_WITH_TIMEOUT(int(CurSysData.mainGain(CurSysData.inputSource())), HeadUnitVolume, LinkWaitMs);
        QCOMPARE(box->text(), typedBefore);
        TypeAsUser(w, typedAfter);
        QCOMPARE(box->text(), typedBefore + typedAfter);

        ClickBackground(w);
        QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), LinkWaitMs);
        QCOMPARE(box->text(), shown);
        const auto processorVolume = [this] {
            return device_->WithProcessor([](SimProcessor& p) {
                const Sim::SystemItem& item = *p.State().System(Sim::SysId::SourceAndVolumes);
                return int(item[std::size_t(Sim::FirstVolumeByte + item[Sim::InputSourceByte])]);
            });
        };
        QTRY_COMPARE_WITH_TIMEOUT(processorVolume(), processor, LinkWaitMs);
    }

    // The window destroyed while a band's box holds a typed gain: the box
    // commits it to the window's handlers while the window is still whole.
    void aTypedValueIsCommittedWhenTheWindowGoes()
    {
        Ormix* w = connect();
        QVERIFY(w);
        NumSpin* box = ColumnBox(w, 0, "QSpin_EQDB");
        QVERIFY(ClickAsUser(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), LinkWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(EditOf(box)->selectedText(), box->text(), LinkWaitMs);
        TypeAsUser(w, QStringLiteral("-3"));

        fx_->window.reset();

        QCOMPARE(int(CurProgram.channels[0].bands[0].gain()), 570);
    }
};

TAVRIK_TEST_MAIN(TestWindowBoxInput)
#include "test_window_box_input.moc"
