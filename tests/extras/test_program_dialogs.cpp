// The two program dialogs against the image: a click recalls or stores as, a
// right click deletes or restores; each sets the requests the link serves and
// marks the stored program the live program came from. No link runs here, so
// the requests stay as the dialogs set them.

#include "ProgramDialogFixture.h"
#include "controls/NumLabel.h"
#include "controls/SetLanguage.h"
#include "programs/FactoryProgramFile.h"
#include "extras/MCUPresetDlg.h"
#include "programs/ProgramSteps.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/Selection.h"
#include "model/LinkState.h"
#include "skin/Skin.h"
#include "support/ProgramImage.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardPaths>

using namespace testsupport;

namespace {
// Names of stored programs 1 to 6, index p-1 for program p. Program 3's name is empty, and the
// label rows show "预置3" or "Preset3" for it. Programs 2 and 5 carry built-in names, which the
// English label rows show as "jazz" and "classical".
const QStringList StoredNames{"Club", "爵士", "", "Live", "古典", "Night"};
// Name given to the live program (CurProgram) in init; any row that neither recalls nor restores
// expects it to stay unchanged.
const QString LiveName = QStringLiteral("Drive");
// Built-in names in program order, index n-1 for program n; each factory file must carry the one
// at its index, and unlinked Chinese labels show them.
const QStringList BuiltInNames{"标准", "低音", "古典", "爵士", "流行", "摇滚"};
// The English built-in names in the same order, shown on the labels when no device is linked and
// the language is English.
const QStringList EnglishBuiltInNames{"standard", "bass", "classical", "jazz", "popular", "rock"};
// Mode passed to the fixture: in this mode a click opens the name entry and stores, rather than
// recalling.
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;
// Outputs 1 and 2 show 15 bands, the others 7.
constexpr int WideOutputs = 2;
// Output channels 0 and 1 (c < WideOutputs) count 15 shown bands and the others 7; the bands past
// that count are the hidden ones checked for flatness.
constexpr int WideOutputBands = 15;
constexpr int NarrowOutputBands = 7;

// State expected after one left click: the messages asked, the current program in CurSysData and
// SentSysData, CurMCUPresetID, the link requests, the checked buttons, and the live and stored
// names.
struct ClickExpected {
    QStringList asked;
    int curPreset;
    int sentCurPreset;
    int curMCUPreset;
    QStringList requests;
    QList<int> checked;
    QString liveName;
    QString storedName;
    bool storedFromSent;   // the stored program's channel blocks are the last-sent ones
};

// State expected after a right click in the program dialog; a deleted value of 0 expects no
// DeleteSlot request and every stored name unchanged.
struct DeleteExpected {
    QStringList asked;
    int deleted;   // stored program whose name was cleared, 0 none
    int curPreset;
    QList<int> checked;
};

// State expected after a right click restores a factory program; storedName is the mirror's name,
// which stays Chinese, while label follows the language, as in the English row.
struct RestoreExpected {
    QStringList asked;
    QStringList requests;
    QString storedName;
    QString label;
    QString liveName;
    int curPreset;
    bool factoryData;   // the mirror holds the factory file's channel blocks
};
// The skin loaded at a scale for one test, and at 1.0 again after it.
struct SkinAtScale {
    // ScaleFactor is set before LoadSkin so the skin loads at that scale; the destructor puts 1.0
    // back and reloads, also when a failed check returns from the test early.
    explicit SkinAtScale(float scale)
    {
        ScaleFactor = scale;
        LoadSkin(0);
    }
    ~SkinAtScale()
    {
        ScaleFactor = 1.0f;
        LoadSkin(0);
    }
};

// The skin's font as the application's, as the tool starts with it, for one test.
struct AppFontOfTheSkin {
    // Applies the skin's registered font as the application font for the fixture's lifetime.
    AppFontOfTheSkin() { QApplication::setFont(QFont(RegisterSkinFont())); }
    ~AppFontOfTheSkin() { QApplication::setFont(before); }
    // Member initializers run before the constructor body, so this copies the font from before the
    // change, and the destructor puts it back.
    const QFont before = QApplication::font();
};

// The smallest rectangle holding every pixel in which the two images differ.
QRect ChangedPixels(const QImage& a, const QImage& b)
{
    // Starts null, and each differing pixel is OR-ed into it, so identical images give an empty
    // rectangle. For example, differences at (3,2) and (7,5) give QRect(3,2,5,4). Both images are
    // read over a's size.
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}
}
// Lets QTest::addColumn and QFETCH carry the three expectation structs as row data.
Q_DECLARE_METATYPE(ClickExpected)
Q_DECLARE_METATYPE(DeleteExpected)
Q_DECLARE_METATYPE(RestoreExpected)

class TestProgramDialogs : public QObject {
    Q_OBJECT

    void SetLanguageTo(int language)
    {
        // Sets both the global CurLanguage and the SetLanguage instance, so code reading either
        // one sees the same language.
        CurLanguage = language;
        QVERIFY(SetLanguage::instance()->setLanguage(language));
    }

private slots:
    // Runs once before every test: the shared test support starts up before any dialog is built.
    void initTestCase() { StartProgramTestCase(); }

    void init()
    {
        // Each row starts from a fresh image with the stored and live names above and a known sent
        // current program. Emptying the documents folder removes factory copies left by earlier
        // rows, which the restore tests check. The link starts up.
        PrepareProgramImage(StoredNames, LiveName);
        SentSysData.setCurPresetID(CurrentAtStart);
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
        UsbLinked = true;
    }
    void cleanup()
    {
        // Each row ends unlinked and in Chinese, which the titles such as "序号:2" and the Chinese
        // messages in later rows expect.
        UsbLinked = false;
        SetLanguageTo(LanguageChinese);
    }

    void clickRecallsOrStoresAs_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("typed");   // into the name entry; null: cancelled, or no entry
        QTest::addColumn<ClickExpected>("expected");

        const QStringList none;
        // Every row runs once for each dialog kind, with the kind prefixed to its name.
        for (DialogKind kind : {DialogKind::Programs, DialogKind::BuiltIn}) {
            const QByteArray k = kind == DialogKind::BuiltIn ? "built-in: " : "programs: ";
            // Unlinked, the click only asks NotConnected. No request goes out, no button is
            // checked, CurMCUPresetID stays 0 and program 4 keeps "Live".
            QTest::newRow(k + "not connected") << kind << false << ModeLoad << 4 << QString()
                << ClickExpected{{NotConnected}, 1, 1, 0, none, {}, LiveName, "Live", false};
            // Only the current copy names the recalled program: item 52 is
            // written once the recall's hold is over.
            QTest::newRow(k + "recall 2") << kind << true << ModeLoad << 2 << QString()
                << ClickExpected{none, 2, 1, 2, {"Pending", "Recall"}, {2}, "爵士", "爵士", false};
            // The typed name has blanks at both ends, and both the live and the stored name keep
            // it trimmed. Program 5's channels become the last-sent ones, and the requests are
            // Pending then Store.
            QTest::newRow(k + "store as 5") << kind << true << ModeSaveAs << 5 << QStringLiteral("  晚上 Bass ")
                << ClickExpected{none, 5, 1, 5, {"Pending", "Store"}, {5}, "晚上 Bass", "晚上 Bass", true};
            // A null typed string cancels the entry: nothing is sent, program 1 stays current and
            // checked, and program 5 keeps 古典.
            QTest::newRow(k + "store as 5, entry cancelled") << kind << true << ModeSaveAs << 5 << QString()
                << ClickExpected{none, 1, 1, 0, none, {1}, LiveName, "古典", false};
        }
    }
    void clickRecallsOrStoresAs()
    {
        QFETCH(DialogKind, kind);
        QFETCH(bool, linked);
        QFETCH(int, mode);
        QFETCH(int, program);
        QFETCH(QString, typed);
        QFETCH(ClickExpected, expected);
        // The link state is set before the fixture builds and shows the dialog.
        UsbLinked = linked;
        ProgramDialogFixture f(kind, mode);
        QVERIFY(f.Show());
        // A copy taken before the click, because the reference read after the click points at the
        // changed mirror.
        const ProgramBlock storedBefore = *StoredProgramMirror(program);
        // The name entry is answered only when a click will open it; the unlinked row is stopped
        // by NotConnected first.
        if (mode == ModeSaveAs && linked)
            AnswerNameEntry(typed);

        f.Click(program);

        QCOMPARE(f.asked, expected.asked);
        QCOMPARE(int(CurSysData.curPresetID()), expected.curPreset);
        QCOMPARE(int(SentSysData.curPresetID()), expected.sentCurPreset);
        QCOMPARE(CurMCUPresetID, expected.curMCUPreset);
        QCOMPARE(SetRequests(), expected.requests);
        QCOMPARE(f.Checked(), expected.checked);
        QCOMPARE(NameOf(CurProgram), expected.liveName);
        const ProgramBlock& stored = *StoredProgramMirror(program);
        QCOMPARE(NameOf(stored), expected.storedName);
        // No row changes a stored program's music block, not even a store.
        QVERIFY(SameBytes(stored.music, storedBefore.music));
        QVERIFY(SameBytes(stored.channels, expected.storedFromSent ? SentProgram.channels : storedBefore.channels));
        // The built-in dialog renames the stored program's label after a store; the check compares
        // the label text with the trimmed name.
        if (kind == DialogKind::BuiltIn && expected.storedFromSent)
            QCOMPARE(f.Label(program)->text(), expected.storedName);
    }

    void rightClickDeletes_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("focused");   // program button focused before, 0 none
        QTest::addColumn<int>("target");    // program button right-clicked, 0 the background
        QTest::addColumn<int>("answer");
        QTest::addColumn<DeleteExpected>("expected");

        // Another program's delete leaves the marker alone; the current
        // program's clears it, so the delete keeps the live program's name.
        QTest::newRow("program 4") << true << 0 << 4 << 1 << DeleteExpected{{DeleteQuestion(4)}, 4, 1, {1}};
        // Deleting program 1, the current one, drops the current id to 0, so no button stays
        // checked.
        QTest::newRow("the current program") << true << 0 << 1 << 1 << DeleteExpected{{DeleteQuestion(1)}, 1, 0, {}};
        QTest::newRow("cancelled") << true << 0 << 4 << 0 << DeleteExpected{{DeleteQuestion(4)}, 0, 1, {1}};
        // Unlinked, the question is still asked first and NoDevice follows; nothing is deleted.
        QTest::newRow("not connected") << false << 0 << 4 << 1
            << DeleteExpected{{DeleteQuestion(4), NoDevice}, 0, 1, {1}};
        // Right-clicking the background with no button focused asks nothing.
        QTest::newRow("background, nothing focused") << true << 0 << 0 << 1 << DeleteExpected{{}, 0, 1, {1}};
        // Right-clicking the background deletes the focused button's program, here program 2.
        QTest::newRow("background, program 2 focused") << true << 2 << 0 << 1
            << DeleteExpected{{DeleteQuestion(2)}, 2, 1, {1}};
    }
    void rightClickDeletes()
    {
        QFETCH(bool, linked);
        QFETCH(int, focused);
        QFETCH(int, target);
        QFETCH(int, answer);
        QFETCH(DeleteExpected, expected);
        // The answer given to every question box is passed to the fixture.
        ProgramDialogFixture f(DialogKind::Programs, ModeLoad, answer);
        QVERIFY(f.Show());
        // Showing the dialog focuses its first button.
        if (focused)
            QVERIFY(f.Focus(focused));
        else
            QApplication::focusWidget()->clearFocus();
        // The link is set after the dialog is shown, so the not-connected row reaches the delete
        // question before the link is checked.
        UsbLinked = linked;
        // Copy of all six stored blocks, taken for the channel comparison after the click.
        const std::array<ProgramBlock, 6> storedBefore = MCUPresetBlocks;

        if (target)
            f.RightClick(target);
        else
            f.RightClickBackground();

        QCOMPARE(f.asked, expected.asked);
        QCOMPARE(int(CurSysData.curPresetID()), expected.curPreset);
        QCOMPARE(f.Checked(), expected.checked);
        // At most one request, "DeleteSlot n", and only when a program was deleted.
        QCOMPARE(SetRequests(), expected.deleted ? QStringList{QStringLiteral("DeleteSlot %1").arg(expected.deleted)}
                                                 : QStringList{});
        // Only the deleted program's name is cleared. Every program keeps its channel bytes, the
        // deleted one included.
        for (int p = 1; p <= 6; ++p) {
            const ProgramBlock& stored = *StoredProgramMirror(p);
            QCOMPARE(NameOf(stored), p == expected.deleted ? QString() : StoredNames[p - 1]);
            QVERIFY(SameBytes(stored.channels, storedBefore[std::size_t(p - 1)].channels));
        }
        // The live program keeps LiveName even when the current program is the one deleted.
        QCOMPARE(NameOf(CurProgram), LiveName);
    }

    void rightClickRestoresTheFactoryProgram_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("answer");
        QTest::addColumn<RestoreExpected>("expected");

        // The requests of a confirmed restore of program 6, in the order expected.
        const QStringList restored{"Pending", "Store", "DeleteSlot 6"};
        // The stored program takes the built-in name, the live program the
        // factory file's; the marker is cleared only when the restored
        // program was the current one.
        QTest::newRow("program 6") << true << LanguageChinese << 6 << 1
            << RestoreExpected{{DeleteQuestion(6)}, restored, "摇滚", "摇滚", "摇滚", 1, true};
        // In English the question is the English text, and the label shows "rock", while the
        // mirror's name is still the Chinese built-in name.
        QTest::newRow("program 6 in English")
            << true << LanguageEnglish << 6 << 1
            << RestoreExpected{{MessageRecord(QStringLiteral("Do you delete the 6preset scene?"), 1, 1, 0)},
                               restored,
                               "摇滚",
                               "rock",
                               "摇滚",
                               1,
                               true};
        // Restoring the current program clears the current id to 0; its requests end with
        // DeleteSlot 1.
        QTest::newRow("the current program") << true << LanguageChinese << 1 << 1
            << RestoreExpected{{DeleteQuestion(1)}, {"Pending", "Store", "DeleteSlot 1"}, "标准", "标准", "标准", 0, true};
        // A cancelled restore sends nothing. Program 6 keeps "Night" and its channels, and the
        // live name stays.
        QTest::newRow("cancelled") << true << LanguageChinese << 6 << 0
            << RestoreExpected{{DeleteQuestion(6)}, {}, "Night", "Night", LiveName, 1, false};
        // Unlinked, the label shows the built-in 摇滚 even though the mirror still holds "Night";
        // NoDevice follows the question.
        QTest::newRow("not connected") << false << LanguageChinese << 6 << 1
            << RestoreExpected{{DeleteQuestion(6), NoDevice}, {}, "Night", "摇滚", LiveName, 1, false};
    }
    void rightClickRestoresTheFactoryProgram()
    {
        QFETCH(bool, linked);
        QFETCH(int, language);
        QFETCH(int, program);
        QFETCH(int, answer);
        QFETCH(RestoreExpected, expected);
        // The language is set before the dialog is built, so its labels and question are in that
        // language.
        SetLanguageTo(language);
        // Factory blocks are read before the click, for the channel comparison afterwards.
        const ProgramBlock factory = FactoryProgram(program);
        const ProgramBlock storedBefore = *StoredProgramMirror(program);
        UsbLinked = linked;
        ProgramDialogFixture f(DialogKind::BuiltIn, ModeLoad, answer);
        QVERIFY(f.Show());

        f.RightClick(program);

        QCOMPARE(f.asked, expected.asked);
        QCOMPARE(SetRequests(), expected.requests);
        const ProgramBlock& stored = *StoredProgramMirror(program);
        QCOMPARE(NameOf(stored), expected.storedName);
        QCOMPARE(f.Label(program)->text(), expected.label);
        QCOMPARE(NameOf(CurProgram), expected.liveName);
        QCOMPARE(int(CurSysData.curPresetID()), expected.curPreset);
        // The store sends no music block: the mirror keeps its own.
        QVERIFY(SameBytes(stored.music, storedBefore.music));
        QVERIFY(SameBytes(stored.channels, expected.factoryData ? factory.channels : storedBefore.channels));
        // In no row is the restored program checked.
        QVERIFY(!f.Checked().contains(program));
        if (expected.factoryData) {
            // After a restore, CurMCUPresetID names the restored program, and a byte-for-byte copy
            // of the factory resource sits at its documents path.
            QCOMPARE(CurMCUPresetID, program);
            QCOMPARE(FileBytes(FactoryProgramCopyPath(program)), ResourceBytes(program));
        }
    }

    // A copy already in the documents folder is kept and read, as the user
    // may have changed it; one that cannot be read restores nothing.
    void restoreKeepsAnEarlierCopy_data()
    {
        QTest::addColumn<QString>("earlier");   // "file of program 2", "garbage" or "folder"
        QTest::addColumn<bool>("restored");
        // Program 2's factory bytes at program 4's copy path are read as they are. Program 4 gets
        // program 2's channels, and the live program gets that file's name 低音.
        QTest::newRow("another program's factory file") << QStringLiteral("file of program 2") << true;
        // Bytes that are no preset at the copy path make the restore fail.
        QTest::newRow("a broken file") << QStringLiteral("garbage") << false;
        // A folder at the copy path makes the restore fail, and the folder stays.
        QTest::newRow("a folder in the way") << QStringLiteral("folder") << false;
    }
    void restoreKeepsAnEarlierCopy()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, restored);
        constexpr int program = 4;
        const QString path = FactoryProgramCopyPath(program);
        // The copy's parent folder must exist before a file or folder can be placed at the path.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QByteArray earlierBytes;
        if (earlier == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            earlierBytes = earlier == QLatin1String("garbage") ? QByteArray("not a preset") : ResourceBytes(2);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile closes at the end of this block, before the dialog reads the path.
            file.write(earlierBytes);
        }
        const ProgramBlock program2 = FactoryProgram(2);
        const ProgramBlock storedBefore = *StoredProgramMirror(program);
        ProgramDialogFixture f(DialogKind::BuiltIn, ModeLoad);
        QVERIFY(f.Show());

        f.RightClick(program);

        const ProgramBlock& stored = *StoredProgramMirror(program);
        // In every row, even the failed ones, the stored name becomes program 4's built-in name
        // 爵士.
        QCOMPARE(NameOf(stored), QStringLiteral("爵士"));
        // earlierBytes stays null for the folder row, which has no file to compare; a file placed
        // earlier is never overwritten.
        if (!earlierBytes.isNull())
            QCOMPARE(FileBytes(path), earlierBytes);
        if (restored) {
            QCOMPARE(f.asked, QStringList{DeleteQuestion(program)});
            QCOMPARE(SetRequests(), (QStringList{"Pending", "Store", "DeleteSlot 4"}));
            QVERIFY(SameBytes(stored.channels, program2.channels));
            QCOMPARE(NameOf(CurProgram), QStringLiteral("低音"));
        } else {
            // The delete still goes out; no store follows.
            QCOMPARE(f.asked, (QStringList{DeleteQuestion(program), RestoreFailed}));
            // A failed read still sends the delete, but no Pending or Store.
            QCOMPARE(SetRequests(), QStringList{"DeleteSlot 4"});
            QVERIFY(SameBytes(stored.channels, storedBefore.channels));
            QCOMPARE(NameOf(CurProgram), LiveName);
        }
    }

    void factoryFilesCarryTheBuiltInNames_data()
    {
        QTest::addColumn<int>("program");
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(BuiltInNames[n - 1])) << n;
    }
    void factoryFilesCarryTheBuiltInNames()
    {
        QFETCH(int, program);
        const ProgramBlock factory = FactoryProgram(program);
        // Each factory file's name is the built-in name at its index.
        QCOMPARE(NameOf(factory), BuiltInNames[program - 1]);
        // Standard is flat; each other program bends the curve of every output
        // in the bands the window shows, and leaves the hidden ones flat, since
        // the processor sums them too.
        const auto isFlat = [](const EQBand& band) { return band.gain() == EQBand::FlatGain; };
        for (int c = 0; c < OutChannelMax; ++c) {
            const auto& bands = factory.channels[std::size_t(c)].bands;
            // The boundary between shown and hidden bands: 15 for outputs 0 and 1, 7 for the rest.
            const auto hidden = bands.cbegin() + (c < WideOutputs ? WideOutputBands : NarrowOutputBands);
            // For program 1 every shown band is flat. For programs 2 to 6, each output has at
            // least one shown band that is not flat.
            QCOMPARE(std::all_of(bands.cbegin(), hidden, isFlat), program == 1);
            // Every hidden band is flat; if an output has no hidden bands, all_of over the empty
            // range holds.
            QVERIFY(std::all_of(hidden, bands.cend(), isFlat));
        }
    }

    void labelsShowTheStoredNames_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("checked");

        // Unlinked, the labels show the built-in names in the current language and nothing is
        // checked, whatever the current id.
        QTest::newRow("not connected") << false << LanguageChinese << 2 << BuiltInNames << QList<int>{};
        QTest::newRow("not connected, English") << false << LanguageEnglish << 2 << EnglishBuiltInNames << QList<int>{};
        // Linked, the labels show the stored names, with "预置3" for the empty one, and only the
        // current program's button is checked.
        QTest::newRow("linked") << true << LanguageChinese << 2
            << QStringList{"Club", "爵士", "预置3", "Live", "古典", "Night"} << QList<int>{2};
        QTest::newRow("linked, English") << true << LanguageEnglish << 5
            << QStringList{"Club", "jazz", "Preset3", "Live", "classical", "Night"} << QList<int>{5};
        // Marked though it has no name.
        QTest::newRow("current program unnamed") << true << LanguageChinese << 3
            << QStringList{"Club", "爵士", "预置3", "Live", "古典", "Night"} << QList<int>{3};
        // A current id of 0 checks no button.
        QTest::newRow("no current program") << true << LanguageChinese << 0
            << QStringList{"Club", "爵士", "预置3", "Live", "古典", "Night"} << QList<int>{};
    }
    void labelsShowTheStoredNames()
    {
        QFETCH(bool, linked);
        QFETCH(int, language);
        QFETCH(int, current);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, checked);
        SetLanguageTo(language);
        UsbLinked = linked;
        // Sets the current program before the dialog is built.
        CurSysData.setCurPresetID(Byte(current));
        ProgramDialogFixture f(DialogKind::BuiltIn, ModeLoad);
        // The dialog is never shown; ChangeLanguage is called directly so the labels are filled.
        f.builtIn()->ChangeLanguage();
        QCOMPARE(f.Labels(), labels);
        QCOMPARE(f.Checked(), checked);
        // The checked program's label is colored blue, every other label grey.
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(f.Label(n)->styleSheet(), checked.contains(n) ? QStringLiteral("color:#30bddf")
                                                                    : QStringLiteral("color:#959595"));
    }

    // The program dialog never marks a program without a name.
    void programButtonsMarkNamedCurrentPrograms_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("checked");
        // Program 4 has a name, so its button is checked.
        QTest::newRow("named") << 4 << QList<int>{4};
        // Program 3's stored name is empty, so even as the current program its button stays
        // unchecked.
        QTest::newRow("unnamed") << 3 << QList<int>{};
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void programButtonsMarkNamedCurrentPrograms()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, checked);
        CurSysData.setCurPresetID(Byte(current));
        // The dialog is never shown: its buttons are checked as it is built.
        ProgramDialogFixture f(DialogKind::Programs, ModeLoad);
        QCOMPARE(f.Checked(), checked);
    }

    void nameEntryTakesThirteenGbkBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("accepted");
        // The record the empty-name warning is expected to leave in the message log.
        const QString empty = MessageRecord(QStringLiteral("名称不能为空！"), 1, 0, 2200);
        // In GBK six Chinese characters take 12 bytes and the letter one more, which fills the 13
        // bytes exactly.
        QTest::newRow("six Chinese characters and a letter") << QStringLiteral("一二三四五六A")
            << QStringLiteral("一二三四五六A") << QStringList{} << true;
        // A second letter would make 14 bytes, so the entry drops it.
        QTest::newRow("one letter more") << QStringLiteral("一二三四五六AB") << QStringLiteral("一二三四五六A")
            << QStringList{} << true;
        // A seventh Chinese character would make 14 bytes, so it is dropped whole, leaving 12.
        QTest::newRow("a seventh Chinese character") << QStringLiteral("一二三四五六七") << QStringLiteral("一二三四五六")
            << QStringList{} << true;
        // The entry keeps blanks at the ends; only the buffer and the accepted name are trimmed.
        QTest::newRow("blanks at the ends") << QStringLiteral("  Club ") << QStringLiteral("  Club ") << QStringList{}
                                            << true;
        // Blanks alone trim to nothing, so the name counts as empty: the warning shows and the
        // dialog is not accepted.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("   ") << QStringList{empty} << false;
        QTest::newRow("nothing") << QString() << QString() << QStringList{empty} << false;
    }
    void nameEntryTakesThirteenGbkBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, asked);
        QFETCH(bool, accepted);
        QStringList boxes;
        testsupport::RecordMessageBoxes(boxes);
        SaveDlg entry;
        // Program 2's entry: the title carries its number, and the field is filled with its stored
        // name 爵士.
        entry.setPresetIndex(2);
        entry.show();
        auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("QEdit_Name"));
        QCOMPARE(entry.windowTitle(), QStringLiteral("序号:2"));
        QCOMPARE(edit->text(), QStringLiteral("爵士"));

        // Text set by code also passes through the entry's byte limit, which shown checks.
        edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("QB_next")), Qt::LeftButton);
        SetMsgBoxAnswerer({});

        QCOMPARE(boxes, asked);
        QCOMPARE(entry.result() == QDialog::Accepted, accepted);
        // The fixed-size name buffer holds the trimmed name after an accept, and nothing after a
        // refusal.
        const QString buffered = FixedTextToQString(PresetNameBuf.data(), ProgramHead::NameFieldSize);
        QCOMPARE(buffered, accepted ? shown.trimmed() : QString());
        if (accepted)
            QCOMPARE(entry.acceptedName(), shown.trimmed());
    }

    // Keys typed at the cursor: the entry keeps the cursor where the typing
    // left it, cut to 13 GBK bytes, and takes no character without a GBK form.
    void nameEntryTyping_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<bool>("told");   // the entry said a character cannot be stored
        // 13 GBK bytes, so the entry has no room left.
        const QString full = QStringLiteral("一二三四五六A");
        QTest::newRow("inside the name") << "Club" << 2 << "xy" << "Clxyub" << 4 << false;
        QTest::newRow("at the end") << "Club" << 4 << "s" << "Clubs" << 5 << false;
        // A full name takes no further character, and the cursor stays where it was.
        QTest::newRow("at the start of a full name") << full << 0 << "B" << full << 0 << false;
        QTest::newRow("inside a full name") << full << 3 << "B" << full << 3 << false;
        // "一二三四五A" is 11 bytes, leaving room for x and y only. The z is dropped without a message
        // because it has a GBK form. The cursor ends after y.
        QTest::newRow("a word with room for two letters") << "一二三四五A" << 0 << "xyz" << "xy一二三四五A" << 2 << false;
        QTest::newRow("at the end of a full name") << full << 7 << "B" << full << 7 << false;
        // The Hangul letter is refused, with a message, and the text and cursor stay as they were.
        QTest::newRow("a Hangul letter") << "Club" << 4 << "한" << "Club" << 4 << true;
        QTest::newRow("an emoji") << "Club" << 2 << "😀" << "Club" << 2 << true;
        // The letters on either side are taken, and the refused letter gives one message.
        QTest::newRow("among letters") << "Club" << 4 << "a한b" << "Clubab" << 6 << true;
    }
    void nameEntryTyping()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, cursorAfter);
        QFETCH(bool, told);
        QStringList asked;
        testsupport::RecordMessageBoxes(asked);
        // Program 2's stored name is set to the row's start text before the entry reads it.
        SetFixedText(StoredProgramMirror(2)->name(), ProgramHead::NameTextWidth, start);
        SaveDlg entry;
        entry.setPresetIndex(2);
        entry.show();
        auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("QEdit_Name"));
        QCOMPARE(edit->text(), start);
        edit->setCursorPosition(cursor);
        // Each code point goes in as its own key press carrying that text, so an emoji (a
        // surrogate pair in QString) arrives as one character.
        for (const uint codePoint : typed.toUcs4()) {
            // Key_unknown with text leaves the line edit to insert the text alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
            QCoreApplication::sendEvent(edit, &press);
        }
        SetMsgBoxAnswerer({});
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->cursorPosition(), cursorAfter);
        const QString unstorable = MessageRecord(QStringLiteral("名称中有设备无法保存的字符！"), 1, 0, 2200);
        QCOMPARE(asked, told ? QStringList{unstorable} : QStringList{});
    }

    // A stored name whose bytes are no GBK text (a lead byte followed by a
    // blank) fills the entry with a character that has no GBK form; typing
    // still refuses such characters, and keeps the one it was filled with.
    void nameEntryFilledWithoutGbkFormStillRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added");   // to the entry's text
        QTest::newRow("a Hangul letter") << "한" << "";
        QTest::newRow("an emoji") << "😀" << "";
        QTest::newRow("the undecodable character again") << QStringLiteral("\uFFFD") << "";
        QTest::newRow("among letters") << "a한b" << "ab";
        QTest::newRow("Chinese") << "晚" << "晚";
    }
    void nameEntryFilledWithoutGbkFormStillRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, added);
        // Bytes written raw into program 2's name field, bypassing the text conversion.
        const QByteArray stored = QByteArray::fromHex("41428120");
        // The whole field is zeroed first, so nothing follows the copied bytes.
        std::fill_n(StoredProgramMirror(2)->name(), ProgramHead::NameFieldSize, Byte(0));
        std::copy(stored.cbegin(), stored.cend(), StoredProgramMirror(2)->name());
        SaveDlg entry;
        entry.setPresetIndex(2);
        entry.show();
        auto* edit = entry.findChild<QLineEdit*>(QStringLiteral("QEdit_Name"));
        const QString filled = edit->text();
        // The entry was filled with text that has no GBK form.
        QVERIFY(!HasGBKForm(filled));
        // Moves the cursor to the end without selecting, so every key appends.
        edit->end(false);
        for (const uint codePoint : typed.toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
            QCoreApplication::sendEvent(edit, &press);
        }
        // Only the accepted characters are appended; the fill itself stays.
        QCOMPARE(edit->text(), filled + added);
    }

    void stripOpensOneProgramDialogAtATime_data()
    {
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<bool>("builtIn");
        // Device mode 3 opens the built-in dialog; mode 1 opens the program dialog.
        QTest::newRow("device mode 3") << 3 << true;
        QTest::newRow("device mode 1") << 1 << false;
    }
    void stripOpensOneProgramDialogAtATime()
    {
        QFETCH(int, deviceMode);
        QFETCH(bool, builtIn);
        // The global device mode is saved so the end of the test can put it back.
        const int deviceModeBefore = DeviceMode;
        DeviceMode = deviceMode;
        MCUPresetDlg strip;
        const auto open = [&]() -> QDialog* {
            return builtIn ? static_cast<QDialog*>(strip.builtInProgramDialog()) : strip.programDialog();
        };

        // The Read button opens a load dialog that is visible, not modal and without a parent,
        // while the other kind's dialog stays null.
        QTest::mouseClick(strip.findChild<QPushButton*>(QStringLiteral("QB_Read_MCUPreset")), Qt::LeftButton);
        QPointer<QDialog> first = open();
        QVERIFY(first);
        QVERIFY(first->isVisible() && !first->isModal() && !first->parent());
        QCOMPARE(first->windowTitle(), QStringLiteral("加载机器预置场景"));
        QVERIFY(!(builtIn ? static_cast<QDialog*>(strip.programDialog()) : strip.builtInProgramDialog()));

        // The Write button deletes the open dialog (the QPointer becomes null) and opens a save-as
        // one of the same kind.
        QTest::mouseClick(strip.findChild<QPushButton*>(QStringLiteral("QB_Write_MCUPreset")), Qt::LeftButton);
        QVERIFY(!first);
        QVERIFY(open());
        QCOMPARE(open()->windowTitle(), QStringLiteral("另存为机器预置场景"));
        DeviceMode = deviceModeBefore;
    }

    // The strip may close its dialog while the dialog waits for the name entry.
    void dialogClosedDuringTheNameEntryStoresNothing()
    {
        MCUPresetDlg strip;
        QTest::mouseClick(strip.findChild<QPushButton*>(QStringLiteral("QB_Write_MCUPreset")), Qt::LeftButton);
        QVERIFY(strip.builtInProgramDialog());
        const ProgramBlock storedBefore = *StoredProgramMirror(2);
        // While the entry is open, the callback closes the strip's dialogs; the entry is then
        // answered with "Club 2".
        AnswerNameEntry(QStringLiteral("Club 2"), [&] { strip.CloseDialogs(); });

        QTest::mouseClick(strip.builtInProgramDialog()->findChild<myPushButton*>(QStringLiteral("QB_UserID2")),
                          Qt::LeftButton);

        // Closing during the entry ends with no dialog, no request, program 2's whole block
        // unchanged and the live name kept.
        QVERIFY(!strip.builtInProgramDialog());
        QVERIFY(SetRequests().isEmpty());
        QVERIFY(SameBytes(*StoredProgramMirror(2), storedBefore));
        QCOMPARE(NameOf(CurProgram), LiveName);
    }

    // The program buttons take their pictures' size at the scale; the dialog's
    // rows, laid out in design pixels, hold them side by side.
    void rowsHoldTheirButtons_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.15") << 1.15f;
        QTest::newRow("1.75") << 1.75f;
    }
    void rowsHoldTheirButtons()
    {
        QFETCH(float, scale);
        // ScaleFactor is reset right after construction, so only the dialog's construction sees
        // the scale.
        ScaleFactor = scale;
        MCUPreset_Load_Save_Dlg dialog;
        ScaleFactor = 1.0f;
        dialog.show();
        // Waiting for exposure lets the layout set the final geometries.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Starts empty, and an empty rectangle intersects nothing, so the first button passes.
        QRect previous;
        for (int n = 1; n <= StoredProgramCount; ++n) {
            auto* button = dialog.findChild<myPushButton*>(QStringLiteral("QB_UserID%1").arg(n));
            QWidget* row = button->parentWidget();
            // The button's rectangle in dialog coordinates, for comparing buttons from different
            // rows.
            const QRect place(button->mapTo(&dialog, QPoint()), button->size());
            QVERIFY2(row->rect().contains(button->geometry()), qPrintable(button->objectName()));
            QVERIFY2(dialog.rect().contains(place), qPrintable(button->objectName()));
            // Each button must be clear of the one checked before it.
            QVERIFY2(!place.intersects(previous), qPrintable(button->objectName()));
            previous = place;
        }
    }

    // The names shown at open are broken with the skin's font at the scale, as
    // a name shown by a store is: every line fits the label, and all of them.
    void builtInNamesAtOpenFitTheirLabels_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.15") << 1.15f;
    }
    void builtInNamesAtOpenFitTheirLabels()
    {
        QFETCH(float, scale);
        // Thirteen wide letters, which do not fit on one line at either scale.
        const QString wide = QStringLiteral("WWWWWWWWWWWWW");
        // Program 1's stored name is set before the skin loads and the dialog is built.
        SetFixedText(StoredProgramMirror(1)->name(), ProgramHead::NameTextWidth, wide);
        const SkinAtScale skin(scale);
        ProgramDialogFixture f(DialogKind::BuiltIn, ModeLoad);
        QVERIFY(f.Show());
        for (int n = 1; n <= StoredProgramCount; ++n) {
            QLabel* label = f.Label(n);
            const QString opened = label->text();
            const QFontMetrics metrics = label->fontMetrics();
            const QStringList lines = opened.split(QLatin1Char('\n'));
            // The lines together must fit the label's height, and each line its width.
            QVERIFY2(lines.size() * metrics.lineSpacing() <= label->height(), qPrintable(opened));
            for (const QString& line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
            // Fitting the unbroken name again must give exactly the text shown at open, so
            // breaking at open matches breaking at a store.
            static_cast<NumLabel*>(label)->setFitText(QString(opened).remove(QLatin1Char('\n')));
            QCOMPARE(opened, label->text());
        }
    }

    // A stored name shows whole on its button where it fits and cut at its end
    // where it does not; either way all of it lies inside the button, clear of
    // its edges. The mirror keeps the whole name.
    void namesFitTheirButtons_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        const struct {
            const char* row;
            const char* name;
            bool whole;
        } names[] = {
            {"short", "Club Night", true},
            {"13 narrow letters", "iiiiiiiiiiiii", true},
            {"6 Chinese and a letter", "晚间流行音乐X", true},
            {"13 wide letters", "WWWWWWWWWWWWW", false},
            {"2 Chinese and 9 wide letters", "中文WWWWWWWWW", false},
        };
        // Every name runs at both scales, with rows named like "short at 1.15".
        for (float scale : {1.0f, 1.15f}) {
            for (const auto& n : names) {
                QTest::addRow("%s at %.2f", n.row, double(scale)) << scale << QString::fromUtf8(n.name) << n.whole;
            }
        }
    }
    void namesFitTheirButtons()
    {
        QFETCH(float, scale);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        constexpr int Program = 4;
        // SetFixedText reports whether the name fit the field; each row's name must fit.
        QVERIFY(SetFixedText(StoredProgramMirror(Program)->name(), ProgramHead::NameTextWidth, name));
        const SkinAtScale skin(scale);
        const AppFontOfTheSkin font;
        ProgramDialogFixture f(DialogKind::Programs, ModeLoad);
        QVERIFY(f.Show());
        myPushButton* button = f.Button(Program);

        const QString drawn = button->drawnText();
        // The button is grabbed with its text and again with the text cleared; the pixels that
        // differ are the text's.
        const QImage named = button->grab().toImage();
        button->setBtnText(QString(), QString());
        const QRect text = ChangedPixels(named, button->grab().toImage());
        QVERIFY(!text.isEmpty());
        // The text must stay off the first and last pixel columns of the button.
        QVERIFY2(text.left() > 0 && text.right() < button->width() - 1,
                 qPrintable(QStringLiteral("%1 drawn over columns %2..%3 of %4")
                                .arg(drawn).arg(text.left()).arg(text.right()).arg(button->width())));
        if (whole) {
            QCOMPARE(drawn, name);
        } else {
            // A cut name ends in the ellipsis U+2026; what is left before it must be a non-empty
            // start of the name.
            const QString kept = drawn.chopped(1);
            QVERIFY2(drawn.endsWith(QChar(0x2026)) && !kept.isEmpty() && name.startsWith(kept), qPrintable(drawn));
        }
        // Only the drawing is cut; the mirror keeps the full name.
        QCOMPARE(NameOf(*StoredProgramMirror(Program)), name);
    }

    void compactLayoutRestoresNothing()
    {
        ProgramDialogFixture f(DialogKind::BuiltIn, ModeLoad);
        // Compact layout is switched on before the dialog shows; a right click then asks nothing,
        // sends nothing and leaves program 3 unchanged.
        f.builtIn()->setLayoutMode(true);
        QVERIFY(f.Show());
        const ProgramBlock storedBefore = *StoredProgramMirror(3);
        f.RightClick(3);
        QVERIFY(f.asked.isEmpty());
        QVERIFY(SetRequests().isEmpty());
        QVERIFY(SameBytes(*StoredProgramMirror(3), storedBefore));
    }
};

TAVRIK_TEST_MAIN(TestProgramDialogs)
#include "test_program_dialogs.moc"
