// The program panel against the image: a click recalls or stores, a right
// click deletes; each sets the requests the link serves, and the buttons show
// the stored program the live program came from. No link runs here, so the
// requests stay as the panel set them.

#include "ProgramPanelFixture.h"
#include "link/RequestFlags.h"
#include "support/ProgramImage.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/LinkState.h"

#include <QSignalSpy>

using namespace testsupport;

namespace {
// Checks the program panel against the in-memory image of stored and live programs with no link
// running, so the request flags it sets can be read afterwards. init rebuilds the image for every
// row. Each test builds a ProgramPanelFixture whose argument is the answer to any question; the
// fixture records each message in asked. Tests compare the questions, current program numbers, set
// requests from SetRequests, checked buttons, and the names and bytes of the live and stored
// programs. StoredNames[n-1] is program n's name: program 4 starts with the fourth entry.
const QStringList StoredNames{"标准", "流行", "摇滚", "爵士", "古典", "低音"};
// Name of the live program; it changes only when a recall or an accepted store renames it.
const QString LiveName = QStringLiteral("Club");

// Recall and Store are the click modes chosen with the read and write buttons; Delete stands for
// the right click.
enum class Mode { Recall, Store, Delete };

// curPreset is compared with CurSysData's current program, curMCUPreset with CurMCUPresetID,
// checked with the lit button numbers, and linksReset with the count of resetLinkButtons
// emissions.
struct ClickExpected {
    QStringList asked;
    int curPreset;
    int curMCUPreset;
    QStringList requests;
    QList<int> checked;
    QString liveName;
    QString storedName;
    bool storedFromSent;   // the stored program's blocks are the last-sent ones
    int linksReset;
};

// deleted is also the number the DeleteSlot request must carry; a curPreset of 0 means the live
// program lost its marker.
struct DeleteExpected {
    QStringList asked;
    int deleted;   // stored program whose name was cleared, 0 none
    int curPreset;
    QList<int> checked;
};

// The requests that are set, by name.
QStringList SetRequests()
{
    QStringList set;
    // Only non-zero flags are listed, in this fixed order, so expected lists must follow it, for
    // example Pending before Recall or Store.
    const auto add = [&](const char* name, int value) {
        if (value)
            set << QString::fromLatin1(name);
    };
    add("Pending", RequestFlags.Pending);
    add("SendLive", RequestFlags.SendLive);
    add("SendAll", RequestFlags.SendAll);
    add("Store", RequestFlags.Store);
    add("Recall", RequestFlags.Recall);
    add("ReadAll", RequestFlags.ReadAll);
    add("FactoryReset", RequestFlags.FactoryReset);
    add("SendName", RequestFlags.SendName);
    // DeleteSlot holds a program number rather than an on or off flag, so it is listed with its
    // value, as in DeleteSlot 3.
    if (RequestFlags.DeleteSlot)
        set << QStringLiteral("DeleteSlot %1").arg(RequestFlags.DeleteSlot);
    return set;
}

// Builds the record the fixture logs for the store question about program n; the whole string,
// numbers included, must match the panel's call for the comparison to pass.
QString StoreQuestion(int n)
{
    return MessageRecord(QStringLiteral("是否保存音效到第%1组").arg(n), 2, 4, 0);
}
QString DeleteQuestion(int n)
{
    return MessageRecord(QStringLiteral("是否删除第%1组预置场景？").arg(n), 1, 1, 0);
}
// Fixed records for the two notices about a missing link, compared whole like the questions.
const QString NotConnected = MessageRecord(QStringLiteral("未连接设备！"), 1, 0, 2200);
const QString NoDevice = MessageRecord(QStringLiteral("未找到设备！"), 1, 0, 2200);
}
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(ClickExpected)
Q_DECLARE_METATYPE(DeleteExpected)

class TestProgramPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartProgramTestCase(); }

    // Every row starts from the same six stored names and live name.
    void init()
    {
        PrepareProgramImage(StoredNames, LiveName);
    }
    // UsbLinked is global and rows set it, so it goes back to false after each one.
    void cleanup() { UsbLinked = false; }

    void clickRecallsOrStores_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("wasChecked");
        QTest::addColumn<int>("answer");
        QTest::addColumn<ClickExpected>("expected");

        const QStringList none;
        // Without a link only the notice appears, no request is set, the starting program stays
        // current and lit, and program 4 keeps its stored name.
        QTest::newRow("not connected") << false << Mode::Recall << 4 << false << 1
            << ClickExpected{{NotConnected}, 1, 0, none, {1}, LiveName, "爵士", false, 0};
        // A button checked beforehand is cleared again, so only the starting program stays lit.
        QTest::newRow("not connected, a checked button") << false << Mode::Recall << 4 << true << 1
            << ClickExpected{{NotConnected}, 1, 0, none, {1}, LiveName, "爵士", false, 0};
        // Recall makes 2 current in both numbers, sets Pending and Recall, copies its name into
        // the live program and emits resetLinkButtons once.
        QTest::newRow("recall 2") << true << Mode::Recall << 2 << false << 1
            << ClickExpected{none, 2, 2, {"Pending", "Recall"}, {2}, "流行", "流行", false, 1};
        // An accepted store renames program 5 and the live program to the text 5 and copies the
        // last-sent channel blocks into its mirror.
        QTest::newRow("store 5") << true << Mode::Store << 5 << false << 1
            << ClickExpected{{StoreQuestion(5)}, 5, 5, {"Pending", "Store"}, {5}, "5", "5", true, 0};
        // A declined store changes nothing: the current program and its lit button stay.
        QTest::newRow("store 5 declined") << true << Mode::Store << 5 << false << 0
            << ClickExpected{{StoreQuestion(5)}, CurrentAtStart, 0, none, {CurrentAtStart}, LiveName, "古典", false, 0};
    }
    // Lights the starting program, sets the target button's checked state, switches to write mode
    // for Store rows, sets the link flag, then clicks once.
    void clickRecallsOrStores()
    {
        QFETCH(bool, linked);
        QFETCH(Mode, mode);
        QFETCH(int, program);
        QFETCH(bool, wasChecked);
        QFETCH(int, answer);
        QFETCH(ClickExpected, expected);
        ProgramPanelFixture f(answer);
        QVERIFY(f.Show());
        // UpdatePresetButtons takes a zero-based index, hence CurrentAtStart - 1.
        f.panel()->UpdatePresetButtons(CurrentAtStart - 1);
        f.Button(program)->setChecked(wasChecked);
        if (mode == Mode::Store)
            QTest::mouseClick(f.ModeButton("QRBtn_Write"), Qt::LeftButton);
        UsbLinked = linked;
        // A copy of the target's mirror, taken before the click, for comparing music and channel
        // bytes.
        const ProgramBlock storedBefore = *StoredProgramMirror(program);
        QSignalSpy linksReset(f.panel(), &PresetForm::resetLinkButtons);

        f.Click(program);

        QCOMPARE(f.asked, expected.asked);
        QCOMPARE(int(CurSysData.curPresetID()), expected.curPreset);
        QCOMPARE(CurMCUPresetID, expected.curMCUPreset);
        QCOMPARE(SetRequests(), expected.requests);
        QCOMPARE(f.Checked(), expected.checked);
        QCOMPARE(NameOf(CurProgram), expected.liveName);
        const ProgramBlock& stored = *StoredProgramMirror(program);
        QCOMPARE(NameOf(stored), expected.storedName);
        // The store sends the channel blocks alone: the mirror keeps its music.
        QVERIFY(SameBytes(stored.music, storedBefore.music));
        // After a store the channel blocks must equal SentProgram's; otherwise they must be as
        // before.
        QVERIFY(SameBytes(stored.channels, expected.storedFromSent ? SentProgram.channels : storedBefore.channels));
        QCOMPARE(linksReset.count(), expected.linksReset);
    }

    void rightClickDeletes_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("focused");   // program button focused before, 0 none
        QTest::addColumn<int>("target");    // program button right-clicked, 0 the background
        QTest::addColumn<int>("answer");
        QTest::addColumn<DeleteExpected>("expected");

        // Another program's delete leaves the live program's marker alone;
        // the live program's own delete clears it.
        QTest::newRow("program 3 while 1 is current") << true << 0 << 3 << 1
            << DeleteExpected{{DeleteQuestion(3)}, 3, 1, {1}};
        QTest::newRow("the current program 1") << true << 0 << 1 << 1
            << DeleteExpected{{DeleteQuestion(1)}, 1, 0, {}};
        // Declining leaves every name, request and marker as it was.
        QTest::newRow("cancelled") << true << 0 << 3 << 0 << DeleteExpected{{DeleteQuestion(3)}, 0, 1, {1}};
        // Without a link the question is still asked, then the notice follows, and nothing is
        // deleted.
        QTest::newRow("not connected") << false << 0 << 3 << 1
            << DeleteExpected{{DeleteQuestion(3), NoDevice}, 0, 1, {1}};
        // A right click on the background with no focused button asks nothing and deletes nothing.
        QTest::newRow("background, nothing focused") << true << 0 << 0 << 1 << DeleteExpected{{}, 0, 1, {1}};
        // With program 2 focused, a background right click asks about and deletes program 2.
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
        ProgramPanelFixture f(answer);
        QVERIFY(f.Show());
        f.panel()->UpdatePresetButtons(CurrentAtStart - 1);
        if (focused) {
            // Focus may not arrive at once, so the test waits until the button reports it.
            f.Button(focused)->setFocus(Qt::OtherFocusReason);
            QVERIFY(QTest::qWaitFor([&] { return f.Button(focused)->hasFocus(); }, ProgramPanelWaitMs));
        }
        UsbLinked = linked;
        // Copy of the six stored blocks; program p is at index p - 1.
        const std::array<ProgramBlock, 6> storedBefore = MCUPresetBlocks;

        if (target)
            f.RightClick(target);
        else
            f.RightClickBackground();

        QCOMPARE(f.asked, expected.asked);
        QCOMPARE(int(CurSysData.curPresetID()), expected.curPreset);
        QCOMPARE(f.Checked(), expected.checked);
        QCOMPARE(SetRequests(), expected.deleted ? QStringList{QStringLiteral("DeleteSlot %1").arg(expected.deleted)}
                                                 : QStringList{});
        // The deleted program's name field must be all zero bytes for NameFieldSize. Every other
        // head must be as before, and every button must still show its number.
        for (int p = 1; p <= 6; ++p) {
            const ProgramBlock& stored = *StoredProgramMirror(p);
            if (p == expected.deleted)
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored.name()), ProgramHead::NameFieldSize),
                         QByteArray(ProgramHead::NameFieldSize, '\0'));
            else
                QVERIFY(SameBytes(stored.head, storedBefore[std::size_t(p - 1)].head));
            QCOMPARE(f.Button(p)->text(), QString::number(p));
        }
        // No delete, even of the current program, renames the live program.
        QCOMPARE(NameOf(CurProgram), LiveName);
    }

    // Only stored programs 1..6 have a mirror; any other number touches nothing.
    void programOutsideTheSixIsRefused_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("program");
        QTest::newRow("recall 0") << Mode::Recall << 0;
        QTest::newRow("recall 7") << Mode::Recall << 7;
        QTest::newRow("store 0") << Mode::Store << 0;
        QTest::newRow("store 7") << Mode::Store << 7;
        QTest::newRow("delete 0") << Mode::Delete << 0;
        QTest::newRow("delete 7") << Mode::Delete << 7;
    }
    // Calls the panel's slots directly with numbers outside 1..6. LoadPresetSlot takes a
    // zero-based index, so programs 0 and 7 arrive as -1 and 6. Nothing may be asked, requested or
    // changed, and only the starting program stays lit.
    void programOutsideTheSixIsRefused()
    {
        QFETCH(Mode, mode);
        QFETCH(int, program);
        ProgramPanelFixture f(1);
        f.panel()->UpdatePresetButtons(CurrentAtStart - 1);
        UsbLinked = true;
        const ProgramBlock liveBefore = CurProgram;
        const std::array<ProgramBlock, 6> storedBefore = MCUPresetBlocks;
        const SysData sysBefore = CurSysData;

        switch (mode) {
        case Mode::Recall: f.panel()->LoadPresetSlot(program - 1); break;
        case Mode::Store: f.panel()->SavePresetSlot(program); break;
        case Mode::Delete: f.panel()->DeletePresetSlot(program); break;
        }

        QVERIFY(f.asked.isEmpty());
        QVERIFY(SetRequests().isEmpty());
        QCOMPARE(CurMCUPresetID, 0);
        QVERIFY(SameBytes(CurProgram, liveBefore));
        QVERIFY(SameBytes(CurSysData, sysBefore));
        for (std::size_t i = 0; i < storedBefore.size(); ++i)
            QVERIFY(SameBytes(MCUPresetBlocks[i], storedBefore[i]));
        QCOMPARE(f.Checked(), QList<int>{CurrentAtStart});
    }

    // A new panel starts in read mode, and the two mode buttons show one lit at a time.
    void modeButtonsShowTheMode()
    {
        ProgramPanelFixture f(1);
        QVERIFY(f.Show());
        myPushButton* read = f.ModeButton("QRBtn_Read");
        myPushButton* write = f.ModeButton("QRBtn_Write");
        const auto shown = [&] { return QList<bool>{read->isBtnChecked(), write->isBtnChecked()}; };
        QCOMPARE(shown(), (QList<bool>{true, false}));
        QTest::mouseClick(write, Qt::LeftButton);
        QCOMPARE(shown(), (QList<bool>{false, true}));
        QTest::mouseClick(read, Qt::LeftButton);
        QCOMPARE(shown(), (QList<bool>{true, false}));
    }

    // The index is zero-based: 0 lights button 1 and 5 lights button 6; -1 and 6 fall outside and
    // leave every button unchecked.
    void updateChecksTheCurrentProgram_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("first") << 0 << QList<int>{1};
        QTest::newRow("last") << 5 << QList<int>{6};
        QTest::newRow("none") << -1 << QList<int>{};
        QTest::newRow("past the last") << 6 << QList<int>{};
    }
    // All six buttons are checked first, so each row shows that the update also clears them.
    void updateChecksTheCurrentProgram()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, checked);
        ProgramPanelFixture f(1);
        for (int n = 1; n <= 6; ++n)
            f.Button(n)->setChecked(true);
        f.panel()->UpdatePresetButtons(index);
        QCOMPARE(f.Checked(), checked);
    }
};

TAVRIK_TEST_MAIN(TestProgramPanel)
#include "test_program_panel.moc"
