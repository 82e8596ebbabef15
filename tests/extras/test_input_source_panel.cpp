// The input-source panel: its source buttons and combo boxes write the input
// source (system item 2) and the mixer's source (item 8) that the change
// detector sends, and call the main window for the busy second and, for a new
// input source, the master-volume refresh; a locked processor refuses a
// source button; a refresh shows the system data, whatever codes it holds,
// and writes nothing.

#include "controls/ComBoxBtn.h"
#include "controls/SetLanguage.h"
#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "extras/InputSourceDlg.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "support/DetectorFrames.h"
#include "support/FakeMainWindow.h"
#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cstring>
#include <functional>

using namespace testsupport;

namespace {
constexpr int Live = 0;
// Items 2, 5 and 8 as the processor has them before each edit: high level in
// use, mixing Bluetooth.
constexpr const char* InputItem = "01 00 3C 30 3C 3C 3C 3C";
constexpr const char* OutputItem = "1B 00 00 00 00 00 01 00";
// Item 8 before each edit; the mixer rows expect only its fifth byte to change, from 02 to 06 for
// off and to 00 for digital.
constexpr const char* PowerItem = "00 01 00 00 02 03 28 05";
constexpr Byte Locked = 0x83;
const QStringList SourceButtons{"QBtn_Hilevel", "QBtn_AUX", "QBtn_SPDIF", "QBtn_BLE"};

// Copies ParamItemSize bytes of the parsed hex over the live system item, replacing what
// InitDefaultData left there.
void SetItem(int sysId, const char* hex)
{
    const QByteArray bytes = Hex(hex);
    std::memcpy(CurSysData.item(sysId), bytes.constData(), ParamItemSize);
}

// Renders the frame expected for a write of one system item as hex text, so a failed QCOMPARE
// prints readable bytes.
QString SystemWrite(int sysId, const char* hex) { return ToHex(WriteFrame(Frame::TypeSystem, sysId, 0, Live, Hex(hex))); }

QStringList HexList(const QList<QByteArray>& frames)
{
    QStringList out;
    for (const QByteArray& f : frames)
        out << ToHex(f);
    return out;
}

// Collects the checked source buttons in SourceButtons order, so the result shows both which one
// is checked and how many are.
QStringList CheckedButtons(QWidget* panel)
{
    QStringList checked;
    for (const QString& name : SourceButtons)
        if (panel->findChild<QPushButton*>(name)->isChecked())
            checked << name;
    return checked;
}

// The places of the panel's controls, and of its labels' text, in the panel.
QList<QPair<QString, QRect>> ShownPlaces(QWidget* panel)
{
    QList<QPair<QString, QRect>> places;
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // Only visible widgets placed directly on the panel count, since only their geometry is in
        // the panel's coordinates.
        if (child->isHidden() || child->parentWidget() != panel)
            continue;
        QRect place = child->geometry();
        // For a label, the rectangle its text is drawn in replaces the widget's own, so a label
        // wider than its text may reach under a neighbour as long as the text does not.
        if (auto* label = qobject_cast<QLabel*>(child)) {
            const QRect text = label->style()->itemTextRect(label->fontMetrics(), label->rect(), int(label->alignment()),
                                                            true, label->text());
            // itemTextRect works in the label's own coordinates; adding the label's position moves
            // the rectangle into the panel's.
            place = text.translated(label->pos());
        }
        places.append({child->objectName(), place});
    }
    return places;
}

// The skin and the language for one test; the skin at 1.0 and Chinese again after it.
struct LookFor {
    // Sets the scale before reloading the skin, and the language in both SetLanguage and
    // CurLanguage, so the panel built next has one consistent look.
    LookFor(float scale, int language)
    {
        ScaleFactor = scale;
        LoadSkin(0);
        SetLanguage::instance()->setLanguage(language);
        CurLanguage = language;
    }
    // Restores scale 1.0 and Chinese, which other tests rely on, such as the Chinese lock message;
    // as a destructor it runs even when a failed check returns early.
    ~LookFor()
    {
        ScaleFactor = 1.0f;
        LoadSkin(0);
        SetLanguage::instance()->setLanguage(LanguageChinese);
        CurLanguage = LanguageChinese;
    }
};

ComBoxBtn* Combo(QWidget* panel, const char* name) { return panel->findChild<ComBoxBtn*>(QString::fromLatin1(name)); }

using PanelEdit = std::function<void(InputSourceDlg*)>;

// Wraps the click as a stored edit for the data table; the captured name is a string literal, so
// it outlives the row.
PanelEdit ClickButton(const char* name)
{
    return [name](InputSourceDlg* panel) {
        QTest::mouseClick(panel->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
}

PanelEdit Choose(const char* combo, int index)
{
    // Changes the index from code; the rows expect this to write the system bytes just as a button
    // click does.
    return [combo, index](InputSourceDlg* panel) { Combo(panel, combo)->setCurrentIndex(index); };
}
}
Q_DECLARE_METATYPE(PanelEdit)

class TestInputSourcePanel : public QObject {
    Q_OBJECT

private:
    QStringList messages_;

private slots:
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
        // Answers every box at once with 1 and records it, so no test blocks on a dialog.
        SetMsgBoxAnswerer([this](const QString& text, int, int, int ms) {
            messages_ << QStringLiteral("%1 %2").arg(text).arg(ms);
            return 1;
        });
    }
    void init()
    {
        // Defaults first, then items 2, 5 and 8 over them, so every row starts from the same
        // bytes.
        InitDefaultData();
        messages_.clear();
        SetItem(SysId::Input, InputItem);
        SetItem(SysId::Output, OutputItem);
        SetItem(SysId::Power, PowerItem);
    }
    void cleanupTestCase() { SetMsgBoxAnswerer({}); }

    void editsWriteTheSystemBytes_data()
    {
        QTest::addColumn<int>("lockMarker");
        QTest::addColumn<PanelEdit>("edit");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("busy");          // the main window's busy second asked for
        QTest::addColumn<int>("gainShown");     // the main window's master-volume refresh asked for
        QTest::addColumn<QStringList>("messages");

        const QStringList none;
        // Bluetooth changes only item 2's first byte, 01 to 02, and asks the main window once each
        // for the busy second and the master-volume refresh.
        QTest::newRow("Bluetooth button")
            << 0 << ClickButton("QBtn_BLE") << QStringList{SystemWrite(SysId::Input, "02 00 3C 30 3C 3C 3C 3C")}
            << QStringList{"QBtn_BLE"} << 1 << 1 << none;
        QTest::newRow("low-level button")
            << 0 << ClickButton("QBtn_AUX") << QStringList{SystemWrite(SysId::Input, "03 00 3C 30 3C 3C 3C 3C")}
            << QStringList{"QBtn_AUX"} << 1 << 1 << none;
        QTest::newRow("digital button")
            << 0 << ClickButton("QBtn_SPDIF") << QStringList{SystemWrite(SysId::Input, "00 00 3C 30 3C 3C 3C 3C")}
            << QStringList{"QBtn_SPDIF"} << 1 << 1 << none;
        // High level is already in use, so no frame goes out, yet busy and refresh are still asked
        // for once each.
        QTest::newRow("the checked button stays checked")
            << 0 << ClickButton("QBtn_Hilevel") << none << QStringList{"QBtn_Hilevel"} << 1 << 1 << none;
        // With the lock marker set, nothing changes or is sent, the main window is not called, and
        // one message closes after 2000 ms.
        QTest::newRow("locked processor refuses a button")
            << int(Locked) << ClickButton("QBtn_BLE") << none << QStringList{"QBtn_Hilevel"} << 0 << 0
            << QStringList{QStringLiteral("软件已锁定！ 2000")};
        // Index 1 writes the same bytes as the low-level button, but the buttons, compared right
        // after the pick, still show high level.
        QTest::newRow("input combo: low level")
            << 0 << Choose("QCom_InputSource", 1) << QStringList{SystemWrite(SysId::Input, "03 00 3C 30 3C 3C 3C 3C")}
            << QStringList{"QBtn_Hilevel"} << 1 << 1 << none;
        QTest::newRow("input combo: Bluetooth")
            << 0 << Choose("QCom_InputSource", 3) << QStringList{SystemWrite(SysId::Input, "02 00 3C 30 3C 3C 3C 3C")}
            << QStringList{"QBtn_Hilevel"} << 1 << 1 << none;
        // Mixer picks write item 8 and ask for the busy second but not for the master-volume
        // refresh.
        QTest::newRow("mixer combo: off")
            << 0 << Choose("QCom_MixerSource", 4) << QStringList{SystemWrite(SysId::Power, "00 01 00 00 06 03 28 05")}
            << QStringList{"QBtn_Hilevel"} << 1 << 0 << none;
        QTest::newRow("mixer combo: digital")
            << 0 << Choose("QCom_MixerSource", 2) << QStringList{SystemWrite(SysId::Power, "00 01 00 00 00 03 28 05")}
            << QStringList{"QBtn_Hilevel"} << 1 << 0 << none;
    }
    void editsWriteTheSystemBytes()
    {
        QFETCH(int, lockMarker);
        QFETCH(PanelEdit, edit);
        QFETCH(QStringList, frames);
        QFETCH(QStringList, checked);
        QFETCH(int, busy);
        QFETCH(int, gainShown);
        QFETCH(QStringList, messages);
        // The marker is stored before the detector settles, so it is not among the drained frames.
        CurSysData.setLockMarker(Byte(lockMarker));
        DetectorFrames detector;
        DetectorFrames::SettleImage();

        InputSourceDlg panel;
        // Fills the controls from items 2 and 8 first, which the row for the already checked
        // button relies on.
        panel.UpdateSourceControls();
        FakeMainWindow mainWindow;
        panel.show();
        edit(&panel);
        QCOMPARE(HexList(detector.Drain()), frames);
        QCOMPARE(CheckedButtons(&panel), checked);
        QCOMPARE(mainWindow.busy, busy);
        QCOMPARE(mainWindow.gainShown, gainShown);
        QCOMPARE(messages_, messages);
    }

    // As in the tool before its main window is built, or in a program without one.
    void withoutMainWindowTheSourceIsStillWritten()
    {
        // No main window is registered here, yet the click must still write the frame.
        QCOMPARE(MainWnd, nullptr);
        DetectorFrames detector;
        DetectorFrames::SettleImage();
        InputSourceDlg panel;
        panel.UpdateSourceControls();
        panel.show();
        ClickButton("QBtn_BLE")(&panel);
        QCOMPARE(HexList(detector.Drain()), QStringList{SystemWrite(SysId::Input, "02 00 3C 30 3C 3C 3C 3C")});
    }

    void refreshShowsAndWritesNothing_data()
    {
        // The combos start from an earlier refresh, away from where this one puts them.
        QTest::addColumn<int>("earlierInput");
        QTest::addColumn<int>("earlierMixer");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("mixer");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("inputIndex");
        QTest::addColumn<int>("mixerIndex");
        QTest::addColumn<bool>("mixingItself");
        // The rows map codes to indices: input 1, 3, 0, 2 to indices 0 to 3, mixer the same plus 6
        // to index 4; here 3 and 2 give low level and index 3.
        QTest::newRow("low level mixing Bluetooth") << 1 << 1 << 3 << 2 << QStringList{"QBtn_AUX"} << 1 << 3 << false;
        // Equal codes mark the mixer combo red.
        QTest::newRow("digital mixing itself") << 3 << 2 << 0 << 0 << QStringList{"QBtn_SPDIF"} << 2 << 2 << true;
        QTest::newRow("mixer off") << 3 << 2 << 2 << 6 << QStringList{"QBtn_BLE"} << 3 << 4 << false;
        // An unmapped input code falls back to high level, index 0, with the buttons following.
        QTest::newRow("input code outside the table") << 3 << 2 << 5 << 3 << QStringList{"QBtn_Hilevel"} << 0 << 1 << false;
        // Mixer 4 is unmapped and shows index 0 like input 1, yet is not red: the mark follows
        // equal codes, not equal indices, as 9 and 9 in the next row shows.
        QTest::newRow("mixer code outside the table shows the input")
            << 3 << 2 << 1 << 4 << QStringList{"QBtn_Hilevel"} << 0 << 0 << false;
        QTest::newRow("both outside the table") << 3 << 2 << 9 << 9 << QStringList{"QBtn_Hilevel"} << 0 << 0 << true;
    }
    void refreshShowsAndWritesNothing()
    {
        QFETCH(int, earlierInput);
        QFETCH(int, earlierMixer);
        QFETCH(int, input);
        QFETCH(int, mixer);
        QFETCH(QStringList, checked);
        QFETCH(int, inputIndex);
        QFETCH(int, mixerIndex);
        QFETCH(bool, mixingItself);
        DetectorFrames detector;
        InputSourceDlg panel;
        // Codes change between the two refreshes and are settled only before the second, so only
        // that refresh could add frames.
        CurSysData.setInputSource(Byte(earlierInput));
        CurSysData.setMixerSource(Byte(earlierMixer));
        panel.UpdateSourceControls();
        CurSysData.setInputSource(Byte(input));
        CurSysData.setMixerSource(Byte(mixer));
        DetectorFrames::SettleImage();

        panel.UpdateSourceControls();
        QCOMPARE(HexList(detector.Drain()), QStringList());
        // Unmapped codes stay as stored; the refresh does not write the shown choice back.
        QCOMPARE(int(CurSysData.inputSource()), input);
        QCOMPARE(int(CurSysData.mixerSource()), mixer);
        QCOMPARE(CheckedButtons(&panel), checked);
        QCOMPARE(Combo(&panel, "QCom_InputSource")->currentIndex(), inputIndex);
        QCOMPARE(Combo(&panel, "QCom_MixerSource")->currentIndex(), mixerIndex);
        QCOMPARE(Combo(&panel, "QCom_MixerSource")->styleSheet().contains(QStringLiteral("color:#f00")), mixingItself);
    }

    // Scaled as the window that holds it scales it: no control covers another
    // or a label's text, and all of them lie inside the panel.
    void controlsLieApart_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("language");
        for (const float scale : {1.0f, 1.15f}) {
            QTest::addRow("%.2f, Chinese", double(scale)) << scale << LanguageChinese;
            QTest::addRow("%.2f, English", double(scale)) << scale << LanguageEnglish;
        }
    }
    void controlsLieApart()
    {
        QFETCH(float, scale);
        QFETCH(int, language);
        const LookFor look(scale, language);
        InputSourceDlg panel;
        panel.ChangeLanguage();
        ScaleDialogToFactor(&panel);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QList<QPair<QString, QRect>> places = ShownPlaces(&panel);
        // Exactly eight shown controls are expected; adding, removing or hiding one changes this
        // count.
        QCOMPARE(places.size(), 8);
        for (int i = 0; i < places.size(); ++i) {
            QVERIFY2(panel.rect().contains(places[i].second), qPrintable(places[i].first));
            for (int k = i + 1; k < places.size(); ++k)
                QVERIFY2(!places[i].second.intersects(places[k].second),
                         qPrintable(places[i].first + QStringLiteral(" covers ") + places[k].first));
        }
    }

    void languageChangeRefillsAndWritesNothing()
    {
        DetectorFrames detector;
        // Codes 2 and 6 are settled before the panel exists and no UpdateSourceControls call
        // follows, so ChangeLanguage alone must fill the combos and check Bluetooth.
        CurSysData.setInputSource(2);
        CurSysData.setMixerSource(6);
        DetectorFrames::SettleImage();
        InputSourceDlg panel;
        panel.ChangeLanguage();
        QCOMPARE(HexList(detector.Drain()), QStringList());
        QCOMPARE(Combo(&panel, "QCom_InputSource")->count(), 4);
        // The mixer combo has one entry more than the input combo, the off choice, shown here in
        // Chinese.
        QCOMPARE(Combo(&panel, "QCom_MixerSource")->count(), 5);
        QCOMPARE(Combo(&panel, "QCom_MixerSource")->currentText(), QStringLiteral("关闭"));
        QCOMPARE(CheckedButtons(&panel), QStringList{"QBtn_BLE"});
    }
};

TAVRIK_TEST_MAIN(TestInputSourcePanel)
#include "test_input_source_panel.moc"
