// The three settings dialogs: each loads its bytes of the system data without
// writing, and each edit writes its byte, which the change detector sends as
// the whole system item.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstring>
#include <functional>
#include <memory>

#include "controls/NumSpin.h"
#include "controls/myPushButton.h"
#include "dialogs/AdvDlg.h"
#include "dialogs/DefaultSourceDlg.h"
#include "dialogs/NoiseDialog.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "skin/Skin.h"
#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/MessageBoxWatch.h"
#include "support/TestMain.h"
#include "support/WheelInput.h"

using namespace testsupport;

// Registers the edit callable as a metatype, because advancedEditWritesItsByte_data carries each
// row's edit as a QTest data column and QTest::addColumn needs a type QMetaType knows.
Q_DECLARE_METATYPE(std::function<void(AdvDlg&)>)

namespace {
// Picks which dialog Open builds; Advanced is also what Open falls back to.
enum class Dialog { DefaultSource, Noise, Advanced };
// What of a widget shows the colour: the dialog's own background, a child's
// text, an entry box's fill or border.
enum class Shows { Background, Text, Fill, Border };
}
// Dialog and Shows must be metatypes too, since skinColours_data stores them as columns.
Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Shows)

namespace {
// Passed as the fourth WriteFrame argument of every expected frame built here.
constexpr int Live = 0;
// Items 5, 7 and 8 as the processor has them before each edit.
constexpr const char* OutputItem = "1B 00 00 00 00 00 01 00";
constexpr const char* ChTypesExtItem = "00 00 00 00 00 00 00 00";
// Byte 1 (01) is the default source code and byte 6 (0x28, that is 40) the mixer reduction; in
// item 5 byte 3 is the noise gate, in item 7 byte 7 the amplifier mode, as the expected writes
// below show.
constexpr const char* PowerItem = "00 01 00 00 02 03 28 05";

// Overwrites item sysId of CurSysData directly with ParamItemSize decoded bytes, without going
// through the data's setters.
void SetItem(int sysId, const char* hex)
{
    const QByteArray bytes = Hex(hex);
    std::memcpy(CurSysData.item(sysId), bytes.constData(), ParamItemSize);
}

// Gives items 5, 7 and 8 known bytes, then settles the image so that, as the loading tests show,
// nothing drains until a byte differs from these.
void SetSettledBaseline()
{
    SetItem(SysId::Output, OutputItem);
    SetItem(SysId::ChTypesExt, ChTypesExtItem);
    SetItem(SysId::Power, PowerItem);
    DetectorFrames::SettleImage();
}

// The one frame expected per edit: a system write of the whole eight-byte item, not of the single
// byte that changed.
QList<QByteArray> SystemWrite(int sysId, const char* hex)
{
    return {WriteFrame(Frame::TypeSystem, sysId, 0, Live, Hex(hex))};
}

// Frames are compared as hex strings so a failing QCOMPARE prints readable bytes.
QStringList HexList(const QList<QByteArray>& frames)
{
    QStringList out;
    for (const QByteArray& f : frames)
        out << ToHex(f);
    return out;
}

// Finds a descendant of type T by object name; findChild searches recursively, so widgets inside
// layouts or frames are found too.
template <typename T>
T* Child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Delivered with sendEvent, so the window's mouse handlers have run before this returns and the
// position can be read at once.
void SendMouse(QWidget* window, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Where the window system has the pointer: the window's own area lies inside its frame.
    const QPoint global = window->mapToGlobal(local);
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A press at pressY, then a move by (30, 20) with the button held.
QPoint DragFrom(QWidget* window, int pressY)
{
    // Shown and moved to a fixed spot so the movement can be measured from a known start.
    window->show();
    window->move(100, 100);
    const QPoint start = window->pos();
    const QPoint press(40, pressY);
    SendMouse(window, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // The move reports no changed button but LeftButton held, which is how a drag looks to the
    // handler.
    SendMouse(window, QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // (30, 20) when the dialog followed the drag, (0, 0) when it ignored the press.
    return window->pos() - start;
}

std::unique_ptr<QDialog> Open(Dialog kind)
{
    switch (kind) {
    case Dialog::DefaultSource: return std::make_unique<DefaultSourceDlg>();
    case Dialog::Noise: return std::make_unique<NoiseDialog>();
    // Breaking out here lets every enumerator return through the one statement below without a
    // default label.
    case Dialog::Advanced: break;
    }
    return std::make_unique<AdvDlg>();
}

// A point of the dialog that no child covers.
QPoint BarePoint(const QDialog& dialog)
{
    // Three pixels in from the left and bottom edges; for a dialog 319 pixels high that is (3,
    // 316).
    return QPoint(3, dialog.height() - 3);
}

QColor PixelOf(QWidget* widget, QPoint at)
{
    // grab renders the widget as painted, style sheet included, so the colour is what appears on
    // screen, not only the palette.
    return widget->grab().toImage().pixelColor(at);
}
}

// Each private slot is one test; init and cleanup run around every one of them, data rows
// included.
class TestSettingsDialogs : public QObject {
    Q_OBJECT

private:
    // DeviceMode is a global that several tests change; it is saved in init and restored in
    // cleanup.
    int savedDeviceMode_ = 0;

private slots:
    void init()
    {
        savedDeviceMode_ = DeviceMode;
        // Each test starts from default data and an empty send queue, so an earlier test's frames
        // cannot appear in this one's drain.
        InitDefaultData();
        ClearSendQueue();
    }
    void cleanup()
    {
        DeviceMode = savedDeviceMode_;
        // ScaleFactor is reset after advancedScalesItsForm sets 1.5, and any application-wide
        // style sheet is cleared so colours do not carry into the next test.
        ScaleFactor = 1.0f;
        qApp->setStyleSheet(QString());
    }

    void skinColours_data()
    {
        QTest::addColumn<Dialog>("dialog");
        // For Background rows the name is empty and the dialog itself is sampled.
        QTest::addColumn<QString>("widget");   // empty: the dialog
        QTest::addColumn<Shows>("shows");
        QTest::addColumn<QColor>("colour");
        const QColor white(0xff, 0xff, 0xff);
        QTest::newRow("default source background") << Dialog::DefaultSource << "" << Shows::Background << QColor(0, 0, 0);
        QTest::newRow("default source text") << Dialog::DefaultSource << "QLabel_BootSourceText" << Shows::Text << white;
        QTest::newRow("default source combo") << Dialog::DefaultSource << "QCombo_DefSource" << Shows::Text
                                              << QColor(0xd9, 0xd9, 0xd9);
        QTest::newRow("noise background") << Dialog::Noise << "" << Shows::Background << QColor(0x10, 0x10, 0x10);
        QTest::newRow("noise label") << Dialog::Noise << "label_Noise" << Shows::Text << white;
        QTest::newRow("noise tip") << Dialog::Noise << "labelNoiseTie" << Shows::Text << QColor(0xff, 0, 0);
        QTest::newRow("advanced background") << Dialog::Advanced << "" << Shows::Background << QColor(0x10, 0x10, 0x10);
        QTest::newRow("advanced title") << Dialog::Advanced << "QWidget_Title_Label" << Shows::Text
                                        << QColor(0xa9, 0xa9, 0xa9);
        // Four labels and then four boxes of the advanced dialog all expect white text.
        for (const char* label : {"label_Noise", "label_Noise_2", "label_Noise_3", "label_Noise_4"})
            QTest::addRow("advanced %s", label) << Dialog::Advanced << label << Shows::Text << white;
        for (const char* box : {"QSpin_MainSourceDec", "QSpin_MixerStart", "QSpin_MixDelayOpen", "QSpin_noise"})
            QTest::addRow("advanced %s text", box) << Dialog::Advanced << box << Shows::Text << white;
        // Fill is read at (2, 2), just inside the box, and Border at its corner (0, 0).
        QTest::newRow("advanced box fill") << Dialog::Advanced << "QSpin_MainSourceDec" << Shows::Fill
                                           << QColor(0x2e, 0x2e, 0x2e);
        QTest::newRow("advanced box border") << Dialog::Advanced << "QSpin_MainSourceDec" << Shows::Border
                                             << QColor(0x55, 0x55, 0x55);
    }
    void skinColours()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, widget);
        QFETCH(Shows, shows);
        QFETCH(QColor, colour);
        LoadSkin(0);
        const std::unique_ptr<QDialog> window = Open(dialog);
        window->show();
        // Pixels are read only once the window is exposed, so it has its final size and styling.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // child stays null for Background rows, the only case that reads the window instead.
        QWidget* child = widget.isEmpty() ? nullptr : Child<QWidget>(window.get(), qPrintable(widget));
        switch (shows) {
        case Shows::Background: QCOMPARE(PixelOf(window.get(), BarePoint(*window)), colour); break;
        // Text compares the foreground palette colour rather than pixels, so it does not depend on
        // where the glyphs fall.
        case Shows::Text: QCOMPARE(child->palette().color(child->foregroundRole()), colour); break;
        case Shows::Fill: QCOMPARE(PixelOf(child, QPoint(2, 2)), colour); break;
        case Shows::Border: QCOMPARE(PixelOf(child, QPoint(0, 0)), colour); break;
        }
    }

    void defaultSourceLoadsWithoutWriting_data()
    {
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("index");
        // In mode 1 there are three entries: stored 0 shows index 2, 3 shows 1, 1 shows 0. In mode
        // 3 there are two: 0 selects nothing (-1) and an unknown 9 shows index 0.
        QTest::newRow("mode 1, digital") << 1 << 0 << 3 << 2;
        QTest::newRow("mode 1, low level") << 1 << 3 << 3 << 1;
        QTest::newRow("mode 1, high level") << 1 << 1 << 3 << 0;
        QTest::newRow("mode 3, digital: no selection") << 3 << 0 << 2 << -1;
        QTest::newRow("mode 3, low level") << 3 << 3 << 2 << 1;
        QTest::newRow("mode 3, unknown code shows high level") << 3 << 9 << 2 << 0;
    }
    void defaultSourceLoadsWithoutWriting()
    {
        QFETCH(int, deviceMode);
        QFETCH(int, stored);
        QFETCH(int, items);
        QFETCH(int, index);
        // Set before the dialog is built, since the entry count checked below differs by mode.
        DeviceMode = deviceMode;
        DetectorFrames detector;
        SetSettledBaseline();
        CurSysData.setDefaultSource(Byte(stored));
        // setDefaultSource changes item 8, so the image is settled again; otherwise the stored
        // code itself would drain as a write.
        DetectorFrames::SettleImage();

        DefaultSourceDlg dialog;
        QComboBox* combo = Child<QComboBox>(&dialog, "QCombo_DefSource");
        QCOMPARE(combo->count(), items);
        QCOMPARE(combo->currentIndex(), index);
        // Loading leaves the stored code as it was, even the unknown 9, and sends nothing.
        QCOMPARE(int(CurSysData.defaultSource()), stored);
        QCOMPARE(HexList(detector.Drain()), QStringList());
        QVERIFY(Child<QLabel>(&dialog, "QWidget_Title_Label")->isHidden());
        QVERIFY(Child<QPushButton>(&dialog, "QB_CloseDlg")->isHidden());
    }

    void defaultSourceChoiceWritesItsCode_data()
    {
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QStringList>("frames");
        // Index 1 writes 03 into byte 1 of item 8, so 00 01 … becomes 00 03 …; index 2 writes 00.
        QTest::newRow("low level") << 1 << 1 << QList<int>{1}
                                   << HexList(SystemWrite(SysId::Power, "00 03 00 00 02 03 28 05"));
        QTest::newRow("digital in mode 1") << 1 << 1 << QList<int>{2}
                                           << HexList(SystemWrite(SysId::Power, "00 00 00 00 02 03 28 05"));
        QTest::newRow("from no selection to high level") << 3 << 0 << QList<int>{0}
                                                        << HexList(SystemWrite(SysId::Power, "00 01 00 00 02 03 28 05"));
        QTest::newRow("from no selection to low level") << 3 << 0 << QList<int>{1}
                                                       << HexList(SystemWrite(SysId::Power, "00 03 00 00 02 03 28 05"));
        // With 1 stored, index 1 writes 3 and index 0 writes 1 back; the item ends as settled, so
        // nothing drains, since only the end state is compared.
        QTest::newRow("away and back to the stored code sends nothing") << 3 << 1 << QList<int>{1, 0} << QStringList();
    }
    void defaultSourceChoiceWritesItsCode()
    {
        QFETCH(int, deviceMode);
        QFETCH(int, stored);
        QFETCH(QList<int>, choices);
        QFETCH(QStringList, frames);
        DeviceMode = deviceMode;
        DetectorFrames detector;
        SetSettledBaseline();
        CurSysData.setDefaultSource(Byte(stored));
        DetectorFrames::SettleImage();

        DefaultSourceDlg dialog;
        for (int choice : choices)
            Child<QComboBox>(&dialog, "QCombo_DefSource")->setCurrentIndex(choice);
        QCOMPARE(HexList(detector.Drain()), frames);
    }

    void noiseSwitchWritesOneOrZero_data()
    {
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("frames");
        // Byte 3 of item 5: on writes 01 in mode 3 but 0x2D (45) in mode 1, and off writes 00 even
        // from 45.
        QTest::newRow("on") << 3 << 0 << 1 << true << HexList(SystemWrite(SysId::Output, "1B 00 00 01 00 00 01 00"));
        QTest::newRow("on in mode 1 writes the level") << 1 << 0 << 1 << true
                                                       << HexList(SystemWrite(SysId::Output, "1B 00 00 2D 00 00 01 00"));
        QTest::newRow("off from any level") << 1 << 45 << 1 << false
                                            << HexList(SystemWrite(SysId::Output, "1B 00 00 00 00 00 01 00"));
        QTest::newRow("on and off again sends nothing") << 3 << 0 << 2 << false << QStringList();
    }
    void noiseSwitchWritesOneOrZero()
    {
        QFETCH(int, deviceMode);
        QFETCH(int, stored);
        QFETCH(int, clicks);
        QFETCH(bool, checked);
        QFETCH(QStringList, frames);
        DeviceMode = deviceMode;
        DetectorFrames detector;
        SetSettledBaseline();
        CurSysData.setNoiseGate(Byte(stored));
        DetectorFrames::SettleImage();

        NoiseDialog dialog;
        myPushButton* button = Child<myPushButton>(&dialog, "QBtn_Noise");
        // Any non-zero stored level shows the switch on.
        QCOMPARE(button->isBtnChecked(), stored != 0);
        // The tip label is hidden in mode 1 only.
        QCOMPARE(Child<QLabel>(&dialog, "labelNoiseTie")->isHidden(), deviceMode == 1);
        for (int i = 0; i < clicks; ++i)
            button->click();
        QCOMPARE(button->isBtnChecked(), checked);
        QCOMPARE(HexList(detector.Drain()), frames);
    }

    void advancedLoadsWithoutWriting()
    {
        DetectorFrames detector;
        SetSettledBaseline();
        // Both flags are set and settled first, so both switches must load checked without a
        // write.
        CurSysData.setNoiseGate(1);
        CurSysData.setAmpMode(1);
        DetectorFrames::SettleImage();

        AdvDlg dialog;
        QCOMPARE(Child<NumSpin>(&dialog, "QSpin_MainSourceDec")->value(), int(CurSysData.mixerReduction()));
        QVERIFY(Child<QPushButton>(&dialog, "QBtn_InputNoise")->isChecked());
        QVERIFY(Child<QPushButton>(&dialog, "QBtn_AMP_Switch")->isChecked());
        // The other three boxes and two labels stay hidden; each name is passed as the failure
        // message.
        for (const char* hidden : {"QSpin_MixerStart", "QSpin_MixDelayOpen", "QSpin_noise"})
            QVERIFY2(Child<NumSpin>(&dialog, hidden)->isHidden(), hidden);
        for (const char* hidden : {"label_Noise_2", "label_Noise_4"})
            QVERIFY2(Child<QLabel>(&dialog, hidden)->isHidden(), hidden);
        QCOMPARE(HexList(detector.Drain()), QStringList());
    }

    void advancedEditWritesItsByte_data()
    {
        QTest::addColumn<std::function<void(AdvDlg&)>>("edit");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("main-source attenuation: item 8 byte 6")
            << std::function<void(AdvDlg&)>([](AdvDlg& d) {
                   NumSpin* box = Child<NumSpin>(&d, "QSpin_MainSourceDec");
                   // The expected frame replaces byte 6, 0x28 (40), with 0x4B (75).
                   box->setValue(75);
                   box->submitValue();
               })
            << HexList(SystemWrite(SysId::Power, "00 01 00 00 02 03 4B 05"));
        QTest::newRow("noise gate on: item 5 byte 3")
            << std::function<void(AdvDlg&)>([](AdvDlg& d) { Child<QPushButton>(&d, "QBtn_InputNoise")->click(); })
            << HexList(SystemWrite(SysId::Output, "1B 00 00 01 00 00 01 00"));
        QTest::newRow("amplifier and processor: item 7 byte 7")
            << std::function<void(AdvDlg&)>([](AdvDlg& d) { Child<QPushButton>(&d, "QBtn_AMP_Switch")->click(); })
            << HexList(SystemWrite(SysId::ChTypesExt, "00 00 00 00 00 00 00 01"));
        // Two clicks put byte 7 back to 00, so the item matches the settled one and nothing is
        // sent.
        QTest::newRow("amplifier mode on and off again sends nothing")
            << std::function<void(AdvDlg&)>([](AdvDlg& d) {
                   Child<QPushButton>(&d, "QBtn_AMP_Switch")->click();
                   Child<QPushButton>(&d, "QBtn_AMP_Switch")->click();
               })
            << QStringList();
    }
    void advancedEditWritesItsByte()
    {
        QFETCH(std::function<void(AdvDlg&)>, edit);
        QFETCH(QStringList, frames);
        DetectorFrames detector;
        SetSettledBaseline();

        AdvDlg dialog;
        edit(dialog);
        QCOMPARE(HexList(detector.Drain()), frames);
    }

    // The dialog's own key handling: Up and Down step its focused box; with
    // no box focused, Return, Enter and Escape are used while KeySwallowFlag is set.
    void advancedKeys_data()
    {
        QTest::addColumn<bool>("boxFocused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("swallow");
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("attenuation");
        // The box starts at 40 from the baseline byte 0x28: Up gives 41, Down 39, and unused keys
        // leave 40.
        QTest::newRow("Up steps the box") << true << int(Qt::Key_Up) << 1 << true << 41;
        QTest::newRow("Down steps the box") << true << int(Qt::Key_Down) << 1 << true << 39;
        QTest::newRow("a letter is the box's own") << true << int(Qt::Key_A) << 1 << false << 40;
        QTest::newRow("Return, nothing focused") << false << int(Qt::Key_Return) << 1 << true << 40;
        QTest::newRow("Enter, nothing focused") << false << int(Qt::Key_Enter) << 1 << true << 40;
        QTest::newRow("Escape, nothing focused") << false << int(Qt::Key_Escape) << 1 << true << 40;
        QTest::newRow("Escape, nothing swallowed") << false << int(Qt::Key_Escape) << 0 << false << 40;
        QTest::newRow("Up, nothing focused") << false << int(Qt::Key_Up) << 1 << false << 40;
    }
    void advancedKeys()
    {
        QFETCH(bool, boxFocused);
        QFETCH(int, key);
        QFETCH(int, swallow);
        QFETCH(bool, used);
        QFETCH(int, attenuation);
        SetSettledBaseline();
        AdvDlg dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // The dialog must be active before focus can move into its box.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (boxFocused) {
            NumSpin* box = Child<NumSpin>(&dialog, "QSpin_MainSourceDec");
            box->setFocus(Qt::OtherFocusReason);
            // Focus may arrive later through the event loop, so it is polled for up to ten
            // seconds.
            QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 10000);
        }
        // The flag is set only for the call and put back to 1 before any comparison, because a
        // failing QCOMPARE returns early and would leave it changed.
        KeySwallowFlag = Byte(swallow);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Called directly with a synthetic press, so the return value can be checked without the
        // event passing through the window.
        const bool result = dialog.HandleSpinKeys(&press);
        KeySwallowFlag = 1;
        QCOMPARE(result, used);
        QCOMPARE(int(CurSysData.mixerReduction()), attenuation);
    }

    // The attenuation box shows 100 - v: Up and Down, which no window steps
    // here, step the toolkit's way from the typed percentage and send the
    // stored value that matches what the box shows.
    void advancedAttenuationStepsFromTheTypedText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("frames");
        // Typing 30 means v = 70 (0x46); Up shows 29%, so v = 71 (0x47); Down shows 31%, so v = 69
        // (0x45).
        QTest::newRow("Up after 30") << int(Qt::Key_Up) << QStringLiteral("29%")
                                     << HexList(SystemWrite(SysId::Power, "00 01 00 00 02 03 47 05"));
        QTest::newRow("Down after 30") << int(Qt::Key_Down) << QStringLiteral("31%")
                                       << HexList(SystemWrite(SysId::Power, "00 01 00 00 02 03 45 05"));
    }
    void advancedAttenuationStepsFromTheTypedText()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QStringList, frames);
        DetectorFrames detector;
        SetSettledBaseline();
        AdvDlg dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* box = Child<NumSpin>(&dialog, "QSpin_MainSourceDec");
        // 60% is 100 minus the baseline 40.
        QCOMPARE(box->text(), QStringLiteral("60%"));
        box->setFocus(Qt::MouseFocusReason);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // Focus by mouse reason selects the number without its percent sign, so the typed digits
        // replace it.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("60"));

        QTest::keyClicks(box, QStringLiteral("30"));
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->text(), shown);
        // Leaving the box must keep what Up or Down showed, and only one write for the whole edit
        // is drained.
        box->clearFocus();

        QCOMPARE(box->text(), shown);
        QCOMPARE(HexList(detector.Drain()), frames);
    }

    // The toolkit's steps of the attenuation box (v = 100 - the shown
    // percentage) are each written at once, while the box keeps the focus.
    void advancedStepsAreWrittenAtOnce()
    {
        SetSettledBaseline();
        AdvDlg dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* box = Child<NumSpin>(&dialog, "QSpin_MainSourceDec");
        // A real click at the box centre, mapped into dialog coordinates, gives it focus the way a
        // user would.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          box->mapTo(&dialog, box->rect().center()));
        QTRY_VERIFY(box->hasFocus());
        // Each step raises v and lowers the shown percentage: Up +1 to 41, a wheel notch +1 to 42,
        // PageUp +10 to 52, PageDown back to 42, shown as 58%.
        QCOMPARE(int(CurSysData.mixerReduction()), 40);

        QTest::keyClick(dialog.windowHandle(), Qt::Key_Up);
        QCOMPARE(int(CurSysData.mixerReduction()), 41);
        WheelNotch(box);
        QCOMPARE(int(CurSysData.mixerReduction()), 42);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_PageUp);
        QCOMPARE(int(CurSysData.mixerReduction()), 52);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_PageDown);
        QCOMPARE(int(CurSysData.mixerReduction()), 42);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("58%"));
    }

    // An attenuation typed beyond 100 % is sent limited at once, with no box.
    void advancedTypedAttenuationIsLimitedQuietly()
    {
        DetectorFrames detector;
        SetSettledBaseline();
        // Records every message box shown while it lives, so an unexpected warning is caught.
        const MessageBoxWatch boxes;
        AdvDlg dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        NumSpin* box = Child<NumSpin>(&dialog, "QSpin_MainSourceDec");
        box->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(box->findChild<QLineEdit*>()->selectedText(), QStringLiteral("60"));

        // 150 replaces the selected 60; on leaving, the box shows 100%, so v = 0 and byte 6
        // becomes 00.
        QTest::keyClicks(box, QStringLiteral("150"));
        box->clearFocus();

        QCOMPARE(boxes.Seen(), QStringList());
        QCOMPARE(box->text(), QStringLiteral("100%"));
        QCOMPARE(HexList(detector.Drain()), HexList(SystemWrite(SysId::Power, "00 01 00 00 02 03 00 05")));
    }

    void advancedScalesItsForm()
    {
        // Set before construction; cleanup restores 1.0 for later tests.
        ScaleFactor = 1.5f;
        AdvDlg dialog;
        QCOMPARE(dialog.size(), QSize(405, 319));
        QCOMPARE(Child<NumSpin>(&dialog, "QSpin_MainSourceDec")->geometry(), QRect(285, 180, 75, 30));
    }

    void onlyTheTitleRowsDrag_data()
    {
        // 0 is the default source dialog, 1 the advanced one.
        QTest::addColumn<int>("dialogKind");
        QTest::addColumn<int>("pressY");
        QTest::addColumn<QPoint>("moved");
        for (int kind : {0, 1}) {
            const char* name = kind == 0 ? "default source" : "advanced";
            // Rows 0 and 24 move the dialog and row 25 does not, so the drag band is 25 pixels
            // high.
            QTest::addRow("%s, top row", name) << kind << 0 << QPoint(30, 20);
            QTest::addRow("%s, last title row", name) << kind << 24 << QPoint(30, 20);
            QTest::addRow("%s, below the title", name) << kind << 25 << QPoint(0, 0);
        }
    }
    void onlyTheTitleRowsDrag()
    {
        QFETCH(int, dialogKind);
        QFETCH(int, pressY);
        QFETCH(QPoint, moved);
        // Each dialog type is built in its own branch, as the two are different classes.
        if (dialogKind == 0) {
            DefaultSourceDlg dialog;
            QCOMPARE(DragFrom(&dialog, pressY), moved);
        } else {
            AdvDlg dialog;
            QCOMPARE(DragFrom(&dialog, pressY), moved);
        }
    }
};

// The .moc include must follow, because this Q_OBJECT class is declared in this source file.
TAVRIK_TEST_MAIN(TestSettingsDialogs)
#include "test_settings_dialogs.moc"
