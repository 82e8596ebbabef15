// The two program dialogs against the substitute processor: recall, store-as,
// delete and the factory restore each reach it as the link's job frames, and
// leave the stored program there as the dialog meant.

#include "ProgramDialogFixture.h"
#include "mainwindow/skin/Skin.h"
#include "model/GlobalConfig.h"
#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

#include <algorithm>

using namespace testsupport;

namespace {
constexpr int Whole = ChannelBlock::Size;
constexpr int CurrentAtStart = 1;
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;

enum class Action { Recall, StoreAs, Delete, Restore };

QString SystemWrite(int id) { return QStringLiteral("W t9 id%1 item0 p0 n8").arg(id); }
QString NameWrite(int program) { return QStringLiteral("W t9 id0 item0 p%1 n16").arg(program); }
QStringList ChannelWrites(int program)
{
    QStringList list;
    for (int c = 0; c < 6; ++c)
        list << QStringLiteral("W t4 id%1 item0 p%2 n%3").arg(c).arg(program).arg(Whole);
    return list;
}
QStringList ChannelReads(int program)
{
    QStringList list;
    for (int c = 0; c < 6; ++c)
        list << QStringLiteral("R t4 id%1 item0 p%2 n8").arg(c).arg(program);
    return list;
}

void FillChannel(Byte* block, int program, int channel)
{
    for (int i = 0; i < Whole; ++i)
        block[i] = Byte(program * 37 + channel * 11 + i);
}

QByteArray StoredName(const QString& name)
{
    QByteArray bytes = QStringToGBK(name);
    bytes.append(ProgramHead::NameBytesStored - bytes.size(), '\0');
    return bytes;
}
}
Q_DECLARE_METATYPE(Action)

class TestProgramDialogsLink : public QObject {
    Q_OBJECT

    SimBusDevice* device_ = nullptr;
    LinkSession* session_ = nullptr;
    // Stored program 4 as its factory file makes it, read before any link runs.
    ProgramBlock factory4_{};

    QByteArray ProcessorName(int program)
    {
        return device_->WithProcessor(
            [&](SimProcessor& p) { return BytesOf(p.State().Name(program), ProgramHead::NameBytesStored); });
    }
    QByteArray ProcessorChannel(int program, int channel)
    {
        return device_->WithProcessor([&](SimProcessor& p) { return BytesOf(p.State().Channel(program, channel), Whole); });
    }

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
        SetLocaleTextCodec("GBK");
        factory4_ = FactoryProgram(4);
        QCOMPARE(NameOf(factory4_), QStringLiteral("爵士"));
    }
    void init()
    {
        ResetHostState();
        device_ = new SimBusDevice;
        QVERIFY(device_->Plug());
        device_->WithProcessor([](SimProcessor& p) {
            for (int program = 1; program <= 6; ++program)
                for (int c = 0; c < 6; ++c)
                    FillChannel(p.State().Channel(program, c), program, c);
            return 0;
        });
        session_ = new LinkSession;
        QVERIFY(session_->Connect());
        session_->Edit([] {
            CurSysData.setCurPresetID(CurrentAtStart);
            SentSysData.setCurPresetID(CurrentAtStart);
        });
        QVERIFY(QTest::qWaitFor([&] { return PollsAfterLastRequest(*device_, 2); }, LinkWaitMs));
        ForgetReceivedFrames(*device_);
    }
    void cleanup()
    {
        delete session_;
        delete device_;
    }

    void actionGivesTheJobFrames_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("inOrder");   // false: the delete and the store may come either way round
        QTest::addColumn<QString>("storedName");

        // Both system copies name the recalled program: no write of item 52.
        QTest::newRow("recall 2") << DialogKind::Programs << Action::Recall << 2
            << QStringList{SystemWrite(SysId::Output)} + ChannelReads(2) +
                   QStringList{NameWrite(0), SystemWrite(SysId::Output)}
            << true << QString();
        QTest::newRow("store as 5") << DialogKind::BuiltIn << Action::StoreAs << 5
            << QStringList{NameWrite(5), NameWrite(0)} + ChannelWrites(5) + QStringList{SystemWrite(SysId::CurPreset)}
            << true << QStringLiteral("夜车");
        QTest::newRow("delete 3") << DialogKind::Programs << Action::Delete << 3 << QStringList{NameWrite(3)}
            << true << QString();
        QTest::newRow("restore 4") << DialogKind::BuiltIn << Action::Restore << 4
            << QStringList{NameWrite(4), NameWrite(4), NameWrite(0)} + ChannelWrites(4) << false
            << QStringLiteral("爵士");
    }
    void actionGivesTheJobFrames()
    {
        QFETCH(DialogKind, kind);
        QFETCH(Action, action);
        QFETCH(int, program);
        QFETCH(QStringList, expected);
        QFETCH(bool, inOrder);
        QFETCH(QString, storedName);
        ProgramDialogFixture f(kind, action == Action::StoreAs ? ModeSaveAs : ModeLoad);
        QVERIFY(f.Show());
        const QByteArray nameBefore = ProcessorName(program);

        switch (action) {
        case Action::Recall: f.Click(program); break;
        case Action::StoreAs:
            AnswerNameEntry(storedName);
            f.Click(program);
            break;
        case Action::Delete:
        case Action::Restore: f.RightClick(program); break;
        }

        const auto received = [&] {
            QStringList frames = Described(ReceivedRequests(*device_));
            if (!inOrder)
                std::sort(frames.begin(), frames.end());
            return frames;
        };
        if (!inOrder)
            std::sort(expected.begin(), expected.end());
        QTRY_COMPARE_WITH_TIMEOUT(received(), expected, LinkWaitMs);
        QVERIFY(QTest::qWaitFor([&] { return PollsAfterLastRequest(*device_, 3); }, LinkWaitMs));
        QCOMPARE(received(), expected);

        QMutexLocker lock(&session_->link()->LinkMutex);
        switch (action) {
        case Action::Recall:
            QCOMPARE(ProcessorName(program), nameBefore);
            for (int c = 0; c < 6; ++c)
                QCOMPARE(BytesOf(CurProgram.channels[std::size_t(c)].data(), Whole), ProcessorChannel(program, c));
            break;
        case Action::StoreAs:
            QCOMPARE(ProcessorName(program), StoredName(storedName));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ProcessorChannel(program, c), BytesOf(SentProgram.channels[std::size_t(c)].data(), Whole));
            break;
        case Action::Delete:
            QCOMPARE(ProcessorName(program), QByteArray(ProgramHead::NameBytesStored, '\0'));
            break;
        case Action::Restore:
            QCOMPARE(program, 4);
            QCOMPARE(ProcessorName(program), StoredName(storedName));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ProcessorChannel(program, c), BytesOf(factory4_.channels[std::size_t(c)].data(), Whole));
            break;
        }
    }
};

TAVRIK_TEST_MAIN(TestProgramDialogsLink)
#include "test_program_dialogs_link.moc"
