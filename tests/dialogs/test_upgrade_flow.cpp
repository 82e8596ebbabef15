// The upgrade flow on its own, with the main window's part played by the
// test: one state from the dialog to the outcome, the start only once the
// second has passed and the earlier link has ended, the pick checked before
// the start, and the link given back by an upgrade that never started.

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "SimBusDevice.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/UpgradeFlow.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/DeviceWatcher.h"
#include "link/UsbAccess.h"
#include "support/MessageRecord.h"
#include "support/SimDevices.h"
#include "support/TestMain.h"
#include "support/UpgradePicks.h"

using namespace testsupport;

namespace {
constexpr int WaitMs = 10000;

const QString Completed = MessageRecord(QStringLiteral("固件更新完成！"), 5, 0, 0);
const QString CloseRefused = MessageRecord(QStringLiteral("固件更新中，禁止关闭进度窗口···"), 1, 0, 2000);
const QString Busy = MessageRecord(QStringLiteral("固件正在更新，请等待更新结束！"), 1, 0, 2200);

QString Failed(const char* reason)
{
    return MessageRecord(QStringLiteral("固件更新失败\n") + QString::fromUtf8(reason), 4, 0, 0);
}
}

class TestUpgradeFlow : public QObject {
    Q_OBJECT

    QStringList shown_;

    // As the menu entry and the dialog's pick do.
    static void Choose(UpgradeFlow& flow, const UpgradePick& pick)
    {
        flow.OpenDialog();
        QVERIFY(flow.Dialog());
        emit flow.Dialog()->picked(pick);
    }

private slots:
    void initTestCase() { RegisterUsbNotify(); }
    void init()
    {
        shown_.clear();
        RecordMessageBoxes(shown_);
    }
    void cleanup() { SetMsgBoxAnswerer({}); }

    // Choosing, starting, running, ended: the progress window refuses its
    // close while the upgrade runs, and goes with the box that tells the end.
    void anUpgradeFromThePickToTheEnd()
    {
        SimBusDevice device(NamedSim("picked"));
        QVERIFY(PlugSeen(device));
        UpgradeFlow flow;
        QSignalSpy start(&flow, &UpgradeFlow::startUpgrade);
        connect(&flow, &UpgradeFlow::startUpgrade, &flow, &UpgradeFlow::Started);
        QSignalSpy relink(&flow, &UpgradeFlow::relink);
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Ended);

        flow.OpenDialog();
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Choosing);
        flow.OpenDialog();
        QCOMPARE(shown_, QStringList{Busy});
        emit flow.Dialog()->picked(PickOf(device));
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Starting);
        QVERIFY(flow.IsUnderWay());
        const QPointer<UpgradeProcessDlg> progress = flow.ProgressWindow();
        QVERIFY(progress && progress->isVisible());

        // The second passes; the earlier link has not ended yet.
        const QPointer<QTimer> due = progress->findChild<QTimer*>();
        QVERIFY(due);
        QTRY_VERIFY_WITH_TIMEOUT(!due->isActive(), WaitMs);
        QCOMPARE(start.count(), 0);
        flow.LinkReleased(QStringLiteral("earlier"));
        QCOMPARE(start.count(), 1);
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Running);

        progress->findChild<QPushButton*>(QStringLiteral("QB_CloseDlg"))->click();
        QVERIFY(progress->isVisible());
        QCOMPARE(shown_.last(), CloseRefused);

        flow.Finished(true);
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Ended);
        QCOMPARE(shown_.last(), Completed);
        QTRY_VERIFY_WITH_TIMEOUT(!progress, WaitMs);
        QCOMPARE(relink.count(), 0);
    }

    // A processor that left after the pick, or another one at its path, is
    // refused with the reason; the earlier link is made again, and nothing starts.
    void aPickThatIsNoLongerThere_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("message");
        QTest::newRow("left the bus") << false << Failed("所选处理器已离开USB总线");
        QTest::newRow("another one at its path") << true << Failed("所选路径上已是另一台处理器");
    }
    void aPickThatIsNoLongerThere()
    {
        QFETCH(bool, replaced);
        QFETCH(QString, message);
        SimBusDevice picked(NamedSim("second"));
        SimBusDevice other(NamedSim("second"));
        QVERIFY(PlugSeen(picked));
        UpgradeFlow flow;
        QSignalSpy start(&flow, &UpgradeFlow::startUpgrade);
        QSignalSpy relink(&flow, &UpgradeFlow::relink);
        Choose(flow, PickOf(picked));

        // The start waits for the earlier link: the change comes first.
        QVERIFY(UnplugSeen(picked));
        if (replaced)
            QVERIFY(PlugSeen(other));
        flow.LinkReleased(QStringLiteral("earlier"));
        QTRY_COMPARE_WITH_TIMEOUT(flow.CurrentState(), UpgradeFlow::State::Ended, WaitMs);
        QCOMPARE(shown_, QStringList{message});
        QCOMPARE(start.count(), 0);
        QCOMPARE(relink.count(), 1);
        QCOMPARE(relink.first().first().toString(), QStringLiteral("earlier"));
        QTRY_VERIFY_WITH_TIMEOUT(!flow.ProgressWindow(), WaitMs);
    }

    // The progress window closed before the start cancels; the link comes
    // back once it has been let go, whichever comes first.
    void aCancelGivesTheLinkBack_data()
    {
        QTest::addColumn<bool>("releasedFirst");
        QTest::newRow("link let go, then the cancel") << true;
        QTest::newRow("the cancel, then the link let go") << false;
    }
    void aCancelGivesTheLinkBack()
    {
        QFETCH(bool, releasedFirst);
        SimBusDevice device(NamedSim("picked"));
        QVERIFY(PlugSeen(device));
        UpgradeFlow flow;
        QSignalSpy start(&flow, &UpgradeFlow::startUpgrade);
        QSignalSpy relink(&flow, &UpgradeFlow::relink);
        Choose(flow, PickOf(device));
        if (releasedFirst)
            flow.LinkReleased(QStringLiteral("earlier"));
        flow.ProgressWindow()->close();
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Ended);
        if (!releasedFirst) {
            QCOMPARE(relink.count(), 0);
            flow.LinkReleased(QStringLiteral("earlier"));
        }
        QCOMPARE(relink.count(), 1);
        QCOMPARE(start.count(), 0);
        QCOMPARE(shown_, QStringList());
    }
};

TAVRIK_TEST_MAIN(TestUpgradeFlow)
#include "test_upgrade_flow.moc"
