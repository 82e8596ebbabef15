// The program panel against the substitute processor: recall, store and delete
// each reach it as the link's job frames, and the current stored program the
// panel set follows as system item 52.

#include "ProgramPanelFixture.h"
#include "skin/Skin.h"
#include "support/StoredProgramSession.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"

using namespace testsupport;

namespace {
// Runs the program panel against a substitute processor over a live link session and checks the
// request frames it receives for a recall, a store or a delete. It also checks the processor's
// stored names and channel bytes afterwards. fixture_ starts the session before each row and stops
// it after. Once the frames match, the last frame's first payload byte must carry the current
// program, 0 after a delete. The device must be settled before the processor data is read under
// the link's LinkMutex.
enum class Action { Recall, Store, Delete };
}
Q_DECLARE_METATYPE(Action)

class TestProgramPanelLink : public QObject {
    Q_OBJECT

    StoredProgramSession fixture_;

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
    }
    void init() { QVERIFY(fixture_.Start()); }
    void cleanup() { fixture_.Stop(); }

    void actionGivesTheJobFrames_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("recall 2") << Action::Recall << 2 << RecallFrames(2);
        QTest::newRow("store 5") << Action::Store << 5 << StoreFrames(5);
        // The live program's own: its marker goes, its name stays.
        QTest::newRow("delete 1") << Action::Delete << CurrentAtStart << DeleteFrames(CurrentAtStart, true);
    }
    void actionGivesTheJobFrames()
    {
        QFETCH(Action, action);
        QFETCH(int, program);
        QFETCH(QStringList, expected);
        ProgramPanelFixture f(1);
        QVERIFY(f.Show());
        // Name before the action, which a recall must leave unchanged.
        const QByteArray nameBefore = fixture_.ProcessorName(program);

        switch (action) {
        case Action::Recall: f.Click(program); break;
        case Action::Store:
            QTest::mouseClick(f.ModeButton("QRBtn_Write"), Qt::LeftButton);
            f.Click(program);
            break;
        case Action::Delete: f.RightClick(program); break;
        }

        // Waits up to LinkWaitMs for the full frame list; the exact comparison after Settled then
        // shows that no extra frame followed.
        QTRY_COMPARE_WITH_TIMEOUT(Described(ReceivedRequests(fixture_.device())), expected, LinkWaitMs);
        const int current = action == Action::Delete ? 0 : program;
        QCOMPARE(int(ReceivedRequests(fixture_.device()).last()[Frame::PayloadOffset]), current);
        QVERIFY(Settled(fixture_.device()));
        QCOMPARE(Described(ReceivedRequests(fixture_.device())), expected);

        // The processor data is read with LinkMutex held until the function returns.
        QMutexLocker lock(&fixture_.link()->LinkMutex);
        switch (action) {
        case Action::Recall:
            QCOMPARE(fixture_.ProcessorName(program), nameBefore);
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ChannelBytes(CurProgram, c), fixture_.ProcessorChannel(program, c));
            break;
        case Action::Store:
            // Store names the program after its number: the text 5 padded with zero bytes to
            // NameBytesStored.
            QCOMPARE(fixture_.ProcessorName(program), QByteArray("5").append(ProgramHead::NameBytesStored - 1, '\0'));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(fixture_.ProcessorChannel(program, c), ChannelBytes(SentProgram, c));
            break;
        case Action::Delete:
            // Delete clears the stored name to NameBytesStored zero bytes.
            QCOMPARE(fixture_.ProcessorName(program), QByteArray(ProgramHead::NameBytesStored, '\0'));
            break;
        }
    }
};

TAVRIK_TEST_MAIN(TestProgramPanelLink)
#include "test_program_panel_link.moc"
