// The firmware upgrade as the user runs it from the options menu, through
// the upgrade dialog and the progress window, at the substitute processor's
// loader: the steps it receives, the outcome, and the link afterwards; the
// link kept when nothing starts, a cancel before the start, and the window
// closed during any step.

#include "UpgradeDriver.h"
#include "WindowFixture.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "controls/myPushButton.h"
#include "dialogs/OptionsMenuBtn.h"
#include "dialogs/UpgradeFlow.h"
#include "link/LinkTimeLimits.h"
#include "link/UpgradeState.h"
#include "model/LinkState.h"

#include <QElapsedTimer>
#include <QSet>
#include <QMenu>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace testsupport;

namespace {
constexpr int LoaderAwayMs = 50;
constexpr int RestartPauseMs = 2000;
constexpr int ConnectBurstMs = 200;
constexpr int ClosePollMs = 5;
constexpr int LoopTimedOut = 99;
constexpr int CloseLimitMs = 20000;
// Long beside the press on Update, short beside the test's limits.
constexpr int SlowReplyMs = 3000;

const QString Completed = MessageRecord(QStringLiteral("固件更新完成！"), 5, 0, 0);
const QString Refused = MessageRecord(QStringLiteral("更新固件错误!"), 3, 0, 2200);

// "WMCU" and data bytes below 0x40, so that no other marker appears.
QByteArray McuImage(int size)
{
    QByteArray file(size, '\0');
    for (int i = 0; i < size; ++i)
        file[i] = char(i & 0x3F);
    return file.replace(0, 4, "WMCU");
}

QString UpgradeLoaderSteps(SimBusDevice& device)
{
    return QString::fromLatin1(device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog().steps; }));
}

// Destroys the window as the program's end does; a hang aborts the test.
void DestroyWithin(std::unique_ptr<Ormix>& window, int limitMs)
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return finished; })) {
            std::fprintf(stderr, "the main window did not close within %d ms\n", limitMs);
            std::abort();
        }
    });
    window.reset();
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
}

// AtStartReply: the link, at the start step's reply, has the window closed and
// waits until the program's loop has ended; only then does it ask for the
// reopen, which nothing will run any more.
enum CloseMoment { ProgressShown, LinkRunning, AfterStep, AtStartReply };
}

class TestWindowUpgradeFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    QTemporaryDir dir_;

    QAction* UpgradeEntry()
    {
        auto* menu = fx_->Child<OptionsMenuBtn>("QB_Option_Menu");
        return menu ? menu->Menu()->actions().value(1) : nullptr;
    }
    void UseImage(const QByteArray& bytes)
    {
        HexFileName = dir_.filePath(QStringLiteral("image.bin"));
        QFile file(HexFileName);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    // The restart pause leaves the loader time to come back even on a busy machine.
    static void SetLimits(int restartPauseMs)
    {
        LinkTimeLimits limits = GenerousLinkLimits();
        limits.connectBurstMs = ConnectBurstMs;
        limits.restartPauseMs = restartPauseMs;
        testseam::SetLinkTimeLimits(limits);
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
        SetLimits(RestartPauseMs);
    }
    void cleanup()
    {
        fx_.reset();
        UseGenerousLinkLimits();
        UpgradeMode = 0;
    }

    void upgradeRunsThroughTheDialogs()
    {
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        const QByteArray image = McuImage(100);
        UseImage(image);
        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;

        UpgradeEntry()->trigger();

        // The progress window closes at the last step's reply; the link's word
        // that the upgrade is done may still be on its way.
        QTRY_COMPARE_WITH_TIMEOUT(fx_->Shown(), Completed, LinkWaitMs);
        const Sim::UpgradeLog log = device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog(); });
        QCOMPARE(QString::fromLatin1(log.steps), QStringLiteral("67889"));
        QCOMPARE(log.problems, QStringList());
        QVERIFY(log.mcuBytes.startsWith(image.mid(4)));

        // The processor restarts into its new firmware after the last step
        // and comes back: the window connects to it by itself.
        QVERIFY(fx_->Connected(2));
        QCOMPARE(fx_->Shown(), Completed);
    }

    // Nothing has started: the link stays as it was, and the loader hears nothing.
    void linkKeptWhenNothingStarts_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("clickUpdate");
        QTest::addColumn<bool>("secondProcessor");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("refused file") << McuImage(9) << true << false << QStringList{Refused};
        QTest::newRow("processor choice not made") << McuImage(100) << true << true << QStringList();
        QTest::newRow("dialog closed") << McuImage(100) << false << false << QStringList();
    }
    void linkKeptWhenNothingStarts()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, clickUpdate);
        QFETCH(bool, secondProcessor);
        QFETCH(QStringList, messages);
        SimBusDevice device(NamedSim("linked"));
        SimBusDevice other(NamedSim("other"));
        QVERIFY(fx_->OpenConnected(device));
        if (secondProcessor)
            QVERIFY(PlugSeen(other));
        DataCommunication* link = fx_->window->CurrentLink();
        UseImage(image);
        UpgradeDriver driver;
        driver.inUpgradeDlg = [clickUpdate](UpgradeDlg* dialog) {
            if (clickUpdate)
                ClickUpdate(dialog);
            dialog->close();
        };

        UpgradeEntry()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended, LinkWaitMs);

        QCOMPARE(fx_->messages, messages);
        QVERIFY(UsbLinked);
        QCOMPARE(fx_->window->CurrentLink(), link);
        QVERIFY(fx_->Child<myPushButton>("QBtn_LinkUSB")->isBtnChecked());
        QCOMPARE(UpgradeLoaderSteps(device), QString());
    }

    // The progress window closed before the upgrade link started: no upgrade,
    // and the link the dialog dropped comes back.
    void closeBeforeStartCancels()
    {
        SimBusDevice device(NamedSim("linked"));
        QVERIFY(fx_->OpenConnected(device));
        UseImage(McuImage(100));
        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;
        driver.inProgress = [](UpgradeProcessDlg* progress) { progress->close(); };

        UpgradeEntry()->trigger();

        QVERIFY(fx_->Connected(2));
        QCOMPARE(fx_->messages, QStringList());
        QCOMPARE(int(UpgradeMode), 0);
        QCOMPARE(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended);
        QCOMPARE(UpgradeLoaderSteps(device), QString());
    }

    // On a busy machine the close and the link's start, a second after the
    // window opened, can come due together: the close still cancels.
    void closeAsTheStartComesDueCancels()
    {
        SimBusDevice device(NamedSim("linked"));
        QVERIFY(fx_->OpenConnected(device));
        UseImage(McuImage(100));
        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;
        driver.inProgress = [](UpgradeProcessDlg* progress) {
            const QPointer<QTimer> start = progress->findChild<QTimer*>();
            const int dueMs = start->remainingTime();
            progress->close();
            // Events go on past the moment the start was due.
            QElapsedTimer sinceClose;
            sinceClose.start();
            QVERIFY(QTest::qWaitFor([&] { return sinceClose.elapsed() > dueMs; }, LinkWaitMs));
            QVERIFY(!start || !start->isActive());
        };

        UpgradeEntry()->trigger();

        QVERIFY(fx_->Connected(2));
        QCOMPARE(fx_->messages, QStringList());
        QCOMPARE(int(UpgradeMode), 0);
        QCOMPARE(UpgradeLoaderSteps(device), QString());
    }

    // The failure is told over the progress window, which goes with the
    // box; then the window takes input and closes on request.
    void aProcessorLostMidUpgradeLeavesTheWindowUsable()
    {
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        SetMsgBoxAnswerer({});
        UseImage(McuImage(4000));
        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;
        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(UpgradeLoaderSteps(device).contains(QLatin1Char('8')), LinkWaitMs);
        device.Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(ShownMsgBoxes(QStringLiteral("固件更新失败")).size(), 1, LinkWaitMs);
        QVERIFY(fx_->window->UpgradeWindow() && fx_->window->UpgradeWindow()->isVisible());
        QVERIFY(ClickAsUser(ShownMsgBoxes(QStringLiteral("固件更新失败")).first()->findChild<QWidget*>(
            QStringLiteral("QB_next"))));
        QTRY_VERIFY_WITH_TIMEOUT(!fx_->window->UpgradeWindow(), LinkWaitMs);

        const QString input = InputProblem(fx_->window.get(), false, [] { return false; });
        QVERIFY2(input.isEmpty(), qPrintable(input));
        QVERIFY(ClosesOnRequest(fx_->window.get()));
    }

    // A second press of Update right behind the first (faster than a double
    // click) starts nothing more: one progress window, one upgrade, one box
    // telling how it ended; then the window takes input and closes on request.
    void aDoublePressOfUpdateUpgradesOnce()
    {
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        UseImage(McuImage(100));
        UpgradeDriver driver;
        driver.inUpgradeDlg = [](UpgradeDlg* dialog) {
            QVERIFY(PressTwiceAsUser(dialog->findChild<QPushButton*>(QStringLiteral("QButton_Upgrade"))));
        };
        QSet<QWidget*> progressWindows;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<UpgradeProcessDlg*>(top) && top->isVisible())
                    progressWindows << top;
        });
        watch.start(ClosePollMs);

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Completed), LinkWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!fx_->window->UpgradeWindow(), LinkWaitMs);
        watch.stop();
        QCOMPARE(progressWindows.size(), 1);
        QCOMPARE(fx_->messages, QStringList{Completed});
        QCOMPARE(UpgradeLoaderSteps(device), QStringLiteral("67889"));
        const QString input = InputProblem(fx_->window.get(), false, [] { return false; });
        QVERIFY2(input.isEmpty(), qPrintable(input));
        QVERIFY(ClosesOnRequest(fx_->window.get()));
    }

    // The press on Update while the link waits for a slow reply: the window
    // does not wait for it; the progress window shows at once, and the
    // upgrade starts once the link has stopped.
    void thePressOnUpdateDoesNotWaitForTheLink()
    {
        SimConfig config = NamedSim("slow");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        DataCommunication* link = fx_->window->CurrentLink();
        SimFaults slow;
        slow.delayMs = SlowReplyMs;
        SetFaults(device, slow);
        UseImage(McuImage(100));
        // A status reply has just come: the next poll waits the whole delay.
        const LinkSignalCount polled(link, &DataCommunication::reLampDataOver);
        QVERIFY(SignalArrived(polled));
        bool repliedDuringThePress = true;
        bool progressShown = false;
        UpgradeDriver driver;
        driver.inUpgradeDlg = [&](UpgradeDlg* dialog) {
            const LinkSignalCount replied(link, &DataCommunication::reLampDataOver);
            ClickUpdate(dialog);
            repliedDuringThePress = replied.count() > 0;
            progressShown = fx_->window->UpgradeWindow() && fx_->window->UpgradeWindow()->isVisible();
            SetFaults(device, SimFaults{});
        };

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Completed), LinkWaitMs);
        QVERIFY(!repliedDuringThePress);
        QVERIFY(progressShown);
        QCOMPARE(UpgradeLoaderSteps(device), QStringLiteral("67889"));
    }

    void windowClosedMidUpgradeEnds_data()
    {
        QTest::addColumn<int>("moment");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("restartPauseMs");
        QTest::newRow("progress window, link not started") << int(ProgressShown) << QString() << RestartPauseMs;
        QTest::newRow("connect burst") << int(LinkRunning) << QString() << RestartPauseMs;
        QTest::newRow("restart pause") << int(AfterStep) << QStringLiteral("6") << 3000;
        QTest::newRow("reopen asked for after the loop ended") << int(AtStartReply) << QString() << 0;
        QTest::newRow("MCU blocks") << int(AfterStep) << QStringLiteral("8") << RestartPauseMs;
    }
    void windowClosedMidUpgradeEnds()
    {
        QFETCH(int, moment);
        QFETCH(QString, step);
        QFETCH(int, restartPauseMs);
        SetLimits(restartPauseMs);
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        UseImage(McuImage(4000));
        Ormix* window = fx_->window.get();
        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;

        std::promise<void> loopEnded;
        std::shared_future<void> loopEndedSeen = loopEnded.get_future().share();
        std::atomic<bool> startReplySeen{false};
        QTimer closeAt;
        closeAt.setInterval(ClosePollMs);
        connect(&closeAt, &QTimer::timeout, window, [&] {
            DataCommunication* link = window->CurrentLink();
            if (moment == AtStartReply) {
                if (!link || !UpgradeMode)
                    return;
                closeAt.stop();
                connect(link, &DataCommunication::submitPersent, link, [&, window](int) {
                    if (startReplySeen.exchange(true))
                        return;
                    QMetaObject::invokeMethod(window, "SLOT_CloseWindows", Qt::QueuedConnection);
                    loopEndedSeen.wait();
                }, Qt::DirectConnection);
                return;
            }
            const bool now = moment == ProgressShown ? window->UpgradeWindow() != nullptr
                             : moment == LinkRunning ? UpgradeMode != 0
                                                     : UpgradeLoaderSteps(device).contains(step);
            if (now) {
                closeAt.stop();
                window->SLOT_CloseWindows();
            }
        });
        QTimer timedOut;
        timedOut.setSingleShot(true);
        connect(&timedOut, &QTimer::timeout, [] { QCoreApplication::exit(LoopTimedOut); });

        // As the program's main runs: the window's close ends the loop, then the window goes.
        QTimer::singleShot(0, window, [&] {
            closeAt.start();
            timedOut.start(LinkWaitMs);
            UpgradeEntry()->trigger();
        });
        const int code = QApplication::exec();
        loopEnded.set_value();
        QVERIFY2(code == 0, qPrintable(fx_->Shown() + QStringLiteral(" / loader: ") + UpgradeLoaderSteps(device)));
        DestroyWithin(fx_->window, CloseLimitMs);
    }
};

TAVRIK_TEST_MAIN(TestWindowUpgradeFlow)
#include "test_window_upgrade_flow.moc"
