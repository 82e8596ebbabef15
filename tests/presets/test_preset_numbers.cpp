// Numbers and arrays of a preset file: how each element becomes a byte or an
// int, and what arrays shorter or longer than their block do.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/Selection.h"

using namespace presettest;

namespace {
// Wraps the text in brackets so a bare scalar such as 300 or null parses as an array's only
// element; text that does not parse gives an empty array, whose at(0) is undefined.
QJsonValue JsonValueOf(const QByteArray& text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

// count numbers from first on, each the previous plus one.
QJsonArray Counting(int first, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(first + i);
    return array;
}

// One group as a single file holds it: music and output are objects that repeat their own name as
// the key of an array of arrays, and the output arrays fill the channels in order.
QJsonObject Group(const QJsonArray& name, const QJsonArray& musicArrays, const QJsonArray& channelArrays)
{
    return {{QStringLiteral("group_name"), name},
            {QStringLiteral("music"), QJsonObject{{QStringLiteral("music"), musicArrays}}},
            {QStringLiteral("output"), QJsonObject{{QStringLiteral("output"), channelArrays}}}};
}

QJsonArray Groups(const QJsonObject& document) { return document.value(QStringLiteral("data")).toArray(); }
}

class TestPresetNumbers : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts from default data with no stored
    // program selected.
    void init()
    {
        InitDefaultData();
        CurMCUPresetID = 0;
    }

    void elementsAndIntFields_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("number");
        // A byte keeps only the low eight bits: 300 - 256 = 44, while the int field holds 300
        // whole; -1 likewise gives byte 255.
        QTest::newRow("300") << QByteArray("300") << 44 << 300;
        QTest::newRow("255") << QByteArray("255") << 255 << 255;
        QTest::newRow("-1") << QByteArray("-1") << 255 << -1;
        // Non-integral numbers and every non-number, including the string "7", read as 0 in both
        // fields.
        QTest::newRow("1.5") << QByteArray("1.5") << 0 << 0;
        QTest::newRow("a string") << QByteArray("\"7\"") << 0 << 0;
        QTest::newRow("null") << QByteArray("null") << 0 << 0;
        QTest::newRow("true") << QByteArray("true") << 0 << 0;
        QTest::newRow("an array") << QByteArray("[3]") << 0 << 0;
        QTest::newRow("1e2") << QByteArray("1e2") << 100 << 100;
        QTest::newRow("2.0") << QByteArray("2.0") << 2 << 2;
        QTest::newRow("2^31 - 1") << QByteArray("2147483647") << 255 << 2147483647;
        // Values outside the 32-bit int range read as 0 in both fields rather than wrapping, which
        // would have turned 2^32 + 44 into 44.
        QTest::newRow("2^31") << QByteArray("2147483648") << 0 << 0;
        QTest::newRow("-2^31") << QByteArray("-2147483648") << 0 << -2147483647 - 1;
        QTest::newRow("-2^31 - 1") << QByteArray("-2147483649") << 0 << 0;
        QTest::newRow("2^32 + 44") << QByteArray("4294967340") << 0 << 0;
    }
    void elementsAndIntFields()
    {
        QFETCH(QByteArray, element);
        QFETCH(int, byte);
        QFETCH(int, number);
        const QJsonValue value = JsonValueOf(element);
        QVERIFY(!value.isUndefined());
        QJsonObject document = FreshDocument(true);
        QJsonObject group = document.value(QStringLiteral("data")).toObject();
        group.insert(QStringLiteral("group_name"), QJsonArray{value, 65});
        document.insert(QStringLiteral("data"), group);
        QJsonObject dataInfo = document.value(QStringLiteral("data_info")).toObject();
        dataInfo.insert(QStringLiteral("data_encryption_byte"), value);
        document.insert(QStringLiteral("data_info"), dataInfo);
        // 0xEE marks name bytes the two-element array does not reach; the third byte must still
        // hold it after the load.
        CurProgram.head.name.fill(0xEE);

        PresetFileInfo record;
        // Single file with target 0, so the group goes to the live program.
        QVERIFY(record.LoadPresetBytes(Scrambled(document), true, 0));

        QCOMPARE(int(CurProgram.name()[0]), byte);
        // 65 in second place shows that an unreadable first element neither stops nor shifts the
        // rest of the array.
        QCOMPARE(int(CurProgram.name()[1]), 65);
        QCOMPARE(int(CurProgram.name()[2]), 0xEE);
        QCOMPARE(record.Data.data_encryption_byte, number);
    }

    void missingOrMistypedInfoFieldsReadAsEmptyOrZero()
    {
        QJsonObject document = FreshDocument(true);
        // Replaces the whole company object, so every company field is absent except company_web,
        // which has the wrong type.
        document.insert(QStringLiteral("wuq"), QJsonObject{{QStringLiteral("company_web"), 5}});
        // Only data_machine_type has its proper type; a user name given as an array and a head
        // value given as the string "94" are not converted.
        document.insert(QStringLiteral("data_info"),
                        QJsonObject{{QStringLiteral("data_machine_type"), ProductName},
                                    {QStringLiteral("data_user_name"), QJsonArray{QStringLiteral("x")}},
                                    {QStringLiteral("data_head_data"), QStringLiteral("94")}});
        PresetFileInfo record;
        QVERIFY(record.LoadPresetBytes(Scrambled(document), true, 0));

        // The load still succeeds, and absent or mistyped fields read as in a default-built block.
        QCOMPARE(record.Company, CompanyInfo());
        DataInfo expected;
        expected.data_machine_type = ProductName;
        QCOMPARE(record.Data, expected);
        QCOMPARE(record.Client.company_brand, BrandCode);
    }

    void systemArrays_data()
    {
        QTest::addColumn<int>("elements");
        QTest::newRow("10 numbers") << 10;
        QTest::newRow("48 numbers") << 48;
        QTest::newRow("60 numbers") << 60;
        QTest::newRow("1 number") << 1;
    }
    void systemArrays()
    {
        QFETCH(int, elements);
        QJsonObject document = FreshDocument(false);
        document.insert(QStringLiteral("system"), Counting(100, elements));
        // Filled after the document is built, so the image differs from the file and shows which
        // bytes the array does not reach.
        FillImage(5);
        const SysData before = CurSysData;

        QVERIFY(PresetFileInfo().LoadPresetBytes(Scrambled(document), false, 0));

        for (int i = 0; i < SysData::Size; ++i) {
            // With 10 elements, byte 9 becomes 109 and byte 10 keeps its earlier value; elements
            // past SysData::Size are not checked, but must not stop the load.
            const int expected = i < elements ? 100 + i : before.data()[i];
            QVERIFY2(CurSysData.data()[i] == expected, qPrintable(QString::number(i)));
        }
        QVERIFY(SameBytes(SentSysData, CurSysData));
    }

    void groupCounts_data()
    {
        QTest::addColumn<int>("groups");
        QTest::newRow("3 groups") << 3;
        QTest::newRow("7 groups") << 7;
        QTest::newRow("9 groups") << 9;
    }
    void groupCounts()
    {
        QFETCH(int, groups);
        FillImage(11);
        const ImageParts inFile = ImageParts::Take();
        QJsonObject document = FreshDocument(false);
        QJsonArray data = Groups(document);
        // Groups beyond the seventh: copies of the first with another name.
        QJsonObject extra = data.at(0).toObject();
        extra.insert(QStringLiteral("group_name"), Counting(1, 16));
        while (data.size() < groups)
            data.append(extra);
        while (data.size() > groups)
            data.removeLast();
        document.insert(QStringLiteral("data"), data);
        // Refilled after the document is built, so blocks the file does not reach differ from
        // inFile.
        FillImage(40);
        const ImageParts before = ImageParts::Take();

        QVERIFY(PresetFileInfo().LoadPresetBytes(Scrambled(document), false, 0));

        QVERIFY(SameGroup(CurProgram, inFile.cur));
        QVERIFY(SameBytes(SentProgram, CurProgram));
        for (int k = 0; k < int(MCUPresetBlocks.size()); ++k) {
            // Group k + 1 feeds stored block k: with 3 groups, blocks 0 and 1 take the file's
            // values and every block from 2 on keeps before's.
            const bool inTheFile = k + 1 < groups;
            QVERIFY2(SameGroup(MCUPresetBlocks[std::size_t(k)], (inTheFile ? inFile : before).stored[std::size_t(k)]),
                     qPrintable(QString::number(k)));
        }
    }

    // Bytes an array does not reach keep their value; elements beyond a block are ignored.
    void shortAndLongGroupArrays()
    {
        const int longChannel = ChannelBlock::Size + 4;
        const QJsonObject group = Group(Counting(200, 4), QJsonArray{Counting(10, 50), Counting(90, 112)},
                                        QJsonArray{Counting(0, longChannel), Counting(30, 10)});
        QJsonObject document = FreshDocument(true);
        document.insert(QStringLiteral("data"), group);
        FillImage(8);
        const ProgramBlock before = CurProgram;

        QVERIFY(PresetFileInfo().LoadPresetBytes(Scrambled(document), true, 0));

        for (int i = 0; i < ProgramHead::NameFieldSize; ++i)
            QCOMPARE(int(CurProgram.name()[i]), i < 4 ? 200 + i : int(before.name()[i]));
        // Only the first music array lands in the music block: bytes from 50 on keep their earlier
        // values despite the second array.
        for (int i = 0; i < MusicBlock::Size; ++i)
            QCOMPARE(int(CurProgram.music.data()[i]), i < 50 ? 10 + i : int(before.music.data()[i]));
        for (int i = 0; i < ChannelBlock::Size; ++i) {
            // Each element's low byte is stored, so any element above 255 wraps, with 256 becoming
            // 0.
            QCOMPARE(int(CurProgram.channels[0].data()[i]), i & 0xFF);
            QCOMPARE(int(CurProgram.channels[1].data()[i]), i < 10 ? 30 + i : int(before.channels[1].data()[i]));
        }
        for (std::size_t k = 2; k < CurProgram.channels.size(); ++k)
            QVERIFY(SameBytes(CurProgram.channels[k], before.channels[k]));
    }
};

TAVRIK_TEST_MAIN(TestPresetNumbers)
#include "test_preset_numbers.moc"
