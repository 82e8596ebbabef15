// The upgrade dialog: choosing the image file, and what the update button
// does with no processor, one, or several on the bus, whose choices follow
// the bus.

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
#include "dialogs/UpgradeFlow.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"
#include "model/ParamImage.h"
#include "support/MessageRecord.h"
#include "support/SimDevices.h"
#include "support/TestMain.h"

using namespace testsupport;

namespace {
// The message record expected whenever no image file is chosen; both cancelledBrowse and
// updateRefusals compare against it.
const QString ChooseFile = MessageRecord(QStringLiteral("请选择固件文件"), 1, 0, 2200);
}

class TestUpgradeDialog : public QObject {
    Q_OBJECT

    QStringList shown_;
    // Temporary folder for the written images, also set as HexFileDir in init; it is removed with
    // the test object.
    QTemporaryDir dir_;

    // Writes 100 bytes to mcu.bin: WMCU followed by 96 bytes of 0x11.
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
    // The menu's entry texts in their order.
    static QStringList EntryTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }

private slots:
    // Lets QSignalSpy store picked arguments and value<UpgradePick>() read them.
    void initTestCase() { qRegisterMetaType<UpgradePick>(); }
    void init()
    {
        shown_.clear();
        // Each message box shown is appended to shown_ as a record, so tests compare the exact
        // list.
        RecordMessageBoxes(shown_);
        // A name left by another test would change what the dialog starts from and whether
        // ChooseFile appears.
        HexFileName.clear();
        HexFileDir = dir_.path();
    }
    void cleanup()
    {
        // The answerers capture test locals by reference, so they are dropped before those locals
        // go away.
        SetMsgBoxAnswerer({});
        SetFileDialogAnswerer({});
    }

    void browseRemembersTheChosenFile()
    {
        const QString path = WriteImage();
        QVector<FileDialogRequest> asked;
        // Answers every file request with the written image and keeps each request for inspection.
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
        // The choice lands in HexFileName and in both settings keys, the folder being the file's
        // own.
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
        // Cancelling with nothing chosen shows ChooseFile; with an earlier choice it is silent and
        // the name is kept.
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
        // A folder that does not exist is asked as /.
        QCOMPARE(askedFolder, QStringLiteral("/"));
        QCOMPARE(shown_, messages);
        QCOMPARE(HexFileName, chosenBefore);
    }

    void updateRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty path") << QString() << ChooseFile;
        QTest::newRow("no such file")
            << QStringLiteral("/no/such.bin") << MessageRecord(QStringLiteral("文件不存在！"), 1, 0, 2200);
        QTest::newRow("no processor")
            << QStringLiteral("image") << MessageRecord(QStringLiteral("没有连接可以打开！"), 1, 0, 2200);
    }
    void updateRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        UpgradeDlg dialog;
        // The literal image is replaced by a real file, so that row gets past the file checks to
        // the processor check.
        PathBox(dialog)->setText(path == QLatin1String("image") ? WriteImage() : path);
        QSignalSpy picked(&dialog, &UpgradeDlg::picked);
        Button(dialog, "QButton_Upgrade")->click();
        QCOMPARE(shown_, QStringList{message});
        // No refusal may emit picked.
        QCOMPARE(picked.count(), 0);
    }

    // The one processor is picked at once, and the flow takes the pick: the
    // link is let go and the progress window opens; a further press asks for
    // nothing more.
    void oneProcessorStartsAtOnce()
    {
        SimBusDevice device(NamedSim("only"));
        QVERIFY(device.Plug());
        HexFileName = WriteImage();
        UpgradeFlow flow;
        QSignalSpy release(&flow, &UpgradeFlow::releaseLink);
        // Opening shows the dialog in the Choosing state.
        flow.OpenDialog();
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Choosing);
        QVERIFY(flow.Dialog() && flow.Dialog()->isVisible());

        Button(*flow.Dialog(), "QButton_Upgrade")->click();
        // A single processor needs no choice: one press lets the link go once, starts the flow
        // with that processor's path and release 0x0200, and shows progress.
        QCOMPARE(release.count(), 1);
        QCOMPARE(flow.CurrentState(), UpgradeFlow::State::Starting);
        QCOMPARE(flow.Pick().path, device.DevicePath());
        QCOMPARE(int(flow.Pick().release), 0x0200);
        QVERIFY(flow.ProgressWindow() && flow.ProgressWindow()->isVisible());
        QCOMPARE(PacketTotal, 5);

        // A second press must neither release again nor show any message.
        Button(*flow.Dialog(), "QButton_Upgrade")->click();
        QCOMPARE(release.count(), 1);
        QCOMPARE(shown_, QStringList());
        // The dialog goes by itself once the upgrade is on its way.
        QTRY_VERIFY_WITH_TIMEOUT(!flow.Dialog(), 10000);
    }

    // The first click only attaches the choice; each entry names its
    // processor, and the pick holds the processor the entry named.
    void severalProcessorsAreChosenFrom()
    {
        SimBusDevice first(NamedSim("first"));
        SimBusDevice second(NamedSim("second"));
        QVERIFY(first.Plug() && second.Plug());
        UpgradeDlg dialog;
        PathBox(dialog)->setText(WriteImage());
        QSignalSpy picked(&dialog, &UpgradeDlg::picked);
        QPushButton* update = Button(dialog, "QButton_Upgrade");
        // With two processors the press emits nothing and shows no message; it attaches a menu to
        // the button instead.
        update->click();
        QCOMPARE(picked.count(), 0);
        QVERIFY(shown_.isEmpty());
        QMenu* choice = update->menu();
        QVERIFY(choice);
        // Entries are numbered USB1, USB2 and give path and version.
        QCOMPARE(EntryTexts(choice), (QStringList{QStringLiteral("USB1  %1  V2.00").arg(first.DevicePath()),
                                                  QStringLiteral("USB2  %1  V2.00").arg(second.DevicePath())}));

        // Triggering the second entry emits picked once, carrying the second processor's path,
        // with left false.
        choice->actions().at(1)->trigger();
        QCOMPARE(picked.count(), 1);
        const UpgradePick pick = picked.first().first().value<UpgradePick>();
        QCOMPARE(pick.path, second.DevicePath());
        QVERIFY(!pick.left);
    }

    // While the dialog is open its choices follow every arrival and removal:
    // a processor that left is no entry, one that came is.
    void theChoicesFollowTheBus()
    {
        // Needed so arrivals and removals reach the open dialog.
        RegisterUsbNotify();
        SimBusDevice first(NamedSim("first"));
        SimBusDevice second(NamedSim("second"));
        SimBusDevice third(NamedSim("third"));
        QVERIFY(first.Plug() && second.Plug());
        UpgradeDlg dialog;
        PathBox(dialog)->setText(WriteImage());
        QPushButton* update = Button(dialog, "QButton_Upgrade");
        update->click();
        QMenu* choice = update->menu();
        QVERIFY(choice);
        QCOMPARE(choice->actions().size(), 2);

        second.Unplug();
        // The removal is handled through events, so the entries are polled for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(EntryTexts(choice), QStringList{QStringLiteral("USB1  %1  V2.00").arg(first.DevicePath())},
                                  10000);
        QVERIFY(third.Plug());
        // After the third processor arrives there are two entries again: the third's, and none for
        // the removed second.
        QTRY_COMPARE_WITH_TIMEOUT(choice->actions().size(), 2, 10000);
        QVERIFY(EntryTexts(choice).join(QLatin1Char(' ')).contains(third.DevicePath()));
        QVERIFY(!EntryTexts(choice).join(QLatin1Char(' ')).contains(second.DevicePath()));
    }
};

// The .moc include must follow, because this Q_OBJECT class is declared in this source file.
TAVRIK_TEST_MAIN(TestUpgradeDialog)
#include "test_upgrade_dialog.moc"
