// The program panel against the substitute processor: recall, store and delete
// each reach it as the link's job frames, and the current stored program the
// panel set follows as system item 52.

#include "ProgramPanelFixture.h"
#include "mainwindow/skin/Skin.h"
#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

using namespace testsupport;

namespace {
constexpr int Whole = ChannelBlock::Size;
constexpr int CurrentAtStart = 1;

enum class Action { Recall, Store, Delete };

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
}
Q_DECLARE_METATYPE(Action)

class TestProgramPanelLink : public QObject {
    Q_OBJECT

    SimBusDevice* device_ = nullptr;
    LinkSession* session_ = nullptr;

    QByteArray ProcessorName(int program)
    {
        return device_->WithProcessor([&](SimProcessor& p) { return BytesOf(p.State().Name(program), ProgramHead::NameBytesStored); });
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
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("recall 2") << Action::Recall << 2
            << QStringList{SystemWrite(SysId::Output)} + ChannelReads(2) +
                   QStringList{NameWrite(0), SystemWrite(SysId::Output), SystemWrite(SysId::CurPreset)};
        QTest::newRow("store 5") << Action::Store << 5
            << QStringList{NameWrite(5), NameWrite(0)} + ChannelWrites(5) + QStringList{SystemWrite(SysId::CurPreset)};
        QTest::newRow("delete 3") << Action::Delete << 3 << QStringList{NameWrite(3), SystemWrite(SysId::CurPreset)};
    }
    void actionGivesTheJobFrames()
    {
        QFETCH(Action, action);
        QFETCH(int, program);
        QFETCH(QStringList, expected);
        ProgramPanelFixture f(1);
        QVERIFY(f.Show());
        const QByteArray nameBefore = ProcessorName(program);

        switch (action) {
        case Action::Recall: f.Click(program); break;
        case Action::Store:
            QTest::mouseClick(f.ModeButton("QRBtn_Write"), Qt::LeftButton);
            f.Click(program);
            break;
        case Action::Delete: f.RightClick(program); break;
        }

        QTRY_COMPARE_WITH_TIMEOUT(Described(ReceivedRequests(*device_)), expected, LinkWaitMs);
        const int current = action == Action::Delete ? 0 : program;
        QCOMPARE(int(ReceivedRequests(*device_).last()[Frame::PayloadOffset]), current);
        QVERIFY(QTest::qWaitFor([&] { return PollsAfterLastRequest(*device_, 3); }, LinkWaitMs));
        QCOMPARE(Described(ReceivedRequests(*device_)), expected);

        QMutexLocker lock(&session_->link()->LinkMutex);
        switch (action) {
        case Action::Recall:
            QCOMPARE(ProcessorName(program), nameBefore);
            for (int c = 0; c < 6; ++c)
                QCOMPARE(BytesOf(CurProgram.channels[std::size_t(c)].data(), Whole), ProcessorChannel(program, c));
            break;
        case Action::Store:
            QCOMPARE(ProcessorName(program), QByteArray("5").append(ProgramHead::NameBytesStored - 1, '\0'));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ProcessorChannel(program, c), BytesOf(SentProgram.channels[std::size_t(c)].data(), Whole));
            break;
        case Action::Delete:
            QCOMPARE(ProcessorName(program), QByteArray(ProgramHead::NameBytesStored, '\0'));
            break;
        }
    }
};

TAVRIK_TEST_MAIN(TestProgramPanelLink)
#include "test_program_panel_link.moc"
