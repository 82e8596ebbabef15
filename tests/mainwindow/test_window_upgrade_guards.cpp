// What keeps an upgrade to the processor it was meant for: after the start
// step only the chosen processor is opened again, and while the transfer
// runs the progress window stays and no second upgrade starts.

#include "UpgradeDriver.h"
#include "WindowFixture.h"
#include "support/TestMain.h"

#include "dialogs/OptionsMenuBtn.h"
#include "dialogs/UpgradeFlow.h"
#include "link/LinkTimeLimits.h"
#include "link/UpgradeState.h"
#include "model/LinkState.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest/qtestspontaneevent.h>

using namespace testsupport;

namespace {
constexpr int LoaderAwayMs = 50;
constexpr int RestartPauseMs = 1500;
constexpr int ConnectBurstMs = 200;
constexpr int PollMs = 10;
// Slow replies keep the MCU blocks going while the test acts.
constexpr int SlowReplyMs = 40;

const QString Completed = MessageRecord(QStringLiteral("固件更新完成！"), 5, 0, 0);
const QString Failed = MessageRecord(QStringLiteral("固件更新失败"), 4, 0, 0);
const QString CloseRefused = MessageRecord(QStringLiteral("固件更新中，禁止关闭进度窗口···"), 1, 0, 2000);
QString FailedBecause(const char* reason)
{
    return MessageRecord(QStringLiteral("固件更新失败\n") + QString::fromUtf8(reason), 4, 0, 0);
}
const QString SecondRefused = MessageRecord(QStringLiteral("固件正在更新，请等待更新结束！"), 1, 0, 2200);

// "WMCU" and data bytes below 0x40, so that no other marker appears.
QByteArray McuImage(int size)
{
    QByteArray file(size, '\0');
    for (int i = 0; i < size; ++i)
        file[i] = char(i & 0x3F);
    return file.replace(0, 4, "WMCU");
}

Sim::UpgradeLog LoaderLog(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog(); });
}

// A window manager's close, Alt+F4 or the frame's button: a spontaneous
// close event at the window.
void CloseAsTheWindowManagerDoes(QWidget* window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window->windowHandle(), &close);
}
}

class TestWindowUpgradeGuards : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    QTemporaryDir dir_;

    QAction* UpgradeEntry()
    {
        return fx_->Child<OptionsMenuBtn>("QB_Option_Menu")->Menu()->actions().value(1);
    }
    // Update, then the entry that names the processor.
    static void ChooseFrom(UpgradeDlg* dialog, SimBusDevice& processor)
    {
        ClickUpdate(dialog);
        QMenu* choice = dialog->findChild<QPushButton*>(QStringLiteral("QButton_Upgrade"))->menu();
        QVERIFY(choice);
        for (QAction* entry : choice->actions())
            if (entry->data().toString() == processor.DevicePath())
                entry->trigger();
    }
    void UseImage(const QByteArray& bytes)
    {
        HexFileName = dir_.filePath(QStringLiteral("image.bin"));
        QFile file(HexFileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<WindowFixture>();
        LinkTimeLimits limits = GenerousLinkLimits();
        limits.connectBurstMs = ConnectBurstMs;
        limits.restartPauseMs = RestartPauseMs;
        testseam::SetLinkTimeLimits(limits);
    }
    void cleanup()
    {
        fx_.reset();
        UseGenerousLinkLimits();
        UpgradeMode = 0;
    }

    // The tool linked to one processor, the other one chosen and gone for
    // good during its restart: the upgrade fails, and the linked processor
    // hears no upgrade step.
    void onlyTheChosenProcessorIsOpenedAgain()
    {
        SimBusDevice linked(NamedSim("linked"));
        SimConfig chosenConfig = NamedSim("chosen");
        chosenConfig.restartAwayMs = LoaderAwayMs;
        SimBusDevice chosen(chosenConfig);
        QVERIFY(fx_->OpenConnected(linked));
        QVERIFY(PlugSeen(chosen));
        SimFaults goneAfterRestart;
        goneAfterRestart.stayAwayAfterRestart = true;
        SetFaults(chosen, goneAfterRestart);
        UseImage(McuImage(100));

        UpgradeDriver driver;
        driver.inUpgradeDlg = [&](UpgradeDlg* dialog) { ChooseFrom(dialog, chosen); };
        QTimer unplug;
        unplug.setInterval(PollMs);
        connect(&unplug, &QTimer::timeout, [&] {
            if (LoaderLog(chosen).steps.contains('6') && chosen.IsPlugged()) {
                unplug.stop();
                chosen.Unplug();
            }
        });
        unplug.start();

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Failed) || fx_->messages.contains(Completed), LinkWaitMs);
        QCOMPARE(fx_->Shown(), Failed);
        QCOMPARE(LoaderLog(chosen).steps, QByteArray("6"));
        QCOMPARE(LoaderLog(linked).steps, QByteArray());
        QCOMPARE(LoaderLog(linked).mcuBytes, QByteArray());
        QVERIFY(!UsbLinked);
        QCOMPARE(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended);
    }

    // A processor plugged in the second between the choice and the upgrade
    // link's start links nothing: the chosen one takes the whole upgrade,
    // and the other hears nothing.
    void anArrivalWhileTheUpgradeStartsLinksNothing()
    {
        SimConfig chosenConfig = NamedSim("chosen");
        chosenConfig.restartAwayMs = LoaderAwayMs;
        SimBusDevice chosen(chosenConfig);
        SimBusDevice arriving(NamedSim("arriving"));
        QVERIFY(fx_->OpenConnected(chosen));
        const QByteArray image = McuImage(100);
        UseImage(image);

        UpgradeDriver driver;
        driver.inUpgradeDlg = ClickUpdate;
        bool arrivedBeforeTheStart = false;
        driver.inProgress = [&](UpgradeProcessDlg*) {
            QVERIFY(arriving.Plug());
            arrivedBeforeTheStart = fx_->window->Upgrade()->CurrentState() == UpgradeFlow::State::Starting;
        };

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Failed) || fx_->messages.contains(Completed), LinkWaitMs);
        QVERIFY(arrivedBeforeTheStart);
        QCOMPARE(fx_->Shown(), Completed);
        const Sim::UpgradeLog log = LoaderLog(chosen);
        QCOMPARE(QString::fromLatin1(log.steps), QStringLiteral("67889"));
        QCOMPARE(log.problems, QStringList());
        QVERIFY(log.mcuBytes.startsWith(image.mid(4)));
        QCOMPARE(arriving.ConnectionCount(), 0);
    }

    // While the transfer runs the progress window stays open against the
    // window manager's close, the main window refuses its close from the
    // window manager and from its button, and the upgrade entry opens no
    // second dialog; the upgrade then runs to its end.
    void noCloseAndNoSecondUpgradeWhileRunning()
    {
        SimConfig config = NamedSim("loader");
        config.restartAwayMs = LoaderAwayMs;
        SimBusDevice device(config);
        QVERIFY(fx_->OpenConnected(device));
        SimFaults slow;
        slow.delayMs = SlowReplyMs;
        SetFaults(device, slow);
        const QByteArray image = McuImage(4000);
        UseImage(image);
        Ormix* window = fx_->window.get();

        int upgradeDialogs = 0;
        UpgradeDriver driver;
        driver.inUpgradeDlg = [&](UpgradeDlg* dialog) {
            if (++upgradeDialogs == 1)
                ClickUpdate(dialog);
            else
                dialog->close();
        };
        bool acted = false;
        bool stayedOpen = false;
        QTimer midUpgrade;
        midUpgrade.setInterval(PollMs);
        connect(&midUpgrade, &QTimer::timeout, [&] {
            if (acted || !window->UpgradeWindow() || !LoaderLog(device).steps.contains('8'))
                return;
            acted = true;
            CloseAsTheWindowManagerDoes(window->UpgradeWindow());
            stayedOpen = window->UpgradeWindow() && window->UpgradeWindow()->isVisible();
            CloseAsTheWindowManagerDoes(window);
            window->on_btnMenu_Close_clicked();
            UpgradeEntry()->trigger();
        });
        midUpgrade.start();

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Completed) || fx_->messages.contains(Failed), LinkWaitMs);
        QVERIFY(acted);
        QVERIFY(stayedOpen);
        QCOMPARE(upgradeDialogs, 1);
        QCOMPARE(fx_->messages, (QStringList{CloseRefused, CloseRefused, CloseRefused, SecondRefused, Completed}));
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowOpacity(), 1.0);
        const Sim::UpgradeLog log = LoaderLog(device);
        QVERIFY(log.steps.startsWith("678") && log.steps.endsWith("89"));
        QCOMPARE(log.problems, QStringList());
        QVERIFY(log.mcuBytes.startsWith(image.mid(4)));
    }

    // The tool linked to one processor, another picked: when that one has
    // left by the start, or another processor is at its path, the upgrade is
    // refused with the reason, no processor hears a step, and the earlier
    // link is made again.
    void aPickNoLongerThereIsRefused_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("message");
        QTest::newRow("left the bus") << false << FailedBecause("所选处理器已离开USB总线");
        QTest::newRow("another one at its path") << true << FailedBecause("所选路径上已是另一台处理器");
    }
    void aPickNoLongerThereIsRefused()
    {
        QFETCH(bool, replaced);
        QFETCH(QString, message);
        SimBusDevice linked(NamedSim("linked"));
        SimBusDevice chosen(NamedSim("chosen"));
        SimBusDevice newcomer(NamedSim("chosen"));
        QVERIFY(fx_->OpenConnected(linked));
        QVERIFY(PlugSeen(chosen));
        UseImage(McuImage(100));

        UpgradeDriver driver;
        driver.inUpgradeDlg = [&](UpgradeDlg* dialog) { ChooseFrom(dialog, chosen); };
        driver.inProgress = [&](UpgradeProcessDlg* progress) {
            // The start waits, as on a busy machine, until the change is seen.
            const QPointer<QTimer> due = progress->findChild<QTimer*>();
            QVERIFY(due);
            due->start(LinkWaitMs);
            QSignalSpy removed(UsbNotifier(), &DeviceWatcher::deviceRemoved);
            chosen.Unplug();
            QVERIFY(removed.wait(LinkWaitMs) || !removed.isEmpty());
            if (replaced)
                QVERIFY(PlugSeen(newcomer));
            QVERIFY(due);
            due->start(0);
        };

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(!fx_->messages.isEmpty(), LinkWaitMs);
        QCOMPARE(fx_->Shown(), message);
        QVERIFY(fx_->Connected(2));
        QCOMPARE(fx_->window->Upgrade()->CurrentState(), UpgradeFlow::State::Ended);
        QCOMPARE(LoaderLog(linked).steps, QByteArray());
        QCOMPARE(LoaderLog(chosen).steps, QByteArray());
        QCOMPARE(LoaderLog(newcomer).steps, QByteArray());
        QCOMPARE(newcomer.ConnectionCount(), 0);
    }

    // The choice names the processors listed as it opens: with the second
    // gone and another one in that sorts first, the first entry is the
    // newcomer, and picking it upgrades the newcomer.
    void theChoiceIsListedAsItOpens()
    {
        SimBusDevice linked(NamedSim("linked"));
        SimBusDevice second(NamedSim("second"));
        SimConfig firstConfig = NamedSim("aaa");
        firstConfig.restartAwayMs = LoaderAwayMs;
        SimBusDevice sortsFirst(firstConfig);
        QVERIFY(fx_->OpenConnected(linked));
        QVERIFY(PlugSeen(second));
        UseImage(McuImage(100));

        UpgradeDriver driver;
        driver.inUpgradeDlg = [&](UpgradeDlg* dialog) {
            ClickUpdate(dialog);
            second.Unplug();
            QVERIFY(PlugSeen(sortsFirst));
            QMenu* choice = dialog->findChild<QPushButton*>(QStringLiteral("QButton_Upgrade"))->menu();
            QVERIFY(choice);
            emit choice->aboutToShow();
            QCOMPARE(choice->actions().first()->data().toString(), sortsFirst.DevicePath());
            choice->actions().first()->trigger();
        };

        UpgradeEntry()->trigger();

        QTRY_VERIFY_WITH_TIMEOUT(fx_->messages.contains(Completed) || fx_->messages.contains(Failed), LinkWaitMs);
        QCOMPARE(fx_->Shown(), Completed);
        QCOMPARE(LoaderLog(sortsFirst).steps, QByteArray("67889"));
        QCOMPARE(LoaderLog(linked).steps, QByteArray());
        QCOMPARE(LoaderLog(second).steps, QByteArray());
    }
};

TAVRIK_TEST_MAIN(TestWindowUpgradeGuards)
#include "test_window_upgrade_guards.moc"
