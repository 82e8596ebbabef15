// Small seams a user meets on the main window: a band point dragged only
// sideways keeps its gain; a channel type the processor holds beyond the
// named ones shows as none and is left as it is; a close asked for while the
// connect read's overlay covers the window ends the tool.

#include "WindowActions.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "eqmath/EQFilter.h"
#include "model/ChannelTypes.h"
#include "model/ProgramImages.h"

#include <functional>

using namespace testsupport;

namespace {
constexpr int DraggedBand = 3;
constexpr int SidewaysPixels = 40;
constexpr int TypedOutput = 2;
constexpr int ReplyDelayMs = 60;

int ProcessorChType(SimBusDevice& device, int output)
{
    return device.WithProcessor([output](SimProcessor& p) { return int(p.State().System(SysId::ChTypes)->at(std::size_t(output))); });
}

// The window's close button, clicked where it shows: the click lands on the
// overlay, the window on top there.
void ClickTheCloseButtonWhereItShows(QWidget* window)
{
    QWidget* close = window->findChild<QWidget*>(QStringLiteral("btnMenu_Close"));
    const QPoint global = close->mapToGlobal(close->rect().center());
    QWidget* overlay = static_cast<Ormix*>(window)->Overlay();
    QVERIFY(overlay->geometry().contains(global));
    QTest::mouseClick(overlay->windowHandle(), Qt::LeftButton, Qt::NoModifier, overlay->mapFromGlobal(global));
}

// The window manager's close of the window that has the focus (a key, say).
void CloseTheActiveWindow(QWidget*)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &close);
}

using CloseRequest = std::function<void(QWidget*)>;
}
Q_DECLARE_METATYPE(CloseRequest)

class TestWindowSmallSeams : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void aSidewaysDragKeepsTheBandGain_data()
    {
        QTest::addColumn<int>("gain");
        QTest::newRow("flat") << int(EQBand::FlatGain);
        QTest::newRow("+12 dB") << EQBand::FlatGain + 120;
        QTest::newRow("-7.3 dB") << EQBand::FlatGain - 73;
    }
    void aSidewaysDragKeepsTheBandGain()
    {
        QFETCH(int, gain);
        Ormix* window = fx_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        EQBand& band = CurProgram.channels[0].bands[DraggedBand];
        band.setGain(std::uint16_t(gain));
        const int freq = band.freq();
        window->UpdateAllControls(false);
        const QPoint from = BandPoint(window, DraggedBand);
        DragAsUser(window, from, from + QPoint(SidewaysPixels, 0));

        QVERIFY(band.freq() > freq);
        QCOMPARE(int(band.gain()), gain);
    }

    void aTypeCodeWithoutANameIsShownAsNoneAndLeftAlone_data()
    {
        QTest::addColumn<int>("code");
        for (int code = ChType::NamedCount; code <= 29; ++code)
            QTest::addRow("type %d", code) << code;
    }
    void aTypeCodeWithoutANameIsShownAsNoneAndLeftAlone()
    {
        QFETCH(int, code);
        SimBusDevice device(NamedSim("types"));
        device.WithProcessor([code](SimProcessor& p) {
            p.State().System(SysId::ChTypes)->at(TypedOutput) = Byte(code);
            return 0;
        });
        QVERIFY(fx_->OpenConnected(device));
        QVERIFY(Settled(device));
        QCOMPARE(ProcessorChType(device, TypedOutput), code);
        QCOMPARE(int(CurSysData.chType(TypedOutput)), code);
        auto* type = ChildOf<QPushButton>(fx_->window->OutRoutes[TypedOutput], "QB_CH_TypeName");
        QCOMPARE(type->text(), CHTypeNames.value(ChType::None));
    }

    void aCloseDuringASlowReadEndsTheTool_data()
    {
        QTest::addColumn<CloseRequest>("request");
        QTest::newRow("close button under the overlay") << CloseRequest(ClickTheCloseButtonWhereItShows);
        QTest::newRow("window manager's close") << CloseRequest(CloseTheActiveWindow);
    }
    void aCloseDuringASlowReadEndsTheTool()
    {
        QFETCH(CloseRequest, request);
        SimBusDevice device(NamedSim("slow"));
        QVERIFY(PlugSeen(device));
        SimFaults slow;
        slow.delayMs = ReplyDelayMs;
        SetFaults(device, slow);
        Ormix* window = fx_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->SLOT_AutoConnectUSB();
        QTRY_VERIFY_WITH_TIMEOUT(window->Overlay()->isVisible(), LinkWaitMs);
        QVERIFY(QTest::qWaitForWindowActive(window->Overlay()));
        QVERIFY(EndsTheLoopOnRequest(window, request));
    }
};

TAVRIK_TEST_MAIN(TestWindowSmallSeams)
#include "test_window_small_seams.moc"
