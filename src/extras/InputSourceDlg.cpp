/*
 * Keeps the input source and the mixer's source in the system data in step with four source
 * buttons and two combo boxes. SourceRows ties each position to a button name, an item text and
 * the codes written to the data, and the helpers map indexes to codes and codes to indexes. Every
 * read or write of CurSysData takes its own ImageLock. UpdateSourceControls shows the data with
 * the combo signals blocked, and the button and combo slots write it. ChangeLanguage refills the
 * combos and raises languageGuard_ for 500 ms so that the index changes the refill reports are
 * ignored.
 */
#include "extras/InputSourceDlg.h"

#include "ui_InputSourceDlg.h"

#include "controls/MainWindowOps.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"

#include <QSignalBlocker>

#include <array>

namespace {
constexpr int LanguageGuardMs = 500;
constexpr int LockedNoticeMs = 2000;
// The DeviceMode value in which SetButtonMode shows the digital source button.
constexpr int DigitalInputDeviceMode = 1;

// One row per position: the source button, the combo items' text and the codes the processor uses.
struct SourceRow {
    const char* button;
    const char* text;
    Byte inputCode;
    Byte mixerCode;
};
// Row order is the button order, the combo item order and the index every slot maps through. In
// each row the input code and the mixer code are equal.
constexpr std::array<SourceRow, 4> SourceRows{{
    {"QBtn_Hilevel", QT_TRANSLATE_NOOP("InputSourceDlg", "高电平"), 1, 1},
    {"QBtn_AUX", QT_TRANSLATE_NOOP("InputSourceDlg", "低电平"), 3, 3},
    {"QBtn_SPDIF", QT_TRANSLATE_NOOP("InputSourceDlg", "数字"), 0, 0},
    {"QBtn_BLE", QT_TRANSLATE_NOOP("InputSourceDlg", "蓝牙"), 2, 2},
}};
// The mixer combo's last item, after the four sources.
const char* const MixerOffText = QT_TRANSLATE_NOOP("InputSourceDlg", "关闭");
constexpr Byte MixerOffCode = 6;
// Index 4, one past the last source row, where ChangeLanguage appends the off item to the mixer
// combo.
constexpr int MixerOffIndex = int(SourceRows.size());
// A combo index outside the rows, -1 included.
constexpr Byte CodeOfOtherIndex = 0;

// Red text when the mixer takes the same source as the input, grey text otherwise, as chosen by
// UpdateMixerStyle.
const QString MixerStyleSame = QStringLiteral(
    "QComboBox#QCom_MixerSource{background:transparent;color:#f00;padding-right:-10px;}");
const QString MixerStyleOther = QStringLiteral(
    "QComboBox#QCom_MixerSource{background:transparent;color:#d9d9d9;padding-right:-10px;}");

// Status replies would undo the change before the processor has it.
void StartBusySecond()
{
    if (MainWnd)
        MainWnd->SetBusyFlag();
}

void ShowNewSourceVolume()
{
    if (MainWnd)
        MainWnd->UpdateMainGainPanel();
}

bool IsSourceRow(int index) { return index >= 0 && index < int(SourceRows.size()); }

// A cleared combo reports index -1, which gives code 0, the same code as the digital row.
// languageGuard_ keeps that code from being written during a refill.
Byte InputCodeOfIndex(int index) { return IsSourceRow(index) ? SourceRows[std::size_t(index)].inputCode : CodeOfOtherIndex; }

// Index 4 gives the off code 6, indexes 0..3 give a row's mixer code, and any other index gives 0.
Byte MixerCodeOfIndex(int index)
{
    if (index == MixerOffIndex)
        return MixerOffCode;
    return IsSourceRow(index) ? SourceRows[std::size_t(index)].mixerCode : CodeOfOtherIndex;
}

// A code without a row gives the first position.
int PositionOfInput(Byte code)
{
    for (std::size_t i = 0; i < SourceRows.size(); ++i)
        if (SourceRows[i].inputCode == code)
            return int(i);
    return 0;
}

// A code without a row gives -1.
int MixerIndexOf(Byte code)
{
    if (code == MixerOffCode)
        return MixerOffIndex;
    for (std::size_t i = 0; i < SourceRows.size(); ++i)
        if (SourceRows[i].mixerCode == code)
            return int(i);
    return -1;
}
}

InputSourceDlg::InputSourceDlg(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::InputSourceDlg>())
{
    // setupUi creates the widgets that the button lookups and the pixmaps below need. It also
    // connects the on_QCom_ slots by their names.
    ui_->setupUi(this);
    languageGuardTimer_.setSingleShot(true);
    languageGuardTimer_.setInterval(LanguageGuardMs);
    // When the timer fires the guard drops, and combo changes write to the data again.
    connect(&languageGuardTimer_, &QTimer::timeout, this, [this] { languageGuard_ = false; });

    // sourceButtons_ is filled in SourceRows order, so a button's list index is its row index in
    // every later loop.
    for (const SourceRow& row : SourceRows) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(row.button));
        sourceButtons_.append(button);
        connect(button, &QPushButton::clicked, this, &InputSourceDlg::SLOT_Source_Changed);
    }
    ui_->QCom_InputSource->setPixmaps(ThemeOutputPath + QStringLiteral("CH_Map_Normal"),
                                      ThemeOutputPath + QStringLiteral("CH_Map_Focus"));
    ui_->QCom_MixerSource->setPixmaps(ThemeOutputPath + QStringLiteral("CH_Map_Normal"),
                                      ThemeOutputPath + QStringLiteral("CH_Map_Focus"));
}

InputSourceDlg::~InputSourceDlg() = default;

void InputSourceDlg::UpdateSourceControls()
{
    Byte input = 0;
    Byte mixer = 0;
    {
        // Both codes are read under one lock so that they come from the same state. The widgets
        // are set only after the lock is released.
        ImageLock lock;
        input = CurSysData.inputSource();
        mixer = CurSysData.mixerSource();
    }
    // An input code without a row shows as position 0.
    const int position = PositionOfInput(input);
    for (int i = 0; i < sourceButtons_.size(); ++i)
        sourceButtons_[i]->setChecked(i == position);
    const int mixerIndex = MixerIndexOf(mixer);
    // A refresh: with a code outside the rows, a live combo would write its own choice back.
    const QSignalBlocker quietInput(ui_->QCom_InputSource);
    const QSignalBlocker quietMixer(ui_->QCom_MixerSource);
    ui_->QCom_InputSource->setCurrentIndex(position);
    // A mixer code without a row (-1) shows the input's position instead. Example: input code 3
    // and mixer code 5 show index 1 in both combos.
    ui_->QCom_MixerSource->setCurrentIndex(mixerIndex < 0 ? position : mixerIndex);
    // The style compares the data, not the combos, so the fallback above never paints the mixer
    // red by itself.
    UpdateMixerStyle();
}

void InputSourceDlg::UpdateMixerStyle()
{
    bool same = false;
    {
        ImageLock lock;
        same = CurSysData.mixerSource() == CurSysData.inputSource();
    }
    ui_->QCom_MixerSource->setStyleSheet(same ? MixerStyleSame : MixerStyleOther);
}

void InputSourceDlg::SLOT_Source_Changed()
{
    bool locked = false;
    {
        ImageLock lock;
        locked = CurSysData.processorLocked();
    }
    // When the processor is locked, the buttons are reset from the data to undo the check change
    // the click made, and a notice shows for two seconds.
    if (locked) {
        UpdateSourceControls();
        ShowMsgBox(tr("软件已锁定！"), MsgBoxIconWarning, MsgBoxYes, LockedNoticeMs);
        return;
    }
    // The clicked button is found by object name, and every other checked button is unchecked, so
    // the four buttons act as one exclusive group.
    const QObject* clicked = sender();
    for (int i = 0; i < sourceButtons_.size(); ++i) {
        QPushButton* button = sourceButtons_[i];
        if (button->objectName() != clicked->objectName()) {
            if (button->isChecked())
                button->setChecked(false);
            continue;
        }
        StartBusySecond();
        {
            ImageLock lock;
            CurSysData.setInputSource(SourceRows[std::size_t(i)].inputCode);
        }
        // The toolkit unchecks a checked button on a click; the source stays chosen.
        if (!button->isChecked())
            button->setChecked(true);
        // After the write, the main gain panel shows the volume of the new source.
        ShowNewSourceVolume();
    }
}

void InputSourceDlg::on_QCom_InputSource_currentIndexChanged(int index)
{
    const Byte code = InputCodeOfIndex(index);
    {
        ImageLock lock;
        // An index whose code already is the input source, or any index while languageGuard_ is
        // set, returns before the busy call and the write.
        if (code == CurSysData.inputSource() || languageGuard_)
            return;
    }
    StartBusySecond();
    {
        ImageLock lock;
        CurSysData.setInputSource(code);
    }
    // The style is compared against the data just written.
    UpdateMixerStyle();
    ShowNewSourceVolume();
}

void InputSourceDlg::on_QCom_MixerSource_currentIndexChanged(int index)
{
    const Byte code = MixerCodeOfIndex(index);
    {
        ImageLock lock;
        // The same test as the input combo. Example: index 4 gives code 6, which is written only
        // if the mixer is not already off.
        if (code == CurSysData.mixerSource() || languageGuard_)
            return;
    }
    StartBusySecond();
    {
        ImageLock lock;
        CurSysData.setMixerSource(code);
    }
    UpdateMixerStyle();
}

void InputSourceDlg::ChangeLanguage()
{
    // The guard is raised before clear, because clearing and adding items report index changes
    // (-1, then 0) that would otherwise write codes.
    languageGuard_ = true;
    languageGuardTimer_.start();
    ui_->QCom_InputSource->clear();
    ui_->QCom_MixerSource->clear();
    for (const SourceRow& row : SourceRows) {
        ui_->QCom_InputSource->addItem(tr(row.text));
        ui_->QCom_MixerSource->addItem(tr(row.text));
    }
    // The off item goes only into the mixer combo, last, at MixerOffIndex.
    ui_->QCom_MixerSource->addItem(tr(MixerOffText));
    for (int i = 0; i < sourceButtons_.size(); ++i)
        sourceButtons_[i]->setText(tr(SourceRows[std::size_t(i)].text));
    ui_->MCUPresetlabel->setText(tr("主音源"));
    ui_->LabelMixerSource->setText(tr("混音音源"));
    // The refill leaves both combos at index 0. This call puts them back on the data's codes with
    // their signals blocked.
    UpdateSourceControls();
}

void InputSourceDlg::SetButtonMode()
{
    // The digital button shows only in DigitalInputDeviceMode. The other three buttons always
    // show, and both combos and the mixer label hide.
    ui_->QBtn_SPDIF->setVisible(DeviceMode == DigitalInputDeviceMode);
    ui_->QBtn_Hilevel->show();
    ui_->QBtn_AUX->show();
    ui_->QBtn_BLE->show();
    ui_->QCom_InputSource->hide();
    ui_->QCom_MixerSource->hide();
    ui_->LabelMixerSource->hide();
}
