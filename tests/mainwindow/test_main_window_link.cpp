// The main window's link against substitute processors: the silent connect
// after start, the full read under the loading overlay, a wrong firmware, no
// processor, unplugging and plugging, a second instance, and the takeover of
// what the head unit changes by itself.

#include "WindowFixture.h"
#include "support/TestMain.h"

#include "controls/ComBoxBtn.h"
#include "controls/myPushButton.h"
#include "link/HidDevice.h"
#include "mainwindow/StartUp.h"
#include "model/ChannelTypes.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/LinkState.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace testsupport;

namespace {
// Sim source values and the combo indices the tests expect for them: source 3 is index 1, source 2
// is index 2, and the high-level choice is index 0.
constexpr Byte LowLevelSource = 3;
constexpr int LowLevelComboIndex = 1;
constexpr Byte BluetoothSource = 2;
constexpr int BluetoothComboIndex = 2;
constexpr int HighLevelComboIndex = 0;
// Status polls in a row with no other request, taken as the link having settled.
constexpr int StatusPollsToSettle = 3;
// Replies held this long keep the connect read going while the test acts.
constexpr int SlowReplyMs = 100;

// Compared whole with fx_->Shown(), which holds the message records the window showed.
const QString LinkLost = MessageRecord(QStringLiteral("USB连接已断开！"), 6, 0, 2200);
const QString NoDevice = MessageRecord(QStringLiteral("未找到设备！"), 1, 0, 2000);

// Changes the input source inside the sim's processor, as a change at the head unit would.
void SetSimSource(SimBusDevice& device, int source)
{
    device.WithProcessor([&](SimProcessor& p) { return p.SetInputSource(source); });
}

void SetSimLiveName(SimBusDevice& device, const QString& name)
{
    // Writes the live program name into slot 0, padded or cut to NameTextWidth.
    device.WithProcessor([&](SimProcessor& p) { return SetFixedText(p.State().Name(0), ProgramHead::NameTextWidth, name); });
}

QByteArray SimInputItem(SimBusDevice& device)
{
    // Copies the processor's input system item as raw bytes, for comparing with what the window
    // sends or holds.
    return device.WithProcessor([](SimProcessor& p) {
        const auto* item = p.State().System(SysId::Input);
        return QByteArray(reinterpret_cast<const char*>(item->data()), int(item->size()));
    });
}

bool IsInputWrite(const QByteArray& frame)
{
    // A write of the system input item, judged by the command, type and id bytes at their fixed
    // offsets in the frame.
    return Frame::Byte(frame[Frame::CommandOffset]) == Frame::CmdWrite
           && Frame::Byte(frame[Frame::TypeOffset]) == Frame::TypeSystem
           && Frame::Byte(frame[Frame::IdOffset]) == SysId::Input;
}

QList<QByteArray> InputWrites(SimBusDevice& device)
{
    QList<QByteArray> writes;
    // Keeps the ParamItemSize payload bytes of each input write, in the order the processor
    // received them.
    for (const QByteArray& frame : ReceivedRequests(device))
        if (IsInputWrite(frame))
            writes << frame.mid(Frame::PayloadOffset, ParamItemSize);
    return writes;
}
}

class TestMainWindowLink : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    myPushButton* ConnectButton() const { return fx_->Child<myPushButton>("QBtn_LinkUSB"); }
    ComBoxBtn* SourceCombo() const { return fx_->Child<ComBoxBtn>("QCom_InputSource"); }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    void connectsByItselfAfterStartAndShowsTheProcessor()
    {
        SimBusDevice device(NamedSim("first"));
        QVERIFY(PlugSeen(device));
        SetSimSource(device, LowLevelSource);
        SetSimLiveName(device, QStringLiteral("Club"));
        // Set to a pattern the read must replace. Afterwards the groups are 0 to 5, one per output
        // channel.
        LinkGroupID = {1, 1, 2, 2, 4, 4};

        fx_->Adopt(OpenMainWindow());
        // Not linked yet right after opening; the connect comes later without a click.
        QVERIFY(!UsbLinked);
        QVERIFY(fx_->Connected());

        // Exactly one full read under the overlay.
        QCOMPARE(fx_->loadOvers(), 1);
        QCOMPARE(fx_->window->CurrentLink()->GetProcessMax(), 18);
        QVERIFY(!BusyFlag);
        QVERIFY(ConnectButton()->isBtnChecked());
        QCOMPARE(SourceCombo()->currentIndex(), LowLevelComboIndex);
        QCOMPARE(fx_->Child<QLabel>("QLabel_CurEffName")->text(), QStringLiteral("当前音效：Club"));
        QCOMPARE(LinkGroupID, (std::array<int, OutChannelMax>{0, 1, 2, 3, 4, 5}));
        // The connect that started by itself shows no message.
        QVERIFY(fx_->messages.isEmpty());
    }

    // The job the overlay shows ends with the link, and so does its busy flag.
    void anUnlinkDuringTheReadEndsTheBusyFlag()
    {
        SimBusDevice device(NamedSim("cut"));
        QVERIFY(PlugSeen(device));
        SimFaults slow;
        slow.delayMs = SlowReplyMs;
        // Each reply is held 100 ms, so the read is still going when the device is unplugged.
        SetFaults(device, slow);
        fx_->Open()->SLOT_AutoConnectUSB();
        QTRY_VERIFY_WITH_TIMEOUT(fx_->window->Overlay()->isVisible(), LinkWaitMs);
        QVERIFY(BusyFlag);

        device.Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!UsbLinked, LinkWaitMs);
        // Losing the link hides the overlay and clears BusyFlag.
        QVERIFY(!fx_->window->Overlay()->isVisible());
        QVERIFY(!BusyFlag);
    }

    void aWrongFirmwareEndsTheLink()
    {
        SimConfig config = NamedSim("old");
        config.versionText = QByteArrayLiteral("OLD-FW-V0.1");
        SimBusDevice device(config);
        QVERIFY(PlugSeen(device));

        fx_->Open();
        fx_->window->SLOT_AutoConnectUSB();
        QTRY_COMPARE_WITH_TIMEOUT(fx_->Shown(), LinkLost, LinkWaitMs);
        QVERIFY(!UsbLinked);
        QVERIFY(!ConnectButton()->isBtnChecked());
        // Zero full reads: the version check ends the link before the read.
        QCOMPARE(fx_->loadOvers(), 0);
    }

    // Sorted first, a processor of another firmware is passed over for the next.
    void theLookGoesOnPastAnotherFirmware()
    {
        SimConfig old = NamedSim("aaa-old");
        old.versionText = QByteArrayLiteral("OLD-FW-V0.1");
        SimBusDevice other(old);
        SimBusDevice right(NamedSim("bbb-right"));
        QVERIFY(PlugSeen(other));
        QVERIFY(fx_->OpenConnected(right));
        QCOMPARE(UsbDevicePath, right.DevicePath());
        // The other-firmware processor was opened once and then left for the next one.
        QCOMPARE(other.ConnectionCount(), 1);
        QCOMPARE(fx_->Shown(), QString());
    }

    // A bounce's removal, read after the open found the socket that replaced
    // the one removed, is no loss.
    void aRemovalOfWhatThePathHeldBeforeKeepsTheLink()
    {
        SimBusDevice device(NamedSim("bounced"));
        QVERIFY(fx_->OpenConnected(device));

        // A removal notice for the path, with the socket still in place, leaves the link as it is.
        emit UsbNotifier()->deviceRemoved(device.DevicePath());
        QVERIFY(UsbLinked);
        QVERIFY(ConnectButton()->isBtnChecked());
        QCOMPARE(fx_->Shown(), QString());
        // Still one connection, so the notice did not cause a reconnect.
        QCOMPARE(device.ConnectionCount(), 1);

        device.Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!UsbLinked, LinkWaitMs);
        QCOMPARE(fx_->Shown(), LinkLost);
    }

    // A processor another program holds is not tried again and again.
    void aProcessorHeldElsewhereIsNotFoundAtOnce()
    {
        SimBusDevice device(NamedSim("held"));
        QVERIFY(PlugSeen(device));
        // A second handle to the same device holds it, so the click reports no device at once.
        const std::unique_ptr<HidDevice> otherProgram = OpenHidDevice(device.DevicePath());
        QVERIFY(otherProgram);
        fx_->Open();

        QTest::mouseClick(ConnectButton(), Qt::LeftButton);
        QCOMPARE(fx_->Shown(), NoDevice);
        QVERIFY(!UsbLinked);
    }

    // The close gave the last edits their time; the link thread does not wait
    // out the reply limit of a processor that stopped answering.
    void theWindowGoesWithoutWaitingForASilentProcessor()
    {
        SimBusDevice device(NamedSim("silent"));
        QVERIFY(fx_->OpenConnected(device));
        SimFaults silent;
        silent.silent = true;
        // The silence and the frame count are set in one call, so no frame falls between them.
        const std::uint64_t before = device.WithProcessor([&](SimProcessor& p) {
            p.Faults() = silent;
            return p.ReceivedFrameCount();
        });
        // Once a frame has arrived after silence began, the link thread is waiting on a reply that
        // never comes when the window closes.
        QTRY_VERIFY_WITH_TIMEOUT(device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount(); }) > before,
                                 LinkWaitMs);
        QElapsedTimer closing;
        closing.start();
        fx_->window.reset();
        // The close must take under a quarter of GenerousReplyMs.
        QVERIFY2(closing.elapsed() < testsupport::GenerousReplyMs / 4, "the close waited for the reply limit");
    }

    // A plug, and the processor going while the window's open of it is still
    // in its busy check: plugged again once the open has failed, or at once,
    // once or twice (a loose contact). The open that lost its device is tried
    // again, the removals of the sockets that went end nothing, and the
    // window connects once to the socket that stays, without a box.
    void aDeviceGoneDuringItsOpenIsTriedAgain_data()
    {
        QTest::addColumn<int>("bounces");
        QTest::newRow("plugged again after the failed open") << 0;
        QTest::newRow("bounce") << 1;
        QTest::newRow("double bounce") << 2;
    }
    void aDeviceGoneDuringItsOpenIsTriedAgain()
    {
        QFETCH(int, bounces);
        SimBusDevice device(NamedSim("loose"));
        QVERIFY(fx_->OpenConnected(device));
        device.Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(fx_->Shown(), LinkLost, LinkWaitMs);
        QVERIFY(fx_->LinkGone());
        fx_->messages.clear();

        // Connections before the replug; the cable thread counts each open of the window from
        // here.
        const int connections = device.ConnectionCount();
        std::atomic<bool> cut{false};
        std::atomic<bool> plugFailed{false};
        std::thread cable([&] {
            // Each time the window's open has reached the socket, it is in
            // its busy check: the socket goes (and comes again).
            QElapsedTimer waited;
            waited.start();
            // At least one pass. With bounces 0 the socket is cut once and not plugged again; with
            // 1 or 2 it is cut and plugged again each time.
            for (int opens = 1; opens <= std::max(bounces, 1); ++opens) {
                // Spins until the window has opened the socket once more, or until LinkWaitMs has
                // passed, and then cuts it.
                while (device.ConnectionCount() < connections + opens && waited.elapsed() < LinkWaitMs)
                    std::this_thread::yield();
                device.Unplug();
                if (bounces > 0 && !device.Plug())
                    plugFailed = true;
            }
            cut = true;
        });
        QVERIFY(device.Plug());
        // qWaitFor runs the event loop, so the window can make its opens while the cable thread
        // watches the count.
        const bool cutInTime = QTest::qWaitFor([&] { return cut.load(); }, LinkWaitMs);
        cable.join();
        QVERIFY(cutInTime);
        QVERIFY(!plugFailed);
        // With no bounce the device stays unplugged after the failed open, so the test plugs it in
        // again here.
        if (bounces == 0) {
            QCOMPARE(device.ConnectionCount(), connections + 1);
            QVERIFY(device.Plug());
        }

        QVERIFY(fx_->Connected(2));
        QCOMPARE(fx_->Shown(), QString());
        // Cut opens plus the one that stays. Bounces 2 gives connections + 3; bounces 0 gives
        // connections + 1 + 1.
        QCOMPARE(device.ConnectionCount(), connections + std::max(bounces, 1) + 1);
        QCOMPARE(fx_->loadOvers(), 2);
        QVERIFY(ConnectButton()->isBtnChecked());
    }

    void noProcessorIsReportedOnlyWhenAsked()
    {
        fx_->Open();
        fx_->window->SLOT_AutoConnectUSB();
        // The automatic connect finds nothing and shows nothing.
        QVERIFY(fx_->messages.isEmpty());

        QTest::mouseClick(ConnectButton(), Qt::LeftButton);
        QCOMPARE(fx_->Shown(), NoDevice);
        QVERIFY(!ConnectButton()->isBtnChecked());
    }

    // Any HID device arriving while unlinked makes the window look for the processor.
    void anotherDeviceArrivingSaysNoDevice()
    {
        fx_->Open();
        SimConfig mouse = NamedSim("mouse");
        // Another product id, so this device is not a processor.
        mouse.productId = 0x1234;
        SimBusDevice other(mouse);
        QVERIFY(other.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(fx_->Shown(), NoDevice, LinkWaitMs);
    }

    void unplugReportsOnceAndPlugConnectsAgain()
    {
        SimBusDevice device(NamedSim("roaming"));
        QVERIFY(fx_->OpenConnected(device));

        device.Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!UsbLinked, LinkWaitMs);
        QVERIFY(fx_->LinkGone());
        // Lets any further report arrive before checking that only one is shown.
        QCoreApplication::processEvents();
        QCOMPARE(fx_->Shown(), LinkLost);
        QVERIFY(!ConnectButton()->isBtnChecked());

        QVERIFY(device.Plug());
        QVERIFY(fx_->Connected(2));
        QVERIFY(ConnectButton()->isBtnChecked());
        // The replug adds no message; only the earlier loss is shown.
        QCOMPARE(fx_->Shown(), LinkLost);
    }

    void theConnectButtonUnlinks()
    {
        SimBusDevice device(NamedSim("button"));
        QVERIFY(PlugSeen(device));
        fx_->Open();
        QTest::mouseClick(ConnectButton(), Qt::LeftButton);
        QVERIFY(fx_->Connected());

        QTest::mouseClick(ConnectButton(), Qt::LeftButton);
        // The link ends once it has sent what was edited before the click.
        QTRY_VERIFY_WITH_TIMEOUT(!UsbLinked, LinkWaitMs);
        QVERIFY(!ConnectButton()->isBtnChecked());
        // The effect name is cleared on unlink.
        QVERIFY(fx_->Child<QLabel>("QLabel_CurEffName")->text().isEmpty());
        QVERIFY(fx_->LinkGone());
        QCOMPARE(fx_->Shown(), LinkLost);
    }

    void aSecondInstanceTakesTheSecondProcessor()
    {
        SimBusDevice first(NamedSim("one"));
        SimBusDevice second(NamedSim("two"));
        QVERIFY(PlugSeen(first));
        QVERIFY(fx_->OpenConnected(second));
        // Whichever of the two this window did not take.
        SimBusDevice& free = UsbDevicePath == first.DevicePath() ? second : first;
        QCOMPARE(free.ConnectionCount(), 0);

        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the second instance run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        other.setProcessEnvironment(env);
        other.start(QStringLiteral(TAVRIK_PROGRAM), QStringList());
        QVERIFY(other.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(free.ConnectionCount(), 1, LinkWaitMs);
        other.kill();
        other.waitForFinished();
        // The second instance took the free processor; this window keeps its link.
        QVERIFY(UsbLinked);
    }

    void aSourceChangedAtTheHeadUnitIsShownAndNotSentBack()
    {
        SimBusDevice device(NamedSim("source"));
        QVERIFY(fx_->OpenConnected(device));
        // Earlier frames are dropped, so only frames after the head-unit change count.
        ForgetReceivedFrames(device);

        SetSimSource(device, BluetoothSource);
        QTRY_COMPARE_WITH_TIMEOUT(SourceCombo()->currentIndex(), BluetoothComboIndex, LinkWaitMs);
        QCOMPARE(CurSysData.inputSource(), BluetoothSource);
        // Both the current and the sent copy take the head unit's source, so the window has
        // nothing to write back.
        QCOMPARE(SentSysData.inputSource(), BluetoothSource);
        // Waits until the link has settled before checking that no input write went out.
        QTRY_VERIFY_WITH_TIMEOUT(PollsAfterLastRequest(device, StatusPollsToSettle), LinkWaitMs);
        QVERIFY(InputWrites(device).isEmpty());
    }

    void volumesChangedAtTheHeadUnitAreWrittenBack()
    {
        SimBusDevice device(NamedSim("volume"));
        QVERIFY(fx_->OpenConnected(device));
        ForgetReceivedFrames(device);

        // Any volume other than the current one: 10, or 11 if it is already 10.
        const int volume = CurSysData.mainGain(0) == 10 ? 11 : 10;
        QVERIFY(device.WithProcessor([&](SimProcessor& p) { return p.SetMasterVolume(volume); }));
        const QByteArray changed = SimInputItem(device);
        // The window writes the changed input item back exactly as the processor now holds it.
        QTRY_VERIFY_WITH_TIMEOUT(InputWrites(device).contains(changed), LinkWaitMs);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(CurSysData.input.bytes.data()), ParamItemSize), changed);
    }

    void statusIsIgnoredWhileBusy()
    {
        SimBusDevice device(NamedSim("busy"));
        QVERIFY(fx_->OpenConnected(device));
        const Byte before = CurSysData.inputSource();
        const int otherSource = before == LowLevelSource ? BluetoothSource : LowLevelSource;

        // BusyFlag is set by hand; the status replies are counted through reLampDataOver.
        BusyFlag = true;
        const LinkSignalCount replies(fx_->window->CurrentLink(), &DataCommunication::reLampDataOver);
        SetSimSource(device, otherSource);
        QVERIFY(SignalArrived(replies, StatusPollsToSettle));
        QCoreApplication::processEvents();
        // The replies arrived while busy, yet the source stayed as it was.
        QCOMPARE(CurSysData.inputSource(), before);

        BusyFlag = false;
        // Once the flag is cleared, a later poll takes the new source.
        QTRY_COMPARE_WITH_TIMEOUT(int(CurSysData.inputSource()), otherSource, LinkWaitMs);
    }

    void choosingASourceSendsItOnce()
    {
        SimBusDevice device(NamedSim("choice"));
        QVERIFY(fx_->OpenConnected(device));
        // Another source is chosen first, and its send waited out, so the Bluetooth choice below
        // is a real change.
        SourceCombo()->setCurrentIndex(HighLevelComboIndex);
        QTRY_VERIFY_WITH_TIMEOUT(!BusyFlag, LinkWaitMs);

        SourceCombo()->setCurrentIndex(BluetoothComboIndex);
        // The choice sets BusyFlag and the current data at once, before the processor has it.
        QVERIFY(BusyFlag);
        QCOMPARE(CurSysData.inputSource(), BluetoothSource);
        // The first byte of the processor's input item becomes the chosen source.
        QTRY_COMPARE_WITH_TIMEOUT(int(Byte(SimInputItem(device).at(0))), int(BluetoothSource), LinkWaitMs);
    }
};

TAVRIK_TEST_MAIN(TestMainWindowLink)
#include "test_main_window_link.moc"
