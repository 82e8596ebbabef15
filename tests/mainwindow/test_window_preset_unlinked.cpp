// The complete-state entries of the file menu when the processor is
// unplugged while their dialog is open: the tool says it is not connected,
// asks nothing of the link, and after the processor is back the connection
// only reads it: nothing of the file is sent, no read-all runs, no file is
// written.

#include "WindowActions.h"
#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "presets/PresetTestSupport.h"

#include "controls/FileDialogs.h"
#include "dialogs/PresetFileBtn.h"
#include "model/LinkState.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using namespace testsupport;
using namespace presettest;

namespace {

const QString NotConnected = MessageRecord(QStringLiteral("未连接设备！"), 1, 0, 2200);

QStringList ConnectReads()
{
    return QStringList{DescribedRead(Frame::TypeSystem, SysId::Version, 0, 0)} + FullReadDescribed();
}
}

class TestWindowPresetUnlinked : public QObject {
    Q_OBJECT

    QTemporaryDir files_;

private slots:
    void initTestCase()
    {
        QVERIFY(files_.isValid());
    }
    void cleanup() { SetFileDialogAnswerer({}); }

    void unpluggedWhileTheDialogIsOpen_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("load the complete state") << int(OpenAll);
        QTest::newRow("save the complete state") << int(SaveAll);
    }
    void unpluggedWhileTheDialogIsOpen()
    {
        QFETCH(int, entry);
        const QString path = files_.filePath(QStringLiteral("Whole Car %1.vxia").arg(entry));
        ResetHostState();
        MakeChannelsDistinct();
        QVERIFY(WriteFileBytes(path, Scrambled(FreshDocument(false))));
        const QByteArray fileBefore = ReadFileBytes(path);
        ResetHostState();

        SimBusDevice device(NamedSim("files-unplugged"));
        WindowFixture fx;
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        bool unlinkedInDialog = false;
        SetFileDialogAnswerer([&](const FileDialogRequest&) {
            device.Unplug();
            unlinkedInDialog = QTest::qWaitFor([] { return !UsbLinked; }, LinkWaitMs) && fx.LinkGone();
            return path;
        });
        fx.messages.clear();

        FileMenuEntry(w, entry)->trigger();

        QVERIFY(unlinkedInDialog);
        QVERIFY2(fx.messages.contains(NotConnected), qPrintable(fx.Shown()));
        QVERIFY(!RequestFlags.Pending && !RequestFlags.SendAll && !RequestFlags.ReadAll);
        QVERIFY(!BusyFlag);

        ForgetReceivedFrames(device);
        QVERIFY(device.Plug());
        QVERIFY(fx.Connected(2));
        QTRY_VERIFY_WITH_TIMEOUT(PollsAfterLastRequest(device, 3), LinkWaitMs);
        QCOMPARE(Described(ReceivedRequests(device)), ConnectReads());
        QCOMPARE(ReadFileBytes(path), fileBefore);
    }
};

TAVRIK_TEST_MAIN(TestWindowPresetUnlinked)
#include "test_window_preset_unlinked.moc"
