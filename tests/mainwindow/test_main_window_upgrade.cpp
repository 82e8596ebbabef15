// The main window's firmware-upgrade link: the progress window opens, the
// picked processor is opened a second later and takes the image, and the
// window closes with the outcome; a processor that cannot be opened ends it
// with the failure message instead of leaving the window open.

#include "WindowFixture.h"
#include "support/TestMain.h"
#include "support/UpgradePicks.h"

#include "dialogs/UpgradeDlg.h"
#include "dialogs/UpgradeFlow.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/LinkTimeLimits.h"
#include "link/UpgradeState.h"
#include "model/LinkState.h"

using namespace testsupport;

namespace {
constexpr int LoaderAwayMs = 50;
constexpr int PartSize = 300;

const QString Failed = MessageRecord(QStringLiteral("固件更新失败"), 4, 0, 0);
const QString Completed = MessageRecord(QStringLiteral("固件更新完成！"), 5, 0, 0);
const QString Busy = MessageRecord(QStringLiteral("固件正在更新，请等待更新结束！"), 1, 0, 2200);

// As the upgrade dialog leaves an image of one MCU part.
void LoadMcuImage()
{
    InitUpgradeData();
    MCUPart = QByteArray(PartSize, '\x5A');
    MCUChecksum = UpgradePartChecksum(MCUPart);
    PacketTotal = UpgradeStepCount({}, MCUPart, {}, false);
}

// The window is modal; one that never closes must not hang the test. The
// timer ends with the main window, so that it never reaches a later test.
void CloseProgressWindowAfter(QObject* mainWindow, int ms)
{
    QTimer::singleShot(ms, mainWindow, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}
}

class TestMainWindowUpgrade : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;

    // As the menu entry and the upgrade dialog do once the image is split
    // and the processor picked.
    void Pick(const UpgradePick& pick)
    {
        UpgradeFlow* flow = fx_->window->Upgrade();
        flow->OpenDialog();
        QVERIFY(flow->Dialog());
        emit flow->Dialog()->picked(pick);
    }
    // Returns once the progress window has gone.
    bool RunUpgrade(const UpgradePick& pick)
    {
        LoadMcuImage();
        CloseProgressWindowAfter(fx_->Open(), LinkWaitMs);
        Pick(pick);
        return QTest::qWaitFor([this] { return !fx_->window->UpgradeWindow(); }, 2 * LinkWaitMs);
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
        LinkTimeLimits limits = GenerousLinkLimits();
        limits.connectBurstMs = 200;
        limits.restartPauseMs = 1000;
        testseam::SetLinkTimeLimits(limits);
    }
    void cleanup()
    {
        fx_.reset();
        UseGenerousLinkLimits();
        UpgradeMode = 0;
    }

    // The processor restarts after the last step and comes back: the window
    // connects to it by itself.
    void anUpgradeRunsToTheEnd()
    {
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(PlugSeen(device));

        QVERIFY(RunUpgrade(PickOf(device)));
        QCOMPARE(fx_->Shown(), Completed);
        QCOMPARE(int(UpgradeMode), 0);
        QCOMPARE(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended);
        const Sim::UpgradeLog log = device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog(); });
        QCOMPARE(log.problems, QStringList());
        QVERIFY(log.mcuBytes.startsWith(MCUPart));
        QVERIFY(fx_->Connected());
        QCOMPARE(fx_->Shown(), Completed);
    }

    // The outcome is told while the progress window still stands; then it closes.
    void theOutcomeComesBeforeTheWindowCloses()
    {
        Ormix* window = fx_->Open();
        bool windowOpenAtOutcome = false;
        SetMsgBoxAnswerer([&](const QString& text, int icon, int layout, int ms) {
            fx_->messages << MessageRecord(text, icon, layout, ms);
            windowOpenAtOutcome = window->UpgradeWindow() && window->UpgradeWindow()->isVisible();
            return 1;
        });
        QTimer::singleShot(0, window, &Ormix::SLOT_Close_UpdateHex_Func);
        Pick({});
        QTRY_VERIFY_WITH_TIMEOUT(!window->UpgradeWindow(), LinkWaitMs);
        QCOMPARE(fx_->messages.value(0), Completed);
        QVERIFY(windowOpenAtOutcome);
        QVERIFY(!window->UpgradeWindow());
    }

    // A further request while the progress window shows, before or after the
    // upgrade link has started, opens nothing: one window, one upgrade, one outcome.
    void aSecondRequestOpensNothing_data()
    {
        QTest::addColumn<bool>("afterTheStart");
        QTest::newRow("while the upgrade starts") << false;
        QTest::newRow("while the upgrade runs") << true;
    }
    void aSecondRequestOpensNothing()
    {
        QFETCH(bool, afterTheStart);
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(PlugSeen(device));
        LoadMcuImage();
        Ormix* window = fx_->Open();
        CloseProgressWindowAfter(window, LinkWaitMs);
        UpgradeFlow* flow = window->Upgrade();
        Pick(PickOf(device));
        const QPointer<UpgradeProcessDlg> first = window->UpgradeWindow();
        if (afterTheStart)
            QTRY_COMPARE_WITH_TIMEOUT(flow->CurrentState(), UpgradeFlow::State::Running, LinkWaitMs);

        flow->OpenDialog();

        QCOMPARE(window->UpgradeWindow(), first.data());
        int progressWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            progressWindows += qobject_cast<UpgradeProcessDlg*>(top) != nullptr;
        QCOMPARE(progressWindows, 1);
        QTRY_COMPARE_WITH_TIMEOUT(fx_->Shown(), Busy + QStringLiteral(" / ") + Completed, LinkWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!first, LinkWaitMs);
        const Sim::UpgradeLog log = device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog(); });
        QCOMPARE(log.problems, QStringList());
    }

    void aBusyProcessorFailsAndClosesTheWindow()
    {
        SimBusDevice device(NamedSim("held"));
        QVERIFY(PlugSeen(device));
        const std::unique_ptr<HidDevice> holder = OpenHidDevice(device.DevicePath());
        QVERIFY(holder);
        QVERIFY(RunUpgrade(PickOf(device)));
        QCOMPARE(fx_->Shown(), Failed);
        QVERIFY(!UsbLinked);
        QCOMPARE(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended);
    }

    void aPickOfNoProcessorFails()
    {
        QVERIFY(RunUpgrade({}));
        QCOMPARE(fx_->Shown(), MessageRecord(QStringLiteral("固件更新失败\n所选处理器已离开USB总线"), 4, 0, 0));
    }
};

TAVRIK_TEST_MAIN(TestMainWindowUpgrade)
#include "test_main_window_upgrade.moc"
