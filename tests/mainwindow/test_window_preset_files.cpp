// The main window's file menu against the substitute processor: a loaded file
// reaches the processor as the download job and then the live name taken from
// the file's name; a complete save reads the stored programs first and writes
// the file afterwards; offline nothing is sent; a refused file changes nothing
// and leaves no request or busy window behind.

#include "WindowActions.h"
#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "presets/PresetTestSupport.h"

#include "controls/FileDialogs.h"
#include "dialogs/PresetFileBtn.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"
#include "model/LinkState.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

using namespace testsupport;
using namespace presettest;

namespace {

constexpr int LiveProgram = 0;
constexpr int StoredPrograms = 6;
const int ExchangedIds[] = {SysId::Input, SysId::Output, SysId::ChTypes, SysId::CurPreset, SysId::Power};
// The live name's write.
const QString RenameFrame = NameWrite(LiveProgram);

QString LiveName() { return FixedTextToQString(CurProgram.name(), ProgramHead::NameFieldSize); }

QString ProcessorName(SimBusDevice& device, int program)
{
    return device.WithProcessor(
        [program](SimProcessor& p) { return FixedTextToQString(p.State().Name(program), ProgramHead::NameFieldSize); });
}

QString EffectLabel(Ormix* w) { return ChildOf<QLabel>(w, "QLabel_CurEffName")->text(); }

bool NoRequest()
{
    const LinkRequests& r = RequestFlags;
    return !r.Pending && !r.SendLive && !r.SendAll && !r.ConfigMusic && !r.ConfigOutput && !r.Store && !r.Recall
           && !r.ReadAll && !r.FactoryReset && !r.Cmd28 && !r.DeleteSlot && !r.SendName;
}

// What the processor receives for a downloaded file and the rename after it.
QStringList DownloadThenRename(bool complete)
{
    QStringList frames{SystemWrite(SysId::Output)};
    if (complete) {
        for (int id : ExchangedIds)
            frames << SystemWrite(id);
    }
    frames << ChannelWrites(LiveProgram);
    if (complete) {
        for (int p = 1; p <= StoredPrograms; ++p)
            frames << NameWrite(p) << ChannelWrites(p);
    }
    frames << SystemWrite(SysId::Output) << RenameFrame;
    return frames;
}

// The live program and every stored program told apart, with a name of their own.
void MakeFileImage()
{
    MakeChannelsDistinct();
    SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Share"));
    for (int p = 0; p < StoredPrograms; ++p) {
        ProgramBlock& stored = MCUPresetBlocks[std::size_t(p)];
        stored = CurProgram;
        for (ChannelBlock& channel : stored.channels)
            channel.settings.setGain(std::uint16_t(300 + 10 * p));
        SetFixedText(stored.name(), ProgramHead::NameTextWidth, QStringLiteral("Stored %1").arg(p + 1));
    }
    CurSysData.setMainGain(0, 44);
}

// A file the program writes of the image above, or one it refuses: the
// same file with one member taken from a group.
bool WriteFile(const QString& path, bool single, int spoiltGroup = -1, const char* spoiltKey = nullptr)
{
    const QJsonObject document = FreshDocument(single);
    if (!spoiltKey)
        return WriteFileBytes(path, Scrambled(document));
    QJsonObject spoilt = document;
    if (single) {
        QJsonObject group = spoilt.value(QStringLiteral("data")).toObject();
        group.remove(QLatin1String(spoiltKey));
        spoilt.insert(QStringLiteral("data"), group);
    } else {
        QJsonArray groups = spoilt.value(QStringLiteral("data")).toArray();
        QJsonObject group = groups.at(spoiltGroup).toObject();
        group.remove(QLatin1String(spoiltKey));
        groups.replace(spoiltGroup, group);
        spoilt.insert(QStringLiteral("data"), groups);
    }
    return WriteFileBytes(path, Scrambled(spoilt));
}

// Twenty Chinese characters: two GBK bytes each.
const QString LongChineseName = QStringLiteral("前声场左高音中音低音后声场右高音中音低音");

struct NameCase {
    const char* name;
    QString fileName;
    QString liveName;
    bool told = false;   // the window said characters were left out
};

const NameCase NameCases[] = {
    {"extension of the file menu", QStringLiteral("My Car.vxis"), QStringLiteral("My Car")},
    {"extension in capitals", QStringLiteral("My Car.VXIS"), QStringLiteral("My Car")},
    {"no extension", QStringLiteral("My Car"), QStringLiteral("My Car")},
    {"seven letters, no extension", QStringLiteral("abcdefg"), QStringLiteral("abcdefg")},
    {"only the extension", QStringLiteral(".vxis"), QString()},
    {"twenty Chinese characters cut to 13 bytes", LongChineseName + QStringLiteral(".vxis"), LongChineseName.left(6)},
    {"Hangul left out", QStringLiteral("Car한국Road.vxis"), QStringLiteral("CarRoad"), true},
    {"an emoji left out", QStringLiteral("Bass😀.vxis"), QStringLiteral("Bass"), true},
};
const QString LeftOut = QStringLiteral("名称中有设备无法保存的字符！|1|0|2200");
const QString SaveAllCut = QStringLiteral("USB连接已断开，整机场景文件未写入！|6|0|2200");

// The payload of the name write for a program among the frames.
QByteArray NameWritten(const QList<QByteArray>& frames, int program)
{
    for (const QByteArray& f : frames) {
        if (Byte(f[Frame::CommandOffset]) == Frame::CmdWrite && Byte(f[Frame::TypeOffset]) == Frame::TypeSystem
            && Byte(f[Frame::IdOffset]) == SysId::Name && Byte(f[Frame::ProgramOffset]) == program)
            return f.mid(Frame::PayloadOffset, ProgramHead::NameFieldSize);
    }
    return {};
}

struct RefusedCase {
    const char* name;
    bool single;
    int group;
    const char* key;
    FileEntry entry;
    const char* message;
};

// Each would have replaced part of the image before being refused: the live
// name, or the system data and the groups before the bad one.
const RefusedCase RefusedCases[] = {
    {"single file without its music", true, 0, "music", OpenSingle, "场景文件错误！|3|0|2200"},
    {"complete file whose third stored program has no channels", false, 3, "output", OpenAll,
     "加载整机场景错误！|3|0|2200"},
};
}

class TestWindowPresetFiles : public QObject {
    Q_OBJECT

private slots:
    // The refused files are written before any link exists.
    void initTestCase()
    {
        QVERIFY(files_.isValid());
        ResetHostState();
        MakeFileImage();
        for (int i = 0; i < int(std::size(RefusedCases)); ++i) {
            const RefusedCase& c = RefusedCases[i];
            QVERIFY(WriteFile(RefusedPath(i), c.single, c.group, c.key));
        }
        ResetHostState();
    }
    void cleanup() { SetFileDialogAnswerer({}); }

    // Offline a loaded file keeps its own name and only the image changes:
    // nothing is left to send. A save renames nothing; the complete-state
    // entries are off.
    void offline()
    {
        WindowFixture fx;
        const QString path = files_.filePath(QStringLiteral("Offline Trip.vxis"));
        MakeFileImage();
        const ProgramBlock written = CurProgram;
        QVERIFY(WriteFile(path, true));
        InitDefaultData();

        Ormix* w = fx.Open();
        DetectorFrames::SettleImage();
        QVERIFY(!FileMenuEntry(w, OpenAll)->isEnabled());
        QVERIFY(!FileMenuEntry(w, SaveAll)->isEnabled());
        ChooseInFileMenu(w, OpenSingle, path);
        QVERIFY(SameGroup(CurProgram, written));
        QCOMPARE(LiveName(), QStringLiteral("Share"));
        QCOMPARE(StripBox(w, 2, "QSpin_CH_Gain")->value(), int(written.channels[2].settings.gain()));
        QVERIFY(NoRequest());
        DetectorFrames detector;
        QCOMPARE(detector.Drain().size(), 0);

        ChooseInFileMenu(w, SaveSingle, files_.filePath(QStringLiteral("Saved Offline.vxis")));
        QCOMPARE(LiveName(), QStringLiteral("Share"));
        QVERIFY(NoRequest());
        QCOMPARE(fx.messages, QStringList{"保存场景成功！|2|0|2200"});
    }

    void singleFileWhileConnected()
    {
        SimBusDevice device(NamedSim("files-single"));
        WindowFixture fx;
        const QString path = files_.filePath(QStringLiteral("My Car.vxis"));
        MakeFileImage();
        const ProgramBlock written = CurProgram;
        QVERIFY(WriteFile(path, true));
        ResetHostState();
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(FileMenuEntry(w, OpenAll)->isEnabled());
        QVERIFY(Settled(device));
        ForgetReceivedFrames(device);

        ChooseInFileMenu(w, OpenSingle, path);
        QVERIFY(Downloaded(w, device));
        QCOMPARE(Described(ReceivedRequests(device)), DownloadThenRename(false));
        for (int c = 0; c < OutChannelMax; ++c)
            QCOMPARE(ProcessorChannel(device, LiveProgram, c), BytesOf(written.channels[std::size_t(c)].data(), ChannelBlock::Size));
        QCOMPARE(ProcessorName(device, LiveProgram), QStringLiteral("My Car"));
        QCOMPARE(EffectLabel(w), QStringLiteral("当前音效：My Car"));
        QCOMPARE(StripBox(w, 2, "QSpin_CH_Gain")->value(), int(written.channels[2].settings.gain()));
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.Shown()));
    }

    void completeFileWhileConnected()
    {
        SimBusDevice device(NamedSim("files-complete"));
        WindowFixture fx;
        const QString path = files_.filePath(QStringLiteral("Whole Car.vxia"));
        MakeFileImage();
        const auto written = MCUPresetBlocks;
        QVERIFY(WriteFile(path, false));
        ResetHostState();
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        ForgetReceivedFrames(device);

        ChooseInFileMenu(w, OpenAll, path);
        QVERIFY(Downloaded(w, device));
        QCOMPARE(Described(ReceivedRequests(device)), DownloadThenRename(true));
        for (int p = 1; p <= StoredPrograms; ++p) {
            QCOMPARE(ProcessorName(device, p), QStringLiteral("Stored %1").arg(p));
            QCOMPARE(ProcessorChannel(device, p, 3), BytesOf(written[std::size_t(p - 1)].channels[3].data(), ChannelBlock::Size));
        }
        QCOMPARE(ProcessorName(device, LiveProgram), QStringLiteral("Whole Car"));
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.Shown()));
    }

    // A file may carry names of 15 bytes; the processor is sent 13, cut as
    // the name entry cuts them, never inside a character.
    void completeFileNamesAreSentCutTo13Bytes()
    {
        SimBusDevice device(NamedSim("files-long-names"));
        WindowFixture fx;
        const QString path = files_.filePath(QStringLiteral("Long Names.vxia"));
        MakeFileImage();
        const QByteArray letters("ABCDEFGHIJKLMNO");
        const QByteArray chinese = QStringToGBK(QStringLiteral("一二三四五六七"));
        std::memcpy(MCUPresetBlocks[1].name(), letters.constData(), std::size_t(letters.size()));
        std::memcpy(MCUPresetBlocks[2].name(), chinese.constData(), std::size_t(chinese.size()));
        QVERIFY(WriteFile(path, false));
        ResetHostState();
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        ForgetReceivedFrames(device);

        ChooseInFileMenu(w, OpenAll, path);
        QVERIFY(Downloaded(w, device));
        const QList<QByteArray> frames = ReceivedRequests(device);
        QCOMPARE(NameWritten(frames, 2), letters.left(13) + QByteArray(3, '\0'));
        QCOMPARE(NameWritten(frames, 3), chinese.left(12) + QByteArray(4, '\0'));
        QCOMPARE(ProcessorName(device, 2), QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(ProcessorName(device, 3), QStringLiteral("一二三四五六"));
    }

    // The result of a complete save shows in a box that runs no loop of its
    // own: while it shows, the window still closes on request.
    void completeSaveResultLeavesTheWindowClosable()
    {
        SimBusDevice device(NamedSim("files-save-box"));
        WindowFixture fx;
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        SetMsgBoxAnswerer({});
        const QString path = files_.filePath(QStringLiteral("Boxed Car.vxia"));

        ChooseInFileMenu(w, SaveAll, path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path) && ShownWindow<QMsgBox>(), LinkWaitMs);
        QCOMPARE(ShownWindow<QMsgBox>()->findChild<QLabel*>(QStringLiteral("QMSG_content"))->text(),
                 QStringLiteral("保存整机场景成功！"));
        // Held open while the window is asked to close.
        ShownWindow<QMsgBox>()->findChild<QTimer*>()->stop();
        QVERIFY(EndsTheLoopOnRequest(w, CloseFromTheWindowManager));
    }

    // An unplug during the read of a complete save: the window says the file
    // was not written, and the next connection writes none either.
    void completeSaveCutByAnUnplugWritesNoFile()
    {
        SimBusDevice device(NamedSim("files-save-cut"));
        WindowFixture fx;
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        SimFaults slow;
        slow.delayMs = 100;
        SetFaults(device, slow);
        ForgetReceivedFrames(device);
        const QString path = files_.filePath(QStringLiteral("Cut Car.vxia"));

        ChooseInFileMenu(w, SaveAll, path);
        QTRY_VERIFY_WITH_TIMEOUT(!ReceivedRequests(device).isEmpty(), LinkWaitMs);
        device.Unplug();
        QVERIFY(fx.LinkGone());
        QCOMPARE(fx.messages, QStringList{SaveAllCut});

        SetFaults(device, {});
        QVERIFY(device.Plug());
        QVERIFY(fx.Connected(2));
        QVERIFY(Settled(device));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(fx.messages, QStringList{SaveAllCut});
    }

    // On a busy machine the reply to a status poll sent before the download
    // can come more than a second after the load. It shows the processor's
    // old master volume, which must not take back the loaded one.
    void aLateStatusReplyKeepsTheLoadedSystemData()
    {
        constexpr int LateReplyMs = 3 * Ormix::BusyWindowMs;
        SimBusDevice device(NamedSim("files-late"));
        WindowFixture fx;
        const QString path = files_.filePath(QStringLiteral("Late Car.vxia"));
        MakeFileImage();
        const Byte loadedVolume = CurSysData.mainGain(0);
        QVERIFY(WriteFile(path, false));
        ResetHostState();
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        ForgetReceivedFrames(device);

        ChooseInFileMenu(w, OpenAll, path);
        // The window's next frame is the status poll the link asked for
        // before the load: it is answered late, the download at once.
        const auto framesReceived = [&] {
            return device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount(); });
        };
        SimFaults lateReply;
        lateReply.delayMs = LateReplyMs;
        const std::uint64_t before = device.WithProcessor([&](SimProcessor& p) {
            p.Faults() = lateReply;
            return p.ReceivedFrameCount();
        });
        QVERIFY(QTest::qWaitFor([&] { return framesReceived() > before; }, LinkWaitMs));
        SetFaults(device, {});
        QVERIFY(Downloaded(w, device));
        QCOMPARE(Described(ReceivedRequests(device)), DownloadThenRename(true));
        QCOMPARE(CurSysData.mainGain(0), loadedVolume);
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.Shown()));
    }

    // The stored programs are read whole first; the file is written when the
    // last reply is in, and holds what was read.
    void completeSaveReadsFirst()
    {
        SimBusDevice device(NamedSim("files-save"));
        for (int p = 1; p <= StoredPrograms; ++p) {
            device.WithProcessor([p](SimProcessor& sim) {
                for (int c = 0; c < OutChannelMax; ++c)
                    sim.State().Channel(p, c)[ChannelBlock::Size - 1] = Byte(10 * p + c);
                return 0;
            });
        }
        WindowFixture fx;
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Settled(device));
        const QString path = files_.filePath(QStringLiteral("Saved Car.vxia"));
        ForgetReceivedFrames(device);

        ChooseInFileMenu(w, SaveAll, path);
        QVERIFY(!QFile::exists(path));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path) && fx.messages.size() == 1, LinkWaitMs);
        QVERIFY(Settled(device));
        QCOMPARE(fx.messages, QStringList{"保存整机场景成功！|2|0|2200"});

        QStringList reads;
        for (int p = 1; p <= StoredPrograms; ++p)
            for (int c = 0; c < OutChannelMax; ++c)
                reads << DescribedRead(Frame::TypeOutput, c, Frame::ItemWholeBlock, p);
        QCOMPARE(Described(ReceivedRequests(device)), reads + QStringList{RenameFrame});
        QCOMPARE(ProcessorName(device, LiveProgram), QStringLiteral("Saved Car"));

        const QJsonArray groups = QJsonDocument::fromJson(Unscrambled(ReadFileBytes(path)))
                                      .object().value(QStringLiteral("data")).toArray();
        for (int p = 1; p <= StoredPrograms; ++p) {
            const QJsonArray channels = InnerArrays(groups.at(p).toObject(), QStringLiteral("output"));
            for (int c = 0; c < OutChannelMax; ++c)
                QCOMPARE(channels.at(c).toArray().at(ChannelBlock::Size - 1).toInt(), 10 * p + c);
        }
    }

    // One connection; each file's name becomes the live name at the processor.
    void liveNameFromFileName_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(NameCases)); ++i)
            QTest::newRow(NameCases[i].name) << i;
    }
    void liveNameFromFileName()
    {
        QFETCH(int, index);
        const NameCase& c = NameCases[index];
        Ormix* w = ConnectedWindow();
        QVERIFY(w);
        QVERIFY(Settled(*device_));
        const QString path = files_.filePath(c.fileName);
        QVERIFY(WriteFile(path, true));
        ForgetReceivedFrames(*device_);
        connected_->messages.clear();

        ChooseInFileMenu(w, OpenSingle, path);
        QVERIFY(Downloaded(w, *device_));
        QCOMPARE(LiveName(), c.liveName);
        QCOMPARE(ProcessorName(*device_, LiveProgram), c.liveName);
        QVERIFY(QStringToGBK(c.liveName).size() <= ProgramHead::NameBytesStored);
        QCOMPARE(connected_->messages, c.told ? QStringList{LeftOut} : QStringList{});
    }

    // Nothing of the image changes, the panels still show it, the processor
    // hears only polls, and no request or busy window is left behind.
    void refusedFile_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(RefusedCases)); ++i)
            QTest::newRow(RefusedCases[i].name) << i;
    }
    void refusedFile()
    {
        QFETCH(int, index);
        const RefusedCase& c = RefusedCases[index];
        Ormix* w = ConnectedWindow();
        QVERIFY(w);
        const QString path = RefusedPath(index);
        QVERIFY(Settled(*device_));
        connected_->messages.clear();
        ForgetReceivedFrames(*device_);
        const ImageParts before = [&] {
            QMutexLocker lock(&w->CurrentLink()->LinkMutex);
            return ImageParts::Take();
        }();
        const int gainShown = StripBox(w, 2, "QSpin_CH_Gain")->value();

        ChooseInFileMenu(w, c.entry, path);
        QCOMPARE(connected_->messages, QStringList{QString::fromUtf8(c.message)});
        QVERIFY(!BusyFlag);
        {
            QMutexLocker lock(&w->CurrentLink()->LinkMutex);
            QVERIFY(NoRequest());
            QVERIFY(ImageParts::Take() == before);
        }
        QCOMPARE(StripBox(w, 2, "QSpin_CH_Gain")->value(), gainShown);
        QTRY_VERIFY_WITH_TIMEOUT(PollsAfterLastRequest(*device_, 3), LinkWaitMs);
        QCOMPARE(ReceivedRequests(*device_), QList<QByteArray>());
    }

    void cleanupTestCase()
    {
        connected_.reset();
        device_.reset();
    }

private:
    // The download's overlay has come and gone, and the rename after it is out.
    static bool Downloaded(Ormix* w, SimBusDevice& device)
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList frames = Described(ReceivedRequests(device));
                return !w->Overlay()->isVisible() && !frames.isEmpty() && frames.last() == RenameFrame
                       && PollsAfterLastRequest(device, 3);
            },
            LinkWaitMs);
    }

    Ormix* ConnectedWindow()
    {
        if (!connected_) {
            device_ = std::make_unique<SimBusDevice>(NamedSim("files-names"));
            connected_ = std::make_unique<WindowFixture>();
            if (!connected_->OpenConnected(*device_))
                return nullptr;
        }
        return connected_->window.get();
    }

    QString RefusedPath(int index) const { return files_.filePath(QStringLiteral("Refused %1").arg(index)); }

    QTemporaryDir files_;
    std::unique_ptr<SimBusDevice> device_;
    std::unique_ptr<WindowFixture> connected_;
};

TAVRIK_TEST_MAIN(TestWindowPresetFiles)
#include "test_window_preset_files.moc"
