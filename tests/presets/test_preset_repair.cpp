// The one repair tried on a text that does not parse.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

using namespace presettest;

class TestPresetRepair : public QObject {
    Q_OBJECT

private slots:
    void init() { InitDefaultData(); }

    void parseWithRepair_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("parsed");   // compact; empty when refused
        QTest::newRow("valid as it stands") << QByteArray("{\"a\":[1,2]}") << QByteArray("{\"a\":[1,2]}");
        // The text is cut after the first ]} that a line feed follows, and the trailing bytes are
        // dropped.
        QTest::newRow("cut at ]} and a line feed, then closed")
            << QByteArray("{\"a\":[1,2]}\ntrailing bytes") << QByteArray("{\"a\":[1,2]}");
        QTest::newRow("cut at the first of two") << QByteArray("{\"a\":[1]}\n{\"b\":[2]}\n") << QByteArray("{\"a\":[1]}");
        QTest::newRow("inner ]} without a line feed is kept")
            << QByteArray("{\"a\":[{\"b\":[1]}],\"c\":[2]}\n!") << QByteArray("{\"a\":[{\"b\":[1]}],\"c\":[2]}");
        // Without that sequence the text is closed by appending ]}, which here completes both the
        // array and the object.
        QTest::newRow("without the sequence, closed as it is") << QByteArray("{\"a\":[1,2") << QByteArray("{\"a\":[1,2]}");
        // The length is given because the literal contains a zero byte; the text is read only up
        // to it and then closed.
        QTest::newRow("up to the first zero byte") << QByteArray("{\"a\":[7\0{}}", 11) << QByteArray("{\"a\":[7]}");
        // Appending ]} to an unclosed inner object still gives invalid JSON, and no second repair
        // is tried.
        QTest::newRow("without the sequence, still broken") << QByteArray("{\"a\":{\"b\":1") << QByteArray();
        QTest::newRow("cut, still broken") << QByteArray("{\"a\":{\"b\":[1]}\n}x") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void parseWithRepair()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, parsed);
        const QJsonDocument document = ParsePresetText(text);
        QCOMPARE(document.isNull(), parsed.isEmpty());
        if (!parsed.isEmpty())
            QCOMPARE(document.toJson(QJsonDocument::Compact), parsed);
    }

    // Another writer's complete file: "data" last, a line feed after it, then padding.
    void aPaddedFileIsReadUpToItsEnd()
    {
        FillImage(31);
        const ImageParts written = ImageParts::Take();
        QJsonObject document = FreshDocument(false);
        // Taken out so the groups can be written back as the object's last member.
        const QJsonArray groups = document.take(QStringLiteral("data")).toArray();
        QByteArray text = PresetJsonText(document);
        // Drops the last character so that a comma, "data" and a new closing brace can follow.
        text.chop(1);
        // The groups array ends in ] and the object in }, so the line feed after them is where the
        // repair cuts, dropping the zeros and the padding.
        text += ",\"data\":" + QJsonDocument(groups).toJson(QJsonDocument::Compact) + "}\n" +
                QByteArray(40, '\0') + "padding";
        InitDefaultData();

        PresetFileInfo record;
        QVERIFY(record.LoadPresetBytes(ScramblePresetBytes(text, PresetFileInfo::BlockLen), false, 0));

        QVERIFY(SameGroup(CurProgram, written.cur));
        for (std::size_t k = 0; k < MCUPresetBlocks.size(); ++k)
            QVERIFY(SameGroup(MCUPresetBlocks[k], written.stored[k]));
        QVERIFY(SameBytes(CurSysData, written.curSys));
    }

    void aTruncatedFileThatTheRepairCannotCloseIsRefused()
    {
        FillImage(32);
        const QByteArray text = PresetJsonText(FreshDocument(true));
        const ImageParts before = ImageParts::Take();
        PresetFileInfo record;
        // Half the text does not parse even after the repair, so the load fails and the image
        // stays as it was.
        QVERIFY(!record.LoadPresetBytes(ScramblePresetBytes(text.left(text.size() / 2), PresetFileInfo::BlockLen),
                                        true, 0));
        QVERIFY(ImageParts::Take() == before);
    }
};

TAVRIK_TEST_MAIN(TestPresetRepair)
#include "test_preset_repair.moc"
