// Files written and read back by the program, and the files themselves.

#include "support/TestMain.h"

#include "PresetTestSupport.h"
#include "model/Defaults.h"
#include "model/ImageLock.h"
#include "model/Selection.h"

#include <QDir>
#include <QMutex>

using namespace presettest;

class TestPresetRoundTrip : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Paths inside a temporary folder that QTemporaryDir removes when the test object is
    // destroyed.
    QString PathOf(const QString& name) const { return dir.filePath(name); }

private slots:
    void init()
    {
        InitDefaultData();
        CurMCUPresetID = 0;
    }

    // Both file kinds, each with and without an image mutex registered during the save and the
    // load.
    void writeThenReadReproducesEveryByte_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("linkMutex");
        QTest::newRow("single") << true << false;
        QTest::newRow("complete") << false << false;
        QTest::newRow("single, a link's mutex registered") << true << true;
        QTest::newRow("complete, a link's mutex registered") << false << true;
    }
    void writeThenReadReproducesEveryByte()
    {
        QFETCH(bool, single);
        QFETCH(bool, linkMutex);
        QMutex mutex;
        if (linkMutex)
            RegisterImageMutex(&mutex);
        const QString path = PathOf(QStringLiteral("round.bin"));
        FillImage(10);
        const ImageParts written = ImageParts::Take();
        PresetFileInfo record;
        QVERIFY(record.SavePresetFile(path, single));

        // A different fill, so every byte the load restores is seen to come from the file.
        FillImage(50);
        const ImageParts before = ImageParts::Take();
        QVERIFY(record.LoadPresetFile(path, single, 0));
        const ImageParts after = ImageParts::Take();
        if (linkMutex) {
            // tryLock succeeding shows that the save and the load left the registered mutex
            // unlocked.
            QVERIFY(mutex.tryLock());
            mutex.unlock();
            // Unregistered before the local mutex is destroyed at the end of the function.
            UnregisterImageMutex(&mutex);
        }

        QVERIFY(SameGroup(after.cur, written.cur));
        // The head beyond the name is not in files.
        QVERIFY(after.cur.head.spare0 == before.cur.head.spare0);
        QVERIFY(SameBytes(after.cur.head.recordsB, before.cur.head.recordsB));
        // The load also copies the live program to SentProgram.
        QVERIFY(SameBytes(after.sent, after.cur));
        for (std::size_t k = 0; k < after.stored.size(); ++k) {
            // A single file leaves the stored programs alone and a complete one restores them; the
            // recordsA part of their heads never comes from the file.
            QVERIFY(SameGroup(after.stored[k], single ? before.stored[k] : written.stored[k]));
            QVERIFY(SameBytes(after.stored[k].head.recordsA, before.stored[k].head.recordsA));
        }
        // Only a complete file carries system data, and it then sets both the current and the sent
        // copy to the written values.
        QVERIFY(SameBytes(after.curSys, single ? before.curSys : written.curSys));
        QVERIFY(SameBytes(after.sentSys, single ? before.sentSys : written.curSys));
    }

    void aFileIsTheScrambledTextAndReplacesALongerOne()
    {
        const QString path = PathOf(QStringLiteral("replaced.bin"));
        PresetFileInfo record;
        // The complete file is longer; had the single save not replaced it wholly, its tail would
        // follow the single text and the strict parse below would report an error.
        QVERIFY(record.SavePresetFile(path, false));
        QVERIFY(record.SavePresetFile(path, true));

        // Unscrambled turns the file bytes back into the JSON text.
        const QByteArray text = Unscrambled(ReadFileBytes(path));
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.object().value(QStringLiteral("fileType")).toString(), QStringLiteral("single"));
    }

    void folderAndFileWithChineseNames()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("我的场景/整机")));
        const QString path = PathOf(QStringLiteral("我的场景/整机/木吉他.vxia"));
        FillImage(3);
        const ImageParts written = ImageParts::Take();
        PresetFileInfo record;

        QVERIFY(record.SavePresetFile(path, false));
        // Checks the name as it is listed on disk, not only that the path opens.
        QVERIFY(QDir(PathOf(QStringLiteral("我的场景/整机"))).entryList(QDir::Files).contains(QStringLiteral("木吉他.vxia")));
        // Changes the image before reading the file back.
        FillImage(7);
        QVERIFY(record.LoadPresetFile(path, false, 0));
        QVERIFY(SameGroup(CurProgram, written.cur));
        QVERIFY(SameBytes(CurSysData, written.curSys));
    }

    void fileThatCannotBeReadOrWritten()
    {
        PresetFileInfo record;
        record.Target = 9;
        FillImage(1);
        const ImageParts before = ImageParts::Take();

        QVERIFY(!record.LoadPresetFile(PathOf(QStringLiteral("missing.vxis")), true, 1));
        // A file that cannot be opened leaves the record's Target as it was.
        QCOMPARE(record.Target, Byte(9));
        const QString inMissingFolder = PathOf(QStringLiteral("no such folder/new.vxis"));
        // Saving into a folder that does not exist fails and creates no file.
        QVERIFY(!record.SavePresetFile(inMissingFolder, true));
        QVERIFY(!QFile::exists(inMissingFolder));
        // Neither failure touches the image.
        QVERIFY(ImageParts::Take() == before);
    }

    void zeroLengthFileIsRefused()
    {
        const QString path = PathOf(QStringLiteral("empty.vxis"));
        QVERIFY(WriteFileBytes(path, {}));
        PresetFileInfo record;
        FillImage(2);
        const ImageParts before = ImageParts::Take();

        QVERIFY(!record.LoadPresetFile(path, true, 1));
        // The empty file does open, and afterwards Target and FileType match this call's
        // arguments, unlike with the missing file above, though the load is refused and the image
        // stays.
        QCOMPARE(record.Target, Byte(1));
        QCOMPARE(record.FileType, QStringLiteral("single"));
        QVERIFY(ImageParts::Take() == before);
    }

    void theRecordKeepsTheLastLoadedBlocksForTheNextSave()
    {
        const QString stale = QStringLiteral("2001.01.01 00:00:00.000 Mon");
        const QString userName = QString::fromUtf8("调音师小王");
        QJsonObject document = FreshDocument(true);
        QJsonObject dataInfo = document.value(QStringLiteral("data_info")).toObject();
        dataInfo.insert(QStringLiteral("data_user_name"), userName);
        dataInfo.insert(QStringLiteral("data_upload_time"), stale);
        dataInfo.insert(QStringLiteral("data_group_num"), 5);
        document.insert(QStringLiteral("data_info"), dataInfo);
        QJsonObject company = document.value(QStringLiteral("wuq")).toObject();
        company.insert(QStringLiteral("company_name"), QStringLiteral("Another Maker"));
        document.insert(QStringLiteral("wuq"), company);
        const QString loaded = PathOf(QStringLiteral("loaded.vxis"));
        const QString saved = PathOf(QStringLiteral("saved.vxis"));
        QVERIFY(WriteFileBytes(loaded, Scrambled(document)));

        PresetFileInfo record;
        QVERIFY(record.LoadPresetFile(loaded, true, 0));
        QCOMPARE(record.Data.data_user_name, userName);
        // The save writes the blocks taken from the loaded file, so the user name, group count and
        // company name carry over unchanged.
        QVERIFY(record.SavePresetFile(saved, true));

        const QJsonObject written = QJsonDocument::fromJson(Unscrambled(ReadFileBytes(saved))).object();
        const QJsonObject writtenInfo = written.value(QStringLiteral("data_info")).toObject();
        QCOMPARE(writtenInfo.value(QStringLiteral("data_user_name")).toString(), userName);
        QCOMPARE(writtenInfo.value(QStringLiteral("data_group_num")).toInt(), 5);
        QCOMPARE(written.value(QStringLiteral("wuq")).toObject().value(QStringLiteral("company_name")).toString(),
                 QStringLiteral("Another Maker"));
        const QString uploadTime = writtenInfo.value(QStringLiteral("data_upload_time")).toString();
        // Only the upload time is stamped anew in the written text; the record itself still holds
        // the stale time it loaded.
        QVERIFY(uploadTime != stale);
        QVERIFY(!uploadTime.isEmpty());
        QCOMPARE(record.Data.data_upload_time, stale);
    }
};

TAVRIK_TEST_MAIN(TestPresetRoundTrip)
#include "test_preset_roundtrip.moc"
