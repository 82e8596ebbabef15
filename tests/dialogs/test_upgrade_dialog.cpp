// The upgrade dialog alone: choosing the image file, and what the update
// button does with no processor, one, or several on the bus.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "SimBusDevice.h"
#include "controls/FileDialogs.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/UpgradeDlg.h"
#include "link/UpgradeState.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"
#include "support/TestMain.h"

namespace {
QString Record(const QString& text, int icon, int layout, int ms)
{
    return QStringLiteral("%1|%2|%3|%4").arg(text).arg(icon).arg(layout).arg(ms);
}
const QString ChooseFile = Record(QStringLiteral("请选择固件文件"), 1, 0, 2200);

SimConfig Named(const char* name)
{
    SimConfig config;
    config.name = QString::fromLatin1(name);
    return config;
}
}

class TestUpgradeDialog : public QObject {
    Q_OBJECT

    QStringList shown_;
    QTemporaryDir dir_;

    QString WriteImage()
    {
        const QString path = dir_.filePath(QStringLiteral("mcu.bin"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("WMCU") + QByteArray(96, '\x11'));
        return path;
    }
    static QPushButton* Button(UpgradeDlg& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QLineEdit* PathBox(UpgradeDlg& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("m_EHexFile")); }

private slots:
    void init()
    {
        shown_.clear();
        SetMsgBoxAnswerer([this](const QString& text, int icon, int layout, int ms) {
            shown_ << Record(text, icon, layout, ms);
            return 1;
        });
        HexFileName.clear();
        HexFileDir = dir_.path();
        UpgradePathList.clear();
        UpgradeDeviceIndex = -1;
    }
    void cleanup()
    {
        SetMsgBoxAnswerer({});
        SetFileDialogAnswerer({});
    }

    void browseRemembersTheChosenFile()
    {
        const QString path = WriteImage();
        QVector<FileDialogRequest> asked;
        SetFileDialogAnswerer([&](const FileDialogRequest& request) {
            asked << request;
            return path;
        });
        UpgradeDlg dialog;
        Button(dialog, "m_bBrowse")->click();

        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].caption, QStringLiteral("请选择固件文件"));
        QCOMPARE(asked[0].folder, dir_.path());
        QCOMPARE(asked[0].filter, QStringLiteral("files(*.bin);;All files (*.*)"));
        QCOMPARE(PathBox(dialog)->text(), path);
        QCOMPARE(HexFileName, path);
        QSettings settings(SettingsOrg, PcFileGroup);
        QCOMPARE(settings.value(HexNameKey).toString(), path);
        QCOMPARE(settings.value(HexPathKey).toString(), dir_.path());
        QVERIFY(shown_.isEmpty());
    }

    void cancelledBrowse_data()
    {
        QTest::addColumn<QString>("chosenBefore");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("never chosen") << QString() << QStringList{ChooseFile};
        QTest::newRow("chosen before") << QStringLiteral("/some/old.bin") << QStringList();
    }
    void cancelledBrowse()
    {
        QFETCH(QString, chosenBefore);
        QFETCH(QStringList, messages);
        HexFileName = chosenBefore;
        HexFileDir = QStringLiteral("/no/such/folder");
        QString askedFolder;
        SetFileDialogAnswerer([&](const FileDialogRequest& request) {
            askedFolder = request.folder;
            return QString();
        });
        UpgradeDlg dialog;
        Button(dialog, "m_bBrowse")->click();
        QCOMPARE(askedFolder, QStringLiteral("/"));
        QCOMPARE(shown_, messages);
        QCOMPARE(HexFileName, chosenBefore);
    }

    void updateRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty path") << QString() << ChooseFile;
        QTest::newRow("no such file") << QStringLiteral("/no/such.bin") << Record(QStringLiteral("文件不存在！"), 1, 0, 2200);
        QTest::newRow("no processor") << QStringLiteral("image") << Record(QStringLiteral("没有连接可以打开！"), 1, 0, 2200);
    }
    void updateRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        UpgradeDlg dialog;
        PathBox(dialog)->setText(path == QLatin1String("image") ? WriteImage() : path);
        QSignalSpy unlink(&dialog, &UpgradeDlg::unlinkUsb);
        QSignalSpy open(&dialog, &UpgradeDlg::openProcess);
        Button(dialog, "QButton_Upgrade")->click();
        QCOMPARE(shown_, QStringList{message});
        QCOMPARE(unlink.count(), 0);
        QCOMPARE(open.count(), 0);
    }

    void oneProcessorStartsAtOnce()
    {
        SimBusDevice device(Named("only"));
        QVERIFY(device.Plug());
        UpgradeDlg dialog;
        PathBox(dialog)->setText(WriteImage());
        QStringList order;
        connect(&dialog, &UpgradeDlg::unlinkUsb, this, [&](bool show) { order << QStringLiteral("unlink %1").arg(show); });
        connect(&dialog, &UpgradeDlg::openProcess, this, [&] { order << QStringLiteral("open"); });
        Button(dialog, "QButton_Upgrade")->click();
        QCOMPARE(order, (QStringList{QStringLiteral("unlink 0"), QStringLiteral("open")}));
        QCOMPARE(UpgradePathList, QStringList{device.DevicePath()});
        QCOMPARE(UpgradeDeviceIndex, 0);
        QCOMPARE(PacketTotal, 100 / 48 + 6);

        // Handed over: a further press asks for nothing more.
        Button(dialog, "QButton_Upgrade")->click();
        QCOMPARE(order, (QStringList{QStringLiteral("unlink 0"), QStringLiteral("open")}));
    }

    // The first click only attaches the choice; the choice starts the upgrade.
    void severalProcessorsAreChosenFrom()
    {
        SimBusDevice first(Named("first"));
        SimBusDevice second(Named("second"));
        QVERIFY(first.Plug() && second.Plug());
        UpgradeDlg dialog;
        PathBox(dialog)->setText(WriteImage());
        QSignalSpy open(&dialog, &UpgradeDlg::openProcess);
        QPushButton* update = Button(dialog, "QButton_Upgrade");
        update->click();
        QCOMPARE(open.count(), 0);
        QVERIFY(shown_.isEmpty());
        QMenu* choice = update->menu();
        QVERIFY(choice);
        QStringList names;
        for (QAction* action : choice->actions())
            names << action->text();
        QCOMPARE(names, (QStringList{QStringLiteral("USB1"), QStringLiteral("USB2")}));
        QCOMPARE(UpgradePathList.size(), 2);

        choice->actions().at(1)->trigger();
        QCOMPARE(open.count(), 1);
        QCOMPARE(UpgradeDeviceIndex, 1);

        choice->actions().at(0)->trigger();
        QCOMPARE(open.count(), 1);
        QCOMPARE(UpgradeDeviceIndex, 1);
    }
};

TAVRIK_TEST_MAIN(TestUpgradeDialog)
#include "test_upgrade_dialog.moc"
