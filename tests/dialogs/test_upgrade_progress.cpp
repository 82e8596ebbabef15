// The upgrade progress window: the share of the expected replies as text, a
// busy bar until the third reply, its own close at the last reply, and a close
// button that refuses while the upgrade runs.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/UpgradeState.h"
#include "model/ImageGlobals.h"
#include "support/TestMain.h"

namespace {
QString ShownText(UpgradeProcessDlg& window)
{
    return window.findChild<QLabel*>(QStringLiteral("Qlabel_Upgrade_Text"))->text();
}

QProgressBar* Bar(UpgradeProcessDlg& window)
{
    return window.findChild<QProgressBar*>(QStringLiteral("QUpgrade_Bar"));
}

struct ShownMessage {
    QString text;
    int iconKind;
    int buttonLayout;
    int autoCloseMs;
};
}

class TestUpgradeProgress : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetMsgBoxAnswerer({});
        PacketTotal = 0;
        UpgradeRunning = 0;
    }

    void percentText_data()
    {
        QTest::addColumn<int>("packetTotal");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 of 8") << 8 << 1 << QStringLiteral("固件升级中，当前进度：12.50%");
        QTest::newRow("3 of 8") << 8 << 3 << QStringLiteral("固件升级中，当前进度：37.50%");
        QTest::newRow("3 of 5963") << 5963 << 3 << QStringLiteral("固件升级中，当前进度：0.05%");
        QTest::newRow("nothing expected") << 0 << 3 << QStringLiteral("固件升级中，当前进度：0.00%");
    }

    void percentText()
    {
        QFETCH(int, packetTotal);
        QFETCH(int, count);
        QFETCH(QString, text);
        PacketTotal = packetTotal;
        UpgradeProcessDlg window;
        window.SetHexPersent(count);
        QCOMPARE(ShownText(window), text);
    }

    void statusText()
    {
        UpgradeProcessDlg window;
        window.SetHexProcess(QStringLiteral("擦除中..."));
        QCOMPARE(ShownText(window), QStringLiteral("固件升级中，当前进度：擦除中..."));
    }

    void barBusyUntilThirdCount()
    {
        PacketTotal = 50;
        UpgradeProcessDlg window;
        QProgressBar* bar = Bar(window);
        for (int count : {1, 2}) {
            window.SetHexPersent(count);
            QCOMPARE(bar->maximum(), 0);
        }
        window.SetHexPersent(3);
        QCOMPARE(bar->maximum(), 50);
        QCOMPARE(bar->value(), 3);
    }

    void lastCountCloses()
    {
        PacketTotal = 8;
        UpgradeProcessDlg window;
        window.show();
        for (int count = 1; count < PacketTotal; ++count)
            window.SetHexPersent(count);
        QVERIFY(window.isVisible());
        window.SetHexPersent(PacketTotal);
        QVERIFY(!window.isVisible());
    }

    void closeButton_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("upgrade running") << 1 << true;
        QTest::newRow("no upgrade") << 0 << false;
    }

    void closeButton()
    {
        QFETCH(int, running);
        QFETCH(bool, staysOpen);
        QVector<ShownMessage> shown;
        SetMsgBoxAnswerer([&shown](const QString& text, int iconKind, int buttonLayout, int autoCloseMs) {
            shown.append({text, iconKind, buttonLayout, autoCloseMs});
            return 1;
        });
        UpgradeRunning = Byte(running);
        UpgradeProcessDlg window;
        window.show();
        window.findChild<QPushButton*>(QStringLiteral("QB_CloseDlg"))->click();

        QCOMPARE(window.isVisible(), staysOpen);
        if (!staysOpen) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("固件更新中，禁止关闭进度窗口···"));
        QCOMPARE(shown[0].iconKind, 1);
        QCOMPARE(shown[0].buttonLayout, 0);
        QCOMPARE(shown[0].autoCloseMs, 2000);
    }
};

TAVRIK_TEST_MAIN(TestUpgradeProgress)
#include "test_upgrade_progress.moc"
