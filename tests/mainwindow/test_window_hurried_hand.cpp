// A hurried hand: a value typed and left by a click on a control keeps both
// meanings, the typed value's and the click's. A lit Mute clicked after a
// typed gain ends unmuted; a band's point dragged after a typed gain moves
// from where the gain put it; "Connected" clicked at once after a typed value
// lets the processor go only once the value is sent; a background click takes
// the focus from a slider as from a box. All of it through the window system.

#include "WindowActions.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"
#include "support/WindowInput.h"

#include "controls/PixmapSlider.h"
#include "eqmath/EQFilter.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"

#include <functional>

using namespace testsupport;

namespace {
constexpr int MutedOutput = 3;
constexpr int MinusFiveDb = 550;
constexpr int MinusSixDb = 540;
constexpr int MasterMinusFiveDb = 55;
constexpr int SidewaysPixels = 40;

int ProcessorGain(SimBusDevice& device, int output)
{
    return ProcessorChannelBlock(device, Frame::LiveProgram, output).settings.gain();
}

bool ProcessorOutputOn(SimBusDevice& device, int output)
{
    return ProcessorChannelBlock(device, Frame::LiveProgram, output).settings.outOn() != 0;
}

struct MuteCase {
    std::function<NumSpin*(Ormix*)> box;
    std::function<myPushButton*(Ormix*)> mute;
    std::function<bool(SimBusDevice&)> on;        // the output is on at the processor
    std::function<bool(SimBusDevice&)> typedSent; // the typed gain is at the processor
};
}
Q_DECLARE_METATYPE(MuteCase)

class TestWindowHurriedHand : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void oneClickOnALitMuteAfterATypedGainUnmutes_data()
    {
        QTest::addColumn<MuteCase>("c");
        QTest::newRow("output 4's strip") << MuteCase{
            [](Ormix* w) { return StripBox(w, MutedOutput, "QSpin_CH_Gain"); },
            [](Ormix* w) { return StripButton(w, MutedOutput, "QCH_B_Mute"); },
            [](SimBusDevice& d) { return ProcessorOutputOn(d, MutedOutput); },
            [](SimBusDevice& d) { return ProcessorGain(d, MutedOutput) == MinusFiveDb; }};
        QTest::newRow("master volume") << MuteCase{
            [](Ormix* w) { return ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain"); },
            [](Ormix* w) { return ChildOf<myPushButton>(w->MainGainPanel, "QButton_GainMute"); },
            [](SimBusDevice& d) { return ProcessorMasterOn(d); },
            [](SimBusDevice& d) {
                return d.WithProcessor([](SimProcessor& p) {
                    const auto* input = p.State().System(SysId::Input);
                    return input->at(2 + input->at(0)) == MasterMinusFiveDb;
                });
            }};
    }
    void oneClickOnALitMuteAfterATypedGainUnmutes()
    {
        QFETCH(MuteCase, c);
        SimBusDevice device(NamedSim("mute"));
        QVERIFY(fx_->OpenConnected(device));
        Ormix* window = fx_->window.get();
        QVERIFY(Activated(window));
        QVERIFY(ClickAsUser(c.mute(window)));
        QTRY_VERIFY_WITH_TIMEOUT(!c.on(device), LinkWaitMs);

        QVERIFY(TypeAsUserInto(window, c.box(window), QStringLiteral("-5")));
        QVERIFY(ClickAsUser(c.mute(window)));
        QTRY_VERIFY_WITH_TIMEOUT(c.typedSent(device), LinkWaitMs);
        QVERIFY(Settled(device));
        QVERIFY(c.on(device));
    }

    // The press on the point as shown commits the typed gain first: the drag
    // holds that band and moves it from where the commit put it.
    void aBandDraggedAfterATypedGainMovesFromTheCommittedPoint()
    {
        Ormix* window = fx_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Activated(window));
        constexpr int band = 2;
        const EQBand before = CurProgram.channels[0].bands[band];
        const QPoint shown = BandPoint(window, band);

        QVERIFY(TypeAsUserInto(window, ColumnBox(window, band, "QSpin_EQDB"), QStringLiteral("6")));
        DragAsUser(window, shown, shown + QPoint(SidewaysPixels, 0));

        const EQBand& after = CurProgram.channels[0].bands[band];
        QCOMPARE(int(after.gain()), EQBand::FlatGain + 60);
        QVERIFY2(after.freq() > before.freq(), qPrintable(QString::number(after.freq())));
    }

    void aTypedValueGoesOutBeforeAClickOnConnectedLetsGo()
    {
        SimBusDevice device(NamedSim("letgo"));
        QVERIFY(fx_->OpenConnected(device));
        Ormix* window = fx_->window.get();
        QVERIFY(Activated(window));
        constexpr int output = 1;
        QVERIFY(TypeAsUserInto(window, StripBox(window, output, "QSpin_CH_Gain"), QStringLiteral("-6")));
        QVERIFY(ClickAsUser(window->findChild<QWidget*>(QStringLiteral("QBtn_LinkUSB"))));
        QVERIFY(fx_->LinkGone());
        QCOMPARE(ProcessorGain(device, output), MinusSixDb);
        QVERIFY(!UsbLinked);
    }

    // A press on the background leaves the slider as it leaves a box: Down
    // and the wheel no longer move the master volume.
    void aBackgroundClickTakesTheFocusFromTheMasterSlider()
    {
        Ormix* window = fx_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Activated(window));
        auto* slider = ChildOf<PixmapSlider>(window->MainGainPanel, "QSlider_Gain");
        QVERIFY(ClickAsUser(slider));
        QTRY_VERIFY_WITH_TIMEOUT(slider->hasFocus(), LinkWaitMs);
        const int volume = slider->value();

        const QPoint spot = BackgroundSpot(window);
        QVERIFY(!spot.isNull());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, spot);
        QVERIFY(!slider->hasFocus());
        QTest::keyClick(window->windowHandle(), Qt::Key_Down);
        NumSpin* eqBox = ColumnBox(window, 0, "QSpin_EQDB");
        WheelNotch(eqBox, -1);
        QCOMPARE(slider->value(), volume);
    }
};

TAVRIK_TEST_MAIN(TestWindowHurriedHand)
#include "test_window_hurried_hand.moc"
