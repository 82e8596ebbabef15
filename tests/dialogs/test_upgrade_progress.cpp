// The upgrade progress window: the share of the expected replies as text, a
// busy bar until the third reply, no close of its own at the last count (the
// transfer's end closes it), and a close button that closes it while no
// upgrade runs (the refusal while one runs is the flow's test).

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/UpgradeState.h"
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

    // The count can reach the total before the last step is answered (a
    // start step the processor restarted before answering is not counted).
    void lastCountLeavesTheWindowOpen()
    {
        PacketTotal = 8;
        UpgradeProcessDlg window;
        window.show();
        for (int count = 1; count <= PacketTotal; ++count)
            window.SetHexPersent(count);
        QVERIFY(window.isVisible());
        QCOMPARE(ShownText(window), QStringLiteral("固件升级中，当前进度：100.00%"));
    }

    void closeButtonWithoutUpgrade()
    {
        QVector<ShownMessage> shown;
        SetMsgBoxAnswerer([&shown](const QString& text, int iconKind, int buttonLayout, int autoCloseMs) {
            shown.append({text, iconKind, buttonLayout, autoCloseMs});
            return 1;
        });
        UpgradeProcessDlg window;
        window.show();
        window.findChild<QPushButton*>(QStringLiteral("QB_CloseDlg"))->click();
        QVERIFY(!window.isVisible());
        QVERIFY(shown.isEmpty());
    }
};

TAVRIK_TEST_MAIN(TestUpgradeProgress)
#include "test_upgrade_progress.moc"
