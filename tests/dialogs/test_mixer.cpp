// The mixer: every edit through its controls writes the cell's level byte of
// CurProgram and nothing else; showing the image writes nothing; the source
// decides which rows can be edited and walked with the keyboard.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "controls/NumSpin.h"
#include "controls/SetLanguage.h"
#include "dialogs/MixControl.h"
#include "dialogs/MixInputDlg.h"
#include "dialogs/MixInputs.h"
#include "dialogs/MixRouteWidget.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "skin/Skin.h"
#include "support/MessageBoxWatch.h"
#include "support/TestMain.h"

namespace {
// Upper bound for waiting on window activation and focus changes.
constexpr int WaitMs = 5000;
// Source codes as stored by CurSysData::setInputSource.
constexpr int SourceHighLevel = 1;
constexpr int SourceBluetooth = 2;
constexpr int SourceLowLevel = 3;
constexpr int SourceDigital = 0;
// The part of a cell its background picture covers.
constexpr QSize CellVisibleSize(86, 35);

// Returns a reference, so tests write levels straight into CurProgram.
Byte& Level(int channel, int input)
{
    return CurProgram.channels[std::size_t(channel)].mixLevel[std::size_t(input)];
}

MixControl* Cell(MixInputDlg& dialog, int channel, int input)
{
    // The direct-child route widgets are taken as channels in findChildren order, and each one's
    // CellList is indexed by input.
    return dialog.findChildren<MixRouteWidget*>(QString(), Qt::FindDirectChildrenOnly)[channel]->CellList()[input];
}

QPushButton* Switch(MixControl* cell)
{
    return cell->findChild<QPushButton*>(QStringLiteral("QBtn_switchOnOff"));
}

bool Press(MixInputDlg& dialog, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // HandleSpinKeys is called directly rather than posting the event, so its return value shows
    // whether the dialog used the key.
    return dialog.HandleSpinKeys(&event);
}

// Selects the box's text and types over it, as after a click.
void TypeOver(NumSpin* spin, const QString& typed)
{
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
}

// The label's text, broken into lines as the label draws it, lies within the label.
bool TextFits(const QLabel* label)
{
    const QRect room = label->contentsRect();
    // The text is measured with the same alignment and wrap flags the label draws with.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return room.contains(label->fontMetrics().boundingRect(room, flags, label->text()));
}

// The image with every byte but the given level compared.
bool OnlyLevelDiffers(const ProgramBlock& before, int channel, int input)
{
    // Copies the earlier image and patches in only the current value of the one level, so any
    // other changed byte makes SameBytes fail.
    ProgramBlock expected = before;
    expected.channels[std::size_t(channel)].mixLevel[std::size_t(input)] = Level(channel, input);
    return SameBytes(expected, CurProgram);
}
}

class TestMixer : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MixInputDlg> OpenMixer()
    {
        auto dialog = std::make_unique<MixInputDlg>();
        dialog->show();
        // Returns null if the dialog never becomes active; every caller checks with QVERIFY.
        if (!QTest::qWaitForWindowActive(dialog.get(), WaitMs))
            return nullptr;
        return dialog;
    }

private slots:
    void init()
    {
        // Mode 3 with a high-level source makes inputs 0 to 3 editable, which the key tests rely
        // on.
        DeviceMode = 3;
        CurSysData.setInputSource(SourceHighLevel);
        CurProgram = ProgramBlock{};
    }

    void cleanup()
    {
        ScaleFactor = 1.0f;
        qApp->setStyleSheet(QString());
        // Restores the scale, the style sheet LoadSkin may have set and the default language,
        // since later tests compare Chinese labels.
        SetLanguage::instance()->setLanguage(LanguageChinese);
    }

    void switchClicks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("level");
        QTest::newRow("off") << 60 << 1 << 0;
        // Switching off writes 0, and switching back on restores the earlier 60.
        QTest::newRow("off and on restores") << 60 << 2 << 60;
        // From zero, switching on gives full level, 100.
        QTest::newRow("from zero comes on full") << 0 << 1 << 100;
        QTest::newRow("from zero, on, off, on") << 0 << 3 << 100;
        // Switching off and on from 150 brings back 100, not 150.
        QTest::newRow("above full comes back full") << 150 << 2 << 100;
    }

    void switchClicks()
    {
        QFETCH(int, start);
        QFETCH(int, clicks);
        QFETCH(int, level);
        Level(2, 1) = Byte(start);
        const ProgramBlock before = CurProgram;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        MixControl* cell = Cell(*dialog, 2, 1);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(Switch(cell), Qt::LeftButton);
        QCOMPARE(int(Level(2, 1)), level);
        QVERIFY(OnlyLevelDiffers(before, 2, 1));
        // After the clicks the switch, the box and the byte agree.
        QCOMPARE(Switch(cell)->isChecked(), level != 0);
        QCOMPARE(cell->Spin()->value(), level);
        // A switch click passes the focus to its cell's box.
        QTRY_VERIFY_WITH_TIMEOUT(cell->Spin()->hasFocus(), WaitMs);
    }

    void typedLevel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("switchOn");
        QTest::newRow("new level") << 30 << "42" << 42 << true;
        QTest::newRow("zero turns the switch off") << 30 << "0" << 0 << false;
        QTest::newRow("level from off turns it on") << 0 << "7" << 7 << true;
        QTest::newRow("same level") << 30 << "30" << 30 << true;
        QTest::newRow("above full, full typed") << 150 << "100" << 100 << true;
        QTest::newRow("above full changed") << 150 << "99" << 99 << true;
        // 250 is limited to the box's maximum, 100.
        QTest::newRow("above the range is limited") << 30 << "250" << 100 << true;
    }

    void typedLevel()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, level);
        QFETCH(bool, switchOn);
        Level(4, 3) = Byte(start);
        const ProgramBlock before = CurProgram;
        // Created before the dialog opens, so any message box during the edit is recorded; none is
        // expected.
        const testsupport::MessageBoxWatch boxes;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        NumSpin* spin = Cell(*dialog, 4, 3)->Spin();
        spin->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(spin->hasFocus(), WaitMs);
        QLineEdit* edit = spin->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // Return commits the typed level and moves the focus off the box.
        QVERIFY(Press(*dialog, Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(!spin->hasFocus(), WaitMs);
        QCOMPARE(int(Level(4, 3)), level);
        QVERIFY(OnlyLevelDiffers(before, 4, 3));
        QCOMPARE(Switch(Cell(*dialog, 4, 3))->isChecked(), switchOn);
        QCOMPARE(boxes.Seen(), QStringList());
    }

    // The focus may sit in another cell's box (its switch gives it there): a
    // click on a box still takes the keys into that box.
    void clickedBoxTakesTheTypedLevel()
    {
        Level(0, 0) = 10;
        Level(3, 2) = 20;
        const ProgramBlock before = CurProgram;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        NumSpin* earlier = Cell(*dialog, 0, 0)->Spin();
        NumSpin* clicked = Cell(*dialog, 3, 2)->Spin();
        earlier->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(earlier->hasFocus(), WaitMs);
        // The click on the line edit must move the focus to the clicked box, even though another
        // box had it.
        QTest::mouseClick(clicked->findChild<QLineEdit*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(clicked->hasFocus(), WaitMs);
        TypeOver(clicked, QStringLiteral("42"));
        QVERIFY(Press(*dialog, Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(!clicked->hasFocus(), WaitMs);
        QCOMPARE(int(Level(3, 2)), 42);
        QVERIFY(OnlyLevelDiffers(before, 3, 2));
    }

    void walkingThroughAboveFullKeepsIt()
    {
        Level(0, 0) = 150;
        const ProgramBlock before = CurProgram;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        NumSpin* spin = Cell(*dialog, 0, 0)->Spin();
        spin->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(spin->hasFocus(), WaitMs);
        QVERIFY(Press(*dialog, Qt::Key_Right));
        QTRY_VERIFY_WITH_TIMEOUT(!spin->hasFocus(), WaitMs);
        // Walking off a box that holds 150 (shown as 100) does not write 100 back; the whole image
        // stays unchanged.
        QVERIFY(SameBytes(before, CurProgram));
    }

    // Keys on the focused box of the list: high-level source in mode 3 gives rows 0..3 per column.
    void keys_data()
    {
        QTest::addColumn<int>("from");   // index in the dialog's list
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("level");   // level byte of the box that had the focus
        // Up and Down step the focused box's level by one and keep the focus there.
        QTest::newRow("up steps") << 5 << int(Qt::Key_Up) << true << 5 << 51;
        QTest::newRow("down steps") << 5 << int(Qt::Key_Down) << true << 5 << 49;
        QTest::newRow("right to the next") << 3 << int(Qt::Key_Right) << true << 4 << 50;
        QTest::newRow("return to the next") << 0 << int(Qt::Key_Return) << true << 1 << 50;
        QTest::newRow("enter to the next") << 0 << int(Qt::Key_Enter) << true << 1 << 50;
        QTest::newRow("left to the previous") << 4 << int(Qt::Key_Left) << true << 3 << 50;
        // There are OutChannelMax × 4 = 24 boxes, so index 23 is the last and Right wraps to 0.
        QTest::newRow("right on the last wraps") << 23 << int(Qt::Key_Right) << true << 0 << 50;
        QTest::newRow("left on the first wraps") << 0 << int(Qt::Key_Left) << true << 23 << 50;
        // An unused key returns false and leaves the focus and level alone.
        QTest::newRow("other key left to the box") << 5 << int(Qt::Key_A) << false << 5 << 50;
    }

    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, used);
        QFETCH(int, to);
        QFETCH(int, level);
        for (ChannelBlock& channel : CurProgram.channels)
            channel.mixLevel.fill(50);
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        const QList<NumSpin*> spins = dialog->Spins();
        QCOMPARE(spins.size(), OutChannelMax * 4);
        // Column order: box i is channel i / 4, input i % 4.
        spins[from]->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(spins[from]->hasFocus(), WaitMs);
        QCOMPARE(Press(*dialog, key), used);
        QTRY_VERIFY_WITH_TIMEOUT(spins[to]->hasFocus(), WaitMs);
        // Only Up and Down change the level; moving the focus leaves 50.
        QCOMPARE(int(Level(from / 4, from % 4)), level);
    }

    void noFocusedBoxLeavesKeys()
    {
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        // Without a focused box even Return is not used.
        QVERIFY(!Press(*dialog, Qt::Key_Return));
    }

    void showingWritesNothing()
    {
        for (int ch = 0; ch < OutChannelMax; ++ch)
            for (int in = 0; in < ChannelBlock::MixInputs; ++in)
                Level(ch, in) = Byte((ch * 37 + in * 11) % 160);
        const ProgramBlock before = CurProgram;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        // Filling the controls a second time still writes nothing.
        dialog->InitMixData();
        QVERIFY(SameBytes(before, CurProgram));
        for (int ch = 0; ch < OutChannelMax; ++ch) {
            // Only the first 8 inputs show in mode 3.
            for (int in = 0; in < 8; ++in) {
                MixControl* cell = Cell(*dialog, ch, in);
                // A level above 100 shows as 100 (122 shows as 100), and the switch is on for any
                // nonzero level.
                QCOMPARE(cell->Spin()->value(), std::min(int(Level(ch, in)), 100));
                QCOMPARE(Switch(cell)->isChecked(), Level(ch, in) != 0);
            }
        }
    }

    void sourceEnablesItsRows_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("high level") << SourceHighLevel << QList<int>{0, 1, 2, 3};
        QTest::newRow("low level") << SourceLowLevel << QList<int>{4, 5};
        QTest::newRow("bluetooth") << SourceBluetooth << QList<int>{6, 7};
        QTest::newRow("digital has no rows here") << SourceDigital << QList<int>{};
    }

    void sourceEnablesItsRows()
    {
        QFETCH(int, source);
        QFETCH(QList<int>, rows);
        CurSysData.setInputSource(Byte(source));
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        QList<NumSpin*> expected;
        for (int ch = 0; ch < OutChannelMax; ++ch) {
            for (int in = 0; in < ChannelBlock::MixInputs; ++in) {
                MixControl* cell = Cell(*dialog, ch, in);
                // In mode 3 only inputs 0 to 7 are visible, while the source decides which of them
                // are enabled.
                QCOMPARE(cell->isVisible(), in < 8);
                QCOMPARE(cell->Spin()->isEnabled(), rows.contains(in));
                QCOMPARE(Switch(cell)->isEnabled(), rows.contains(in));
                if (rows.contains(in))
                    expected.append(cell->Spin());
            }
        }
        // Spins lists only the enabled boxes, in channel-major order, which the keyboard walk
        // follows.
        QCOMPARE(dialog->Spins(), expected);
    }

    void modeSizesAndLabels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("mode 3") << 3 << QSize(844, 370)
                                << QStringList{"高电平输入1", "高电平输入2", "高电平输入3", "高电平输入4",
                                               "低电平输入1", "低电平输入2", "蓝牙输入左", "蓝牙输入右"};
        QTest::newRow("mode 1") << 1 << QSize(1200, 680)
                                << QStringList{"高电平输入1", "高电平输入2", "高电平输入3", "高电平输入4",
                                               "高电平输入5", "高电平输入6", "高电平输入7", "高电平输入8",
                                               "高电平输入9", "高电平输入10", "低电平输入1", "低电平输入2",
                                               "数字输入左", "数字输入右", "蓝牙输入左", "蓝牙输入右"};
    }

    void modeSizesAndLabels()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(QStringList, labels);
        DeviceMode = mode;
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), size);
        // All 16 row labels are checked; those past the mode's list must be hidden.
        for (int i = 0; i < 16; ++i) {
            QLabel* label = dialog->findChild<QLabel*>(QStringLiteral("Qlabel_%1").arg(i + 1));
            QCOMPARE(label->isVisible(), i < labels.size());
            if (i < labels.size())
                QCOMPARE(label->text(), labels[i]);
        }
        // Cell (5,15) exists in both modes but shows, with its row label as tooltip, only in mode
        // 1.
        QCOMPARE(Cell(*dialog, 5, 15)->isVisible(), mode == 1);
        QCOMPARE(Cell(*dialog, 5, 15)->toolTip(), mode == 1 ? labels[15] : QString());
    }

    // At the larger scale the skin's fonts grow while the dialog keeps its size.
    void rowLabelsFitTheirColumn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("language");
        QTest::addColumn<float>("scale");
        for (const float scale : {1.0f, 1.15f}) {
            const QByteArray at = " at " + QByteArray::number(double(scale));
            QTest::newRow("English, mode 3" + at) << 3 << int(LanguageEnglish) << scale;
            QTest::newRow("English, mode 1" + at) << 1 << int(LanguageEnglish) << scale;
            QTest::newRow("Chinese, mode 1" + at) << 1 << int(LanguageChinese) << scale;
        }
    }

    void rowLabelsFitTheirColumn()
    {
        QFETCH(int, mode);
        QFETCH(int, language);
        QFETCH(float, scale);
        DeviceMode = mode;
        ScaleFactor = scale;
        // The skin is loaded after the scale is set so its fonts follow the scale.
        LoadSkin(0);
        QVERIFY(SetLanguage::instance()->setLanguage(language));
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        // Only the rows the mode uses are checked.
        for (int i = 0; i < MixRowsInMode(mode); ++i) {
            const QLabel* label = dialog->findChild<QLabel*>(QStringLiteral("Qlabel_%1").arg(i + 1));
            QVERIFY2(TextFits(label), qPrintable(label->text()));
            // Beside its row of cells.
            const QRect cell(Cell(*dialog, 0, i)->mapTo(dialog.get(), QPoint()), CellVisibleSize);
            const int middle = label->mapTo(dialog.get(), label->rect().center()).y();
            // The label's vertical middle must lie strictly inside the visible part of its row's
            // cell.
            QVERIFY(middle > cell.top() && middle < cell.bottom());
        }
    }

    // The skin gives the level boxes their own small text, dimmer where the input is missing.
    void levelBoxesTakeTheirSkinRule()
    {
        LoadSkin(0);
        auto dialog = OpenMixer();
        QVERIFY(dialog);
        for (const int input : {0, 6}) {
            // Under the high-level source input 0 is enabled and input 6 is not.
            const bool enabled = input == 0;
            NumSpin* spin = Cell(*dialog, 0, input)->Spin();
            QCOMPARE(spin->isEnabled(), enabled);
            const QLineEdit* edit = spin->findChild<QLineEdit*>();
            QCOMPARE(edit->font().pixelSize(), 11);
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(enabled ? "#c0c0c0" : "#5c5b5b"));
        }
    }

    // Opened from a window, the mixer is still a window of its own.
    void staysAWindowWithAParent()
    {
        QWidget owner;
        MixInputDlg dialog(&owner);
        // Even with a parent widget, the mixer opens as its own window.
        QVERIFY(dialog.isWindow());
    }
};

TAVRIK_TEST_MAIN(TestMixer)
#include "test_mixer.moc"
