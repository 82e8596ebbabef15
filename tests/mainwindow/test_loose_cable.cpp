// A loose cable: the window ends linked to a processor that is there and
// unlinked from one that is not. A second loss while the box of the first
// still shows; unplugs and replugs, also of a processor that makes its socket
// before it accepts; a socket replaced in place (an unplug and a plug read
// together, a crash and a restart, a killed program started again); and a bus
// entry that never accepts, listed before a good processor.

#include "WindowFixture.h"
#include "support/WindowInput.h"
#include "support/TestMain.h"

#include "controls/myPushButton.h"
#include "link/VirtualHidBus.h"
#include "model/LinkState.h"

#include <QProcess>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testsupport;

namespace {
constexpr int Replugs = 3;
// Longer than a plain retry, well within the retries' two seconds.
constexpr int LateListenMs = 600;
// Frees a stuck window long after any sound connect has returned.
constexpr int StuckListenerLifeMs = 20000;

void SetLateListen(SimBusDevice& device, int ms)
{
    device.WithProcessor([ms](SimProcessor& p) { p.Faults().lateListenMs = ms; });
}

// A listening socket on the bus whose queue is full: it never accepts, and a
// blocking connect to it would wait until it closes. It closes by itself
// after StuckListenerLifeMs, so that a window stuck on it comes free.
class StuckListener {
public:
    explicit StuckListener(const QString& name)
    {
        const QByteArray path = QFile::encodeName(Vhid::BusFolder() + QLatin1Char('/')
                                                  + Vhid::SocketFileName({0x0483, 0x5750, 0x0200, name}));
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        listen_ = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        bound_ = bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
                 && listen(listen_, 0) == 0;
        for (;;) {
            const int waiting = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
            if (connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
                close(waiting);
                break;
            }
            queued_.push_back(waiting);
        }
        path_ = path;
        closer_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!ended_.wait_for(lock, std::chrono::milliseconds(StuckListenerLifeMs), [this] { return ending_; }))
                expired_ = true;
            Close();
        });
    }
    ~StuckListener()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        ended_.notify_all();
        closer_.join();
        unlink(path_.constData());
    }

    bool IsFull() const { return bound_ && !queued_.empty(); }
    bool Expired() const { return expired_; }

private:
    void Close()
    {
        for (int fd : queued_)
            close(fd);
        queued_.clear();
        close(listen_);
    }

    int listen_ = -1;
    bool bound_ = false;
    std::vector<int> queued_;
    QByteArray path_;
    std::thread closer_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::atomic<bool> expired_{false};
};
}

class TestLooseCable : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    myPushButton* ConnectButton() const { return fx_->Child<myPushButton>("QBtn_LinkUSB"); }
    bool ShowsLinked() const { return UsbLinked && ConnectButton()->isBtnChecked() && fx_->window->CurrentLink(); }
    bool ShowsUnlinked() const { return !UsbLinked && !ConnectButton()->isBtnChecked(); }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup() { fx_.reset(); }

    // A second loss while the box of the first still shows unlinks too, and
    // that box stands for it.
    void aLossWhileTheBoxShowsUnlinksToo()
    {
        SimBusDevice device(NamedSim("loose"));
        QVERIFY(fx_->OpenConnected(device));
        SetMsgBoxAnswerer({});
        device.Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(LostLinkBoxes().size(), 1, LinkWaitMs);
        const QPointer<QMsgBox> box = LostLinkBoxes().first();
        // Held open, as when the processor is back and gone again within its time.
        box->findChild<QTimer*>()->stop();

        QVERIFY(device.Plug());
        QVERIFY(fx_->Connected(2));
        device.Unplug();
        QVERIFY(fx_->LinkGone());
        QVERIFY(ShowsUnlinked());
        QCOMPARE(LostLinkBoxes(), QList<QMsgBox*>{box});
        QVERIFY(ClickAsUser(box->findChild<QWidget*>(QStringLiteral("QB_next"))));
        QTRY_VERIFY_WITH_TIMEOUT(!box, LinkWaitMs);

        QVERIFY(device.Plug());
        QVERIFY(fx_->Connected(3));
        QVERIFY(ShowsLinked());
    }

    void everyReplugLinks_data()
    {
        QTest::addColumn<int>("lateListenMs");
        QTest::addColumn<bool>("headUnitChange");
        QTest::newRow("plain") << 0 << false;
        QTest::newRow("after a head-unit change") << 0 << true;
        QTest::newRow("socket accepting late") << LateListenMs << false;
        QTest::newRow("socket accepting late, after a head-unit change") << LateListenMs << true;
    }
    void everyReplugLinks()
    {
        QFETCH(int, lateListenMs);
        QFETCH(bool, headUnitChange);
        SimBusDevice device(NamedSim("replug"));
        QVERIFY(fx_->OpenConnected(device));
        SetLateListen(device, lateListenMs);
        for (int replug = 1; replug <= Replugs; ++replug) {
            if (headUnitChange)
                device.WithProcessor([replug](SimProcessor& p) { p.SetMasterOutput(replug % 2 == 0); });
            device.Unplug();
            QTRY_VERIFY_WITH_TIMEOUT(ShowsUnlinked(), LinkWaitMs);
            QVERIFY(device.Plug());
            QVERIFY2(fx_->Connected(replug + 1), qPrintable(QStringLiteral("replug %1").arg(replug)));
            QVERIFY(ShowsLinked());
        }
        QVERIFY2(!fx_->Shown().contains(QStringLiteral("未找到设备！")), qPrintable(fx_->Shown()));
    }

    // Removal and addition of the same name come in one notice.
    void aSocketReplacedInPlaceLinksAgain_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("unplug and plug at once") << false;
        QTest::newRow("crash and restart") << true;
    }
    void aSocketReplacedInPlaceLinksAgain()
    {
        QFETCH(bool, crash);
        SimBusDevice device(NamedSim("replaced"));
        QVERIFY(fx_->OpenConnected(device));
        if (crash)
            device.Crash();
        else
            device.Unplug();
        QVERIFY(device.Plug());
        QVERIFY(fx_->Connected(2));
        QVERIFY(ShowsLinked());
    }

    void aKilledProcessorStartedAgainLinksAgain()
    {
        const auto start = [](QProcess& sim) {
            sim.start(QStringLiteral(TAVRIK_SIM_PROGRAM), {QStringLiteral("--name"), QStringLiteral("killed")});
            return sim.waitForReadyRead(LinkWaitMs);
        };
        QProcess first;
        QVERIFY(start(first));
        fx_->Open()->SLOT_AutoConnectUSB();
        QVERIFY(fx_->Connected());

        first.kill();
        first.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(ShowsUnlinked(), LinkWaitMs);
        QProcess second;
        QVERIFY(start(second));
        QVERIFY(fx_->Connected(2));
        QVERIFY(ShowsLinked());
        second.kill();
        second.waitForFinished();
    }

    void aBusEntryThatNeverAcceptsIsPassedOver()
    {
        SimBusDevice good(NamedSim("good"));
        QVERIFY(PlugSeen(good));
        const StuckListener stuck(QStringLiteral("aaaa"));
        QVERIFY(stuck.IsFull());

        fx_->Open()->SLOT_AutoConnectUSB();
        QVERIFY2(!stuck.Expired(), "the connect waited for the stuck listener");
        QVERIFY(fx_->Connected());
        QCOMPARE(UsbDevicePath, good.DevicePath());
    }
};

TAVRIK_TEST_MAIN(TestLooseCable)
#include "test_loose_cable.moc"
