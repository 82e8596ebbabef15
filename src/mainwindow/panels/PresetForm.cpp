/*
 * Drives the stored-program strip. The constructor gathers the numbered program buttons, and a
 * left click goes to recall or store according to the read/write button pair, while a right press
 * deletes the focused program. Each action first checks StoredProgramMirror for the program, asks
 * before it stores or deletes, hands the work to the program-step functions and then checks the
 * matching button. The checked button is always set from an index through UpdatePresetButtons, and
 * an index outside the list clears them all.
 */
#include "mainwindow/panels/PresetForm.h"

#include "ui_PresetForm.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"
#include "programs/ProgramSteps.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int NoticeCloseMs = 2200;
constexpr int NoAutoClose = 0;
constexpr int Confirmed = 1;
}

PresetForm::PresetForm(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PresetForm>())
{
    ui_->setupUi(this);
    ReadMode = true;
    // Buttons are found by the object names QB_UserID1 upward, so list position i holds program i
    // + 1.
    for (int n = 1; n <= StoredProgramCount; ++n) {
        auto* button = findChild<QPushButton*>(QStringLiteral("QB_UserID") + QString::number(n));
        PresetButtons.append(button);
        connect(button, &QPushButton::clicked, this, &PresetForm::OnClickPresetBtn);
    }
    const QString normal = ThemePath + QStringLiteral("MCUPreset/Select_Normal");
    const QString chosen = ThemePath + QStringLiteral("MCUPreset/Select_Sel");
    ui_->QRBtn_Read->setPixmaps(normal, normal, chosen, chosen, QString(), QString());
    ui_->QRBtn_Write->setPixmaps(normal, normal, chosen, chosen, QString(), QString());
    ui_->QRBtn_Read->setBtnChecked(true);
}

PresetForm::~PresetForm() = default;

void PresetForm::UpdatePresetButtons(int index)
{
    for (int i = 0; i < PresetButtons.size(); ++i)
        PresetButtons[i]->setChecked(i == index);
}

void PresetForm::OnClickPresetBtn()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // Without a link the click's checked state is undone, and the notice closes itself after
    // NoticeCloseMs.
    if (!UsbLinked) {
        button->setChecked(false);
        ShowMsgBox(tr("未连接设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    // List position plus one is the program number, matching the button names.
    const int program = PresetButtons.indexOf(button) + 1;
    // The recall and the store set the current program themselves; a declined store leaves it alone.
    if (ReadMode)
        LoadPresetSlot(program - 1);
    else
        SavePresetSlot(program);
}

void PresetForm::LoadPresetSlot(int index)
{
    const int program = index + 1;
    // A false StoredProgramMirror result ends the action without a message.
    if (!StoredProgramMirror(program))
        return;
    RecallStoredProgram(program);
    // UsbLinked is read again after the recall, and the buttons and channel links are updated only
    // if it is still set.
    if (!UsbLinked)
        return;
    UpdatePresetButtons(index);
    emit resetLinkButtons();
}

void PresetForm::SavePresetSlot(int program)
{
    if (!StoredProgramMirror(program))
        return;
    const QString question = tr("是否保存音效到第") + QString::number(program) + tr("组");
    // Anything but Confirmed counts as a decline: the button of the current program is checked
    // again, read under the lock, which undoes the click's check.
    if (ShowMsgBox(question, MsgBoxIconInfo, MsgBoxYesNo, NoAutoClose) != Confirmed) {
        ImageLock lock;
        UpdatePresetButtons(CurSysData.curPresetID() - 1);
        return;
    }
    // The live and the stored program are both named with the program number.
    SetFixedText(PresetNameBuf.data(), ProgramHead::NameTextWidth, QString::number(program));
    StoreLiveProgramAs(program);
    if (UsbLinked)
        UpdatePresetButtons(program - 1);
}

void PresetForm::DeletePresetSlot(int program)
{
    if (!StoredProgramMirror(program))
        return;
    const QString question = tr("是否删除第") + QString::number(program) + tr("组预置场景？");
    if (ShowMsgBox(question, MsgBoxIconWarning, MsgBoxYesCancel, NoAutoClose) != Confirmed)
        return;
    if (!DeleteStoredProgram(program)) {
        ShowMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    // A deleted program's button text falls back to its bare number.
    PresetButtons[program - 1]->setText(QString::number(program));
    int current = 0;
    {
        // CurSysData is read under ImageLock, and the buttons are updated after the lock is
        // released.
        ImageLock lock;
        current = CurSysData.curPresetID();
    }
    UpdatePresetButtons(current - 1);
}

void PresetForm::on_QRBtn_Read_clicked()
{
    ReadMode = true;
    ui_->QRBtn_Read->setBtnChecked(true);
    ui_->QRBtn_Write->setBtnChecked(false);
}

void PresetForm::on_QRBtn_Write_clicked()
{
    ReadMode = false;
    ui_->QRBtn_Write->setBtnChecked(true);
    ui_->QRBtn_Read->setBtnChecked(false);
}

void PresetForm::mousePressEvent(QMouseEvent* event)
{
    // A right press on a program button focuses it and comes on here, since the
    // button handles only the left one. Not passed to the base class.
    if (event->button() != Qt::RightButton)
        return;
    // The focused button's list position plus one gives the program; with no program button
    // focused the press does nothing.
    const auto focused = std::find_if(PresetButtons.cbegin(), PresetButtons.cend(),
                                      [](const QPushButton* button) { return button->hasFocus(); });
    if (focused != PresetButtons.cend())
        DeletePresetSlot(int(focused - PresetButtons.cbegin()) + 1);
}
