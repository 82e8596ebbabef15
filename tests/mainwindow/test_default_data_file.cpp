// The default-data file: the compiled-in factory preset written into the
// documents folder without losing an earlier file when the write fails.

#include "support/TestMain.h"

#include "mainwindow/DefaultDataFile.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "presets/PresetTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>

using namespace presettest;

namespace {
// Checks DefaultDataFilePath and WriteDefaultDataFile against a home folder that init renews and
// cleanup drops around each test. One test loads the written file back and compares the live,
// system and stored program images with the defaults captured right after InitDefaultData. Others
// check that an existing longer file is fully replaced, and that a failed write leaves the earlier
// file byte for byte and adds no file. The write fails either from a read-only folder or from the
// factory preset resource being unregistered. The last test checks that the write does not create
// a missing Documents folder.
const QString FactoryPresetResource = QStringLiteral(":/Theme/Default/DefaultPreset/FACTORY.Q7ZN_ALL");
const QString DefaultDataFileName = QStringLiteral("TJ_Default_Data.Q7ZN_ALL");
const QByteArray EarlierFileBytes = QByteArrayLiteral("an earlier default-data file");
// CompleteFile and LiveProgram are passed as the second and third arguments of LoadPresetFile.
constexpr bool CompleteFile = false;
constexpr int LiveProgram = 0;

QString DocumentsFolder() { return QDir::home().filePath(QStringLiteral("Documents")); }

QStringList FilesIn(const QString& folder)
{
    // Hidden and system entries are listed too, so a temporary or backup file left beside the
    // target makes the single-name comparisons fail.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A folder made read-only for the scope. Root passes permission checks by its
// capabilities, so the thread gives up its effective ones meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        // Permissions are changed first, so the folder is read-only even if the capability calls
        // fail; dropped_ then stays false and the destructor only restores permissions.
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // The version-3 header takes two 32-bit data sets. Both are copied and only their
        // effective masks are cleared, so the permitted set stays and the destructor's capset can
        // raise them again.
        __user_cap_data_struct dropped[_LINUX_CAPABILITY_U32S_3] = {saved_[0], saved_[1]};
        for (__user_cap_data_struct& set : dropped)
            set.effective = 0;
        dropped_ = syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (dropped_)
            syscall(SYS_capset, &header_, saved_);
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Not copyable, so the capabilities and permissions are restored exactly once.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
    // Version 3 with pid 0 addresses the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool dropped_ = false;
};
}

// The factory preset unregistered for the scope, as in a build without it.
// Outside any namespace, as the resource macros need.
class FactoryPresetWithdrawn {
public:
    FactoryPresetWithdrawn() { Q_CLEANUP_RESOURCE(factorypreset); }
    ~FactoryPresetWithdrawn() { Q_INIT_RESOURCE(factorypreset); }
    FactoryPresetWithdrawn(const FactoryPresetWithdrawn&) = delete;
    FactoryPresetWithdrawn& operator=(const FactoryPresetWithdrawn&) = delete;
};

enum class WriteFailure { FolderReadOnly, NoFactoryPreset };
// Registered so the data column can carry the enum through QFETCH.
Q_DECLARE_METATYPE(WriteFailure)

class TestDefaultDataFile : public QObject {
    Q_OBJECT

    testsupport::PerTestHome home;

private slots:
    void init() { QVERIFY(home.Renew()); }
    void cleanup() { home.Drop(); }

    void theFileIsInTheDocumentsFolder()
    {
        QCOMPARE(DefaultDataFilePath(), DocumentsFolder() + QLatin1Char('/') + DefaultDataFileName);
    }

    void theFactoryPresetLoadsAsTheDefaults()
    {
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        InitDefaultData();
        const ImageParts defaults = ImageParts::Take();
        // Filled after the snapshot, so the comparisons pass only if loading the written file
        // brings the defaults back.
        FillImage(21);

        QVERIFY(WriteDefaultDataFile(DefaultDataFilePath()));
        PresetFileInfo record;
        QVERIFY(record.LoadPresetFile(DefaultDataFilePath(), CompleteFile, LiveProgram));

        QVERIFY(SameGroup(CurProgram, defaults.cur));
        QVERIFY(SameBytes(CurSysData, defaults.curSys));
        // Each stored program is compared, numbered from 1 in the failure message.
        for (std::size_t k = 0; k < MCUPresetBlocks.size(); ++k)
            QVERIFY2(SameGroup(MCUPresetBlocks[k], defaults.stored[k]), qPrintable(QString::number(k + 1)));
    }

    void anEarlierFileIsReplaced()
    {
        const QByteArray factory = ReadFileBytes(FactoryPresetResource);
        QVERIFY(!factory.isEmpty());
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        // Twice the preset's size, so a write that kept the old file's tail would not compare
        // equal.
        const QByteArray longerEarlierFile(factory.size() * 2, 'x');
        QVERIFY(WriteFileBytes(DefaultDataFilePath(), longerEarlierFile));

        QVERIFY(WriteDefaultDataFile(DefaultDataFilePath()));

        QCOMPARE(ReadFileBytes(DefaultDataFilePath()), factory);
        QCOMPARE(FilesIn(DocumentsFolder()), QStringList{DefaultDataFileName});
    }

    void theEarlierFileStaysWhenTheWriteFails_data()
    {
        QTest::addColumn<WriteFailure>("failure");
        QTest::newRow("folder cannot be written") << WriteFailure::FolderReadOnly;
        QTest::newRow("factory preset not compiled in") << WriteFailure::NoFactoryPreset;
    }
    void theEarlierFileStaysWhenTheWriteFails()
    {
        QFETCH(WriteFailure, failure);
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        QVERIFY(WriteFileBytes(DefaultDataFilePath(), EarlierFileBytes));

        {
            // Both optionals live in this inner scope, so the folder is writable again and the
            // resource registered again before the file is read back.
            std::optional<ReadOnlyFolder> readOnly;
            std::optional<FactoryPresetWithdrawn> withdrawn;
            if (failure == WriteFailure::FolderReadOnly)
                readOnly.emplace(DocumentsFolder());
            else
                withdrawn.emplace();
            QVERIFY(!WriteDefaultDataFile(DefaultDataFilePath()));
        }

        QCOMPARE(ReadFileBytes(DefaultDataFilePath()), EarlierFileBytes);
        QCOMPARE(FilesIn(DocumentsFolder()), QStringList{DefaultDataFileName});
    }

    void aMissingDocumentsFolderIsNotCreated()
    {
        // The fresh home starts without Documents; the other tests create it with mkpath before
        // writing.
        QVERIFY(!QFileInfo::exists(DocumentsFolder()));
        QVERIFY(!WriteDefaultDataFile(DefaultDataFilePath()));
        QVERIFY(!QFileInfo::exists(DocumentsFolder()));
    }
};

TAVRIK_TEST_MAIN(TestDefaultDataFile)
#include "test_default_data_file.moc"
