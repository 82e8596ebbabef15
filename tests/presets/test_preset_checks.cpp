// The identity and kind checks: which files are refused, and that a refused
// file changes nothing but Target and, once the kind was read, FileType.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"

#include <functional>

using namespace presettest;

namespace {
using Change = std::function<void(QJsonObject&)>;

// Returns an edit that adds or replaces a top-level member. The key pointer is captured, not
// copied, so it must outlive the edit; every call here passes a string literal.
Change SetMember(const char* key, const QJsonValue& value)
{
    return [key, value](QJsonObject& document) { document.insert(QLatin1String(key), value); };
}

Change RemoveMember(const char* key)
{
    return [key](QJsonObject& document) { document.remove(QLatin1String(key)); };
}

// QJsonObject::value returns a copy, so the nested object is taken out, changed and inserted back.
// A missing block comes back from toObject as empty and is created holding only the new key.
Change SetInner(const char* block, const char* key, const QJsonValue& value)
{
    return [block, key, value](QJsonObject& document) {
        QJsonObject inner = document.value(QLatin1String(block)).toObject();
        inner.insert(QLatin1String(key), value);
        document.insert(QLatin1String(block), inner);
    };
}

// Written into FileType and a Data field before a load, so an unwanted write shows.
const QString Untouched = QStringLiteral("untouched");

// One refused file: the kind it is written as, the kind it is offered as, the edit in between, and
// the expected FileType afterwards.
struct Refusal {
    const char* name;
    bool writtenSingle;   // the kind of file that is changed
    bool offeredSingle;   // the kind it is read as
    Change change;
    // Untouched means the load stopped before reading the kind. An empty string means the kind was
    // missing or not a string. Otherwise it is the kind the file holds.
    QString fileTypeAfter;
};

const std::vector<Refusal>& Refusals()
{
    // Together the rows show the order of checks. data_info and client come first and leave
    // FileType alone. Then fileType is stored whatever it holds. After that come the kind match,
    // the machine type, the brand code and wuq.
    static const std::vector<Refusal> table{
        {"complete offered as single", false, true, {}, QStringLiteral("complete")},
        {"single offered as complete", true, false, {}, QStringLiteral("single")},
        {"no data_info", true, true, RemoveMember("data_info"), Untouched},
        {"empty data_info", true, true, SetMember("data_info", QJsonObject()), Untouched},
        {"data_info not an object", false, false, SetMember("data_info", QJsonArray{1}), Untouched},
        {"no client", true, true, RemoveMember("client"), Untouched},
        {"empty client", false, false, SetMember("client", QJsonObject()), Untouched},
        {"no fileType", true, true, RemoveMember("fileType"), QString()},
        {"fileType not a string", true, true, SetMember("fileType", 1), QString()},
        {"fileType of another case", true, true, SetMember("fileType", "Single"), QStringLiteral("Single")},
        {"another machine type", true, true, SetInner("data_info", "data_machine_type", "Tavrik2"),
         QStringLiteral("single")},
        {"machine type not a string", false, false, SetInner("data_info", "data_machine_type", 7),
         QStringLiteral("complete")},
        {"another brand code", true, true, SetInner("client", "company_brand", "38"), QStringLiteral("single")},
        {"no brand code", false, false, SetInner("client", "company_brand", QJsonValue()), QStringLiteral("complete")},
        {"empty wuq", true, true, SetMember("wuq", QJsonObject()), QStringLiteral("single")},
        {"no wuq", false, false, RemoveMember("wuq"), QStringLiteral("complete")},
    };
    return table;
}
}

class TestPresetChecks : public QObject {
    Q_OBJECT

private slots:
    void init() { InitDefaultData(); }

    void refusedFilesChangeNothing()
    {
        for (const Refusal& r : Refusals()) {
            // A patterned image makes any byte a refused load writes differ from the snapshot.
            FillImage(3);
            QJsonObject document = FreshDocument(r.writtenSingle);
            if (r.change)
                r.change(document);
            const ImageParts before = ImageParts::Take();
            PresetFileInfo record;
            record.FileType = Untouched;
            record.Data.data_user_name = Untouched;
            // Copy of the info blocks before the load; Company, Client and Data must come out
            // equal to it.
            const PresetFileInfo blocksBefore = record;

            const bool loaded = record.LoadPresetBytes(Scrambled(document), r.offeredSingle, 0);

            QVERIFY2(!loaded, r.name);
            QVERIFY2(ImageParts::Take() == before, r.name);
            QVERIFY2(record.Company == blocksBefore.Company && record.Client == blocksBefore.Client &&
                         record.Data == blocksBefore.Data,
                     r.name);
            QVERIFY2(record.FileType == r.fileTypeAfter, r.name);
        }
    }

    void theUnchangedFilesPass()
    {
        for (bool single : {true, false}) {
            PresetFileInfo record;
            // A file written and offered as the same kind, with no edit, must load and record that
            // kind.
            QVERIFY(record.LoadPresetBytes(Scrambled(FreshDocument(single)), single, 0));
            QCOMPARE(record.FileType, single ? QStringLiteral("single") : QStringLiteral("complete"));
        }
    }

    void textsThatAreNoObjectAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("an array") << QByteArray("[{\"fileType\":\"single\"}]");
        QTest::newRow("not JSON") << QByteArray("fileType single");
    }
    void textsThatAreNoObjectAreRefused()
    {
        QFETCH(QByteArray, text);
        FillImage(4);
        const ImageParts before = ImageParts::Take();
        PresetFileInfo record;
        record.FileType = Untouched;

        // Target 257 is stored as Byte(1), since only the low eight bits survive. Target is set
        // even though the text is refused before FileType is read.
        QVERIFY(!record.LoadPresetBytes(ScramblePresetBytes(text, PresetFileInfo::BlockLen), true, 257));

        QCOMPARE(record.Target, Byte(1));
        QCOMPARE(record.FileType, Untouched);
        QVERIFY(ImageParts::Take() == before);
    }
};

TAVRIK_TEST_MAIN(TestPresetChecks)
#include "test_preset_checks.moc"
