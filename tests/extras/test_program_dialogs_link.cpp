// The two program dialogs against the substitute processor: recall, store-as,
// delete and the factory restore each reach it as the link's job frames, and
// leave the stored program there as the dialog meant.

#include "ProgramDialogFixture.h"
#include "support/StoredProgramSession.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"

#include <algorithm>

using namespace testsupport;

namespace {
// Passed as the fixture's dialog mode: only the store-as row opens its dialog with this one, and
// every other action uses ModeLoad.
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;

enum class Action { Recall, StoreAs, Delete, Restore };

// Builds the whole stored name field: the name in GBK, then zero bytes up to
// ProgramHead::NameBytesStored. The comparisons therefore cover the padding too. For example, "爵士"
// is four GBK bytes followed by NameBytesStored - 4 zeros.
QByteArray StoredName(const QString& name)
{
    QByteArray bytes = QStringToGBK(name);
    bytes.append(ProgramHead::NameBytesStored - bytes.size(), '\0');
    return bytes;
}
}
// Needed so that Action can be a QTest data column.
Q_DECLARE_METATYPE(Action)

class TestProgramDialogsLink : public QObject {
    Q_OBJECT

    StoredProgramSession fixture_;
    // Stored program 4 as its factory file makes it, read before any link runs.
    ProgramBlock factory4_{};

private slots:
    void initTestCase()
    {
        StartProgramTestCase();
        // Read before any link runs, so the restore row has a reference that no test has touched;
        // the name check pins which file that is.
        factory4_ = FactoryProgram(4);
        QCOMPARE(NameOf(factory4_), QStringLiteral("爵士"));
    }
    // Each row gets a fresh session, stopped again by cleanup, so one row's stored programs never
    // reach the next.
    void init() { QVERIFY(fixture_.Start()); }
    void cleanup() { fixture_.Stop(); }

    void actionGivesTheJobFrames_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("inOrder");   // false: the delete and the store may come either way round
        QTest::addColumn<QString>("storedName");

        // The recalled program becomes the current one at the processor once
        // the recall's hold is over.
        QTest::newRow("recall 2") << DialogKind::Programs << Action::Recall << 2 << RecallFrames(2) << true
                                  << QString();
        // Store-as goes through the built-in dialog; the name typed into its entry is also the
        // name the row checks at the processor.
        QTest::newRow("store as 5") << DialogKind::BuiltIn << Action::StoreAs << 5 << StoreFrames(5) << true
                                    << QStringLiteral("夜车");
        QTest::newRow("delete 3") << DialogKind::Programs << Action::Delete << 3 << DeleteFrames(3, false)
                                  << true << QString();
        // Restore sends the name twice to stored program 4 and once to the live program 0, then
        // program 4's channels. The order is not fixed, hence inOrder is false.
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
        // Taken before the click, so the recall row can show that a recall leaves the stored name
        // as it was.
        const QByteArray nameBefore = fixture_.ProcessorName(program);

        switch (action) {
        case Action::Recall: f.Click(program); break;
        case Action::StoreAs:
            // The answer is set before the click, so the name entry is already answered when the
            // click asks for it.
            AnswerNameEntry(storedName);
            f.Click(program);
            break;
        case Action::Delete:
        case Action::Restore: f.RightClick(program); break;
        }

        // When the order is free, both lists are sorted, so the comparison checks the same frames
        // the same number of times in any order.
        const auto received = [&] {
            QStringList frames = Described(ReceivedRequests(fixture_.device()));
            if (!inOrder)
                std::sort(frames.begin(), frames.end());
            return frames;
        };
        if (!inOrder)
            std::sort(expected.begin(), expected.end());
        // Waits for the frames to match, then checks that the link has gone quiet. The second
        // comparison catches frames that arrived after the first match.
        QTRY_COMPARE_WITH_TIMEOUT(received(), expected, LinkWaitMs);
        QVERIFY(Settled(fixture_.device()));
        QCOMPARE(received(), expected);

        // Holds the link's mutex while CurProgram and the processor's stored state are read, so
        // the link cannot change them mid-comparison.
        QMutexLocker lock(&fixture_.link()->LinkMutex);
        switch (action) {
        case Action::Recall:
            QCOMPARE(fixture_.ProcessorName(program), nameBefore);
            // All six channels of the live program must equal what the processor holds for the
            // recalled program.
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ChannelBytes(CurProgram, c), fixture_.ProcessorChannel(program, c));
            break;
        case Action::StoreAs:
            QCOMPARE(fixture_.ProcessorName(program), StoredName(storedName));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(fixture_.ProcessorChannel(program, c), ChannelBytes(SentProgram, c));
            break;
        case Action::Delete:
            // A deleted program's stored name is the whole field in zero bytes.
            QCOMPARE(fixture_.ProcessorName(program), QByteArray(ProgramHead::NameBytesStored, '\0'));
            break;
        case Action::Restore:
            // Only program 4 has a reference (factory4_), so this branch is valid for that row
            // alone.
            QCOMPARE(program, 4);
            QCOMPARE(fixture_.ProcessorName(program), StoredName(storedName));
            // The live program takes the factory file's name.
            QCOMPARE(fixture_.ProcessorName(0), StoredName(NameOf(factory4_)));
            for (int c = 0; c < 6; ++c)
                QCOMPARE(fixture_.ProcessorChannel(program, c), ChannelBytes(factory4_, c));
            break;
        }
    }
};

TAVRIK_TEST_MAIN(TestProgramDialogsLink)
#include "test_program_dialogs_link.moc"
