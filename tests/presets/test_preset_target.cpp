// Where a loaded file goes: the live program, or with target 1 the stored
// program CurMCUPresetID; and that a file refused part-way changes nothing.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"
#include "model/Selection.h"

#include <functional>

using namespace presettest;

namespace {
using Change = std::function<void(QJsonObject&)>;

Change SetMember(const char* key, const QJsonValue& value)
{
    return [key, value](QJsonObject& object) { object.insert(QLatin1String(key), value); };
}

Change RemoveMember(const char* key)
{
    return [key](QJsonObject& object) { object.remove(QLatin1String(key)); };
}

// The change applied to group n of a complete file's "data" array.
Change InGroup(int n, const Change& change)
{
    // toArray and toObject return copies, so the changed group must be put back into the array and
    // the array back into the document.
    return [n, change](QJsonObject& document) {
        QJsonArray groups = document.value(QStringLiteral("data")).toArray();
        QJsonObject group = groups.at(n).toObject();
        change(group);
        groups.replace(n, group);
        document.insert(QStringLiteral("data"), groups);
    };
}

// The change applied to a single file's group.
Change InSingleGroup(const Change& change)
{
    return [change](QJsonObject& document) {
        QJsonObject group = document.value(QStringLiteral("data")).toObject();
        change(group);
        document.insert(QStringLiteral("data"), group);
    };
}

// A case the loader must refuse: a label for failure messages, the file kind, and the change made
// to a fresh document.
struct PartWayRefusal {
    const char* name;
    bool single;
    Change change;
};

const std::vector<PartWayRefusal>& PartWayRefusals()
{
    // Built once; InGroup indices count from 0, so group 3 is the fourth and group 0 the live
    // group.
    static const std::vector<PartWayRefusal> table{
        {"fourth group without music", false, InGroup(3, RemoveMember("music"))},
        {"last group with an empty name array", false, InGroup(6, SetMember("group_name", QJsonArray()))},
        {"second group not an object", false,
         [](QJsonObject& document) {
             QJsonArray groups = document.value(QStringLiteral("data")).toArray();
             // Replaces the second group with the number 5.
             groups.replace(1, 5);
             document.insert(QStringLiteral("data"), groups);
         }},
        {"sixth group with output not an object", false, InGroup(5, SetMember("output", QJsonArray{1}))},
        {"live group with an empty music object", false, InGroup(0, SetMember("music", QJsonObject()))},
        {"no system", false, RemoveMember("system")},
        {"empty system", false, SetMember("system", QJsonArray())},
        {"system not an array", false, SetMember("system", QJsonObject{{QStringLiteral("0"), 1}})},
        {"no data", false, RemoveMember("data")},
        {"empty data", false, SetMember("data", QJsonArray())},
        {"single without music", true, InSingleGroup(RemoveMember("music"))},
        {"single without output", true, InSingleGroup(RemoveMember("output"))},
        {"single without a name array", true, InSingleGroup(SetMember("group_name", 3))},
        {"single data an array", true, SetMember("data", QJsonArray{QJsonObject()})},
        {"single without data", true, RemoveMember("data")},
    };
    return table;
}

// Set as the record's user name before a refused load; finding it still there shows the record was
// not filled part-way.
const QString Sentinel = QStringLiteral("sentinel");
}

class TestPresetTarget : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        InitDefaultData();
        CurMCUPresetID = 0;
    }

    void singleWithTargetOne()
    {
        // The first fill is what the file holds; the second, made after the document is built, is
        // the image before loading.
        FillImage(60);
        const ImageParts inFile = ImageParts::Take();
        const QJsonObject document = FreshDocument(true);
        FillImage(70);
        // Stored program 4 is MCUPresetBlocks[3], because the selection counts from 1.
        CurMCUPresetID = 4;
        const ImageParts before = ImageParts::Take();
        PresetFileInfo record;

        QVERIFY(record.LoadPresetBytes(Scrambled(document), true, 1));

        QCOMPARE(record.Target, Byte(1));
        // The name from the file goes to the live program, while its music and channels go to the
        // selected stored program, which keeps its own name.
        QVERIFY(CurProgram.head.name == inFile.cur.head.name);
        QVERIFY(SameBytes(CurProgram.music, before.cur.music));
        QVERIFY(SameBytes(CurProgram.channels, before.cur.channels));
        QVERIFY(SameBytes(SentProgram, before.sent));
        const ProgramBlock& target = MCUPresetBlocks[3];
        QVERIFY(target.head.name == before.stored[3].head.name);
        QVERIFY(SameBytes(target.music, inFile.cur.music));
        QVERIFY(SameBytes(target.channels, inFile.cur.channels));
        // Every other stored program, and both system copies, stay as before.
        for (std::size_t k : {0, 1, 2, 4, 5})
            QVERIFY(SameBytes(MCUPresetBlocks[k], before.stored[k]));
        QVERIFY(SameBytes(CurSysData, before.curSys));
        QVERIFY(SameBytes(SentSysData, before.sentSys));
    }

    // Group 0 goes where a single file would go; groups 1..6 to their programs.
    void completeWithTargetOne()
    {
        FillImage(80);
        const ImageParts inFile = ImageParts::Take();
        QJsonObject document = FreshDocument(false);
        QJsonArray groups = document.value(QStringLiteral("data")).toArray();
        // Drops the last two groups; stored block 4, fed by group 5, then keeps its old contents.
        groups.removeLast();
        groups.removeLast();
        document.insert(QStringLiteral("data"), groups);
        FillImage(90);
        CurMCUPresetID = 6;
        const ImageParts before = ImageParts::Take();

        QVERIFY(PresetFileInfo().LoadPresetBytes(Scrambled(document), false, 1));

        QVERIFY(CurProgram.head.name == inFile.cur.head.name);
        QVERIFY(SameBytes(CurProgram.channels, before.cur.channels));
        QVERIFY(SameBytes(SentProgram, before.sent));
        // A complete file still sets the current system data under target 1.
        QVERIFY(SameBytes(CurSysData, inFile.curSys));
        for (std::size_t k = 0; k < 4; ++k)
            QVERIFY(SameGroup(MCUPresetBlocks[k], inFile.stored[k]));
        QVERIFY(SameGroup(MCUPresetBlocks[4], before.stored[4]));
        QVERIFY(MCUPresetBlocks[5].head.name == before.stored[5].head.name);
        // With program 6 selected, group 0's name goes to the live program and its channels to
        // MCUPresetBlocks[5], whose name stays.
        QVERIFY(SameBytes(MCUPresetBlocks[5].channels, inFile.cur.channels));
    }

    // 0 and -1 select no stored program, and 7 is not one either, so a target-1 load is refused.
    void targetOneWithoutAStoredProgramChangesNothing_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("program");
        QTest::newRow("single, none selected") << true << 0;
        QTest::newRow("single, 7") << true << 7;
        QTest::newRow("complete, none selected") << false << 0;
        QTest::newRow("complete, -1") << false << -1;
    }
    void targetOneWithoutAStoredProgramChangesNothing()
    {
        QFETCH(bool, single);
        QFETCH(int, program);
        FillImage(100);
        const QJsonObject document = FreshDocument(single);
        FillImage(110);
        CurMCUPresetID = program;
        const ImageParts before = ImageParts::Take();
        PresetFileInfo record;
        record.Data.data_user_name = Sentinel;

        QVERIFY(!record.LoadPresetBytes(Scrambled(document), single, 1));

        // Refused before anything is written, so the image is unchanged.
        QVERIFY(ImageParts::Take() == before);
        QCOMPARE(record.Data.data_user_name, Sentinel);
    }

    void targetIsTheLowByte()
    {
        FillImage(120);
        const QJsonObject document = FreshDocument(true);
        CurMCUPresetID = 2;
        PresetFileInfo record;
        // Only the low byte of the target counts: 0x100 acts as 0 and 0x201 as 1, loading into
        // stored program 2 selected above.
        QVERIFY(record.LoadPresetBytes(Scrambled(document), true, 0x100));
        QCOMPARE(record.Target, Byte(0));
        QVERIFY(record.LoadPresetBytes(Scrambled(document), true, 0x201));
        QCOMPARE(record.Target, Byte(1));
    }

    void aFileRefusedPartWayChangesNothing()
    {
        // Each case starts from a fresh fill and a fresh document with one change applied.
        for (const PartWayRefusal& r : PartWayRefusals()) {
            FillImage(130);
            QJsonObject document = FreshDocument(r.single);
            r.change(document);
            FillImage(140);
            const ImageParts before = ImageParts::Take();
            PresetFileInfo record;
            record.Data.data_user_name = Sentinel;
            // A copy of the record before the load, to compare its company, client and data blocks
            // afterwards.
            const PresetFileInfo blocksBefore = record;

            QVERIFY2(!record.LoadPresetBytes(Scrambled(document), r.single, 0), r.name);

            QVERIFY2(ImageParts::Take() == before, r.name);
            QVERIFY2(record.Company == blocksBefore.Company && record.Client == blocksBefore.Client &&
                         record.Data == blocksBefore.Data,
                     r.name);
            // FileType is set from the single flag even though the load is refused.
            QVERIFY2(record.FileType == (r.single ? QStringLiteral("single") : QStringLiteral("complete")), r.name);
        }
    }
};

TAVRIK_TEST_MAIN(TestPresetTarget)
#include "test_preset_target.moc"
