/*
 * Base of both program dialogs. TakePresetButtons keeps the six buttons in order and sends their
 * clicks to OnClickPresetBtn. When linked, that slot turns the sender's position into a recall in
 * load mode or a store-as in save-as mode; marking the button and showing the name are left to the
 * subclass through UpdatePresetButtons and ShowStoredName. A right press calls the subclass's
 * DeletePresetSlot for the focused button, and subclasses use ConfirmDelete before deleting. Mode
 * starts at -1, where clicks do nothing and the title is empty, so setMode must be called before
 * use.
 */
#include "extras/ProgramDialog.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "controls/myPushButton.h"
#include "extras/SaveDlg.h"
#include "model/LinkState.h"
#include "model/ParamImage.h"
#include "programs/ProgramSteps.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace {
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;
// Notices close after this many milliseconds; the delete question gets NoAutoClose instead and
// waits for an answer.
constexpr int NoticeCloseMs = 2200;
constexpr int NoAutoClose = 0;
// The ShowMsgBox result taken as yes; any other answer cancels the delete.
constexpr int Confirmed = 1;
const QColor ButtonTextColour(QStringLiteral("#e2dadb"));
const QColor CheckedButtonTextColour(QStringLiteral("#fff"));

// Index of the first button that has the keyboard focus, -1 when none has.
int FocusedButtonIndex(const QList<myPushButton*>& buttons)
{
    const auto focused = std::find_if(buttons.cbegin(), buttons.cend(),
                                      [](const myPushButton* button) { return button->hasFocus(); });
    // With the third button focused this returns 2.
    return focused == buttons.cend() ? -1 : int(focused - buttons.cbegin());
}
}

// The texts both dialogs share are translated once, in the program dialog's context.

ProgramDialog::ProgramDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void ProgramDialog::TakePresetButtons(const QList<myPushButton*>& buttons)
{
    // List order fixes the numbering: position i is stored program i + 1.
    PresetButtons = buttons;
    for (myPushButton* button : buttons) {
        button->setTextColors(ButtonTextColour, ButtonTextColour, CheckedButtonTextColour, QColor());
        // All buttons reach the one slot, which tells them apart through sender().
        connect(button, &QPushButton::clicked, this, &ProgramDialog::OnClickPresetBtn);
    }
}

void ProgramDialog::setMode(int mode)
{
    Mode = mode;
    SetTitleByMode();
}

void ProgramDialog::SetTitleByMode()
{
    if (Mode == ModeSaveAs)
        setWindowTitle(QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "另存为机器预置场景"));
    else if (Mode == ModeLoad)
        setWindowTitle(QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "加载机器预置场景"));
    else
        setWindowTitle(QString());
}

void ProgramDialog::OnClickPresetBtn()
{
    // The link is checked before the button is looked up, so an unlinked click only shows the
    // notice.
    if (!UsbLinked) {
        ShowMsgBox(QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "未连接设备！"), MsgBoxIconWarning,
                   MsgBoxYes, NoticeCloseMs);
        return;
    }
    // A sender that is not one of the buttons, or a direct call with no sender, gives -1 and
    // nothing happens.
    const int i = PresetButtons.indexOf(qobject_cast<myPushButton*>(sender()));
    if (i < 0)
        return;
    // Load receives the button's 0-based position; save-as receives the 1-based program number i +
    // 1.
    if (Mode == ModeLoad)
        LoadPresetSlot(i);
    else if (Mode == ModeSaveAs)
        SavePresetSlot(i + 1);
}

void ProgramDialog::LoadPresetSlot(int index)
{
    if (index < 0 || index >= StoredProgramCount)
        return;
    RecallStoredProgram(index + 1);
    UpdatePresetButtons(index);
}

void ProgramDialog::SavePresetSlot(int n)
{
    if (n < 1 || n > StoredProgramCount)
        return;
    // The QPointer watches the dialog through the nested event loop of exec(); it turns null if
    // the dialog is deleted meanwhile.
    QPointer<ProgramDialog> self(this);
    SaveDlg names;
    names.setPresetIndex(n);
    // A dialog closed while its name entry was open stores nothing.
    if (names.exec() != QDialog::Accepted || !self)
        return;
    // StoreLiveProgramAs reads the name from PresetNameBuf, which SaveDlg fills only on accept, so
    // the store must come after an accepted exec().
    StoreLiveProgramAs(n);
    // The 1-based program number goes back to the 0-based label index.
    ShowStoredName(n - 1, names.acceptedName());
    UpdatePresetButtons(n - 1);
}

bool ProgramDialog::ConfirmDelete(int n)
{
    QPointer<ProgramDialog> self(this);
    // The question wraps the number in two translated halves: for n = 3 it is the first half, then
    // "3", then the second half.
    const QString question = QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "是否删除第") + QString::number(n)
        + QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "组预置场景？");
    // A cancel, or a dialog deleted while the question was open, stops here before the link check.
    if (ShowMsgBox(question, MsgBoxIconWarning, MsgBoxYesCancel, NoAutoClose) != Confirmed || !self)
        return false;
    // The link is checked after the answer, since it can drop while the question is open.
    if (!UsbLinked) {
        ShowMsgBox(QCoreApplication::translate("MCUPreset_Load_Save_Dlg", "未找到设备！"), MsgBoxIconWarning, MsgBoxYes,
                   NoticeCloseMs);
        return false;
    }
    return true;
}

void ProgramDialog::mousePressEvent(QMouseEvent* event)
{
    // A right press on a program button focuses it and comes on here, since the
    // button takes only the left one.
    if (event->button() != Qt::RightButton)
        return;
    const int focused = FocusedButtonIndex(PresetButtons);
    // Turns the button position into a program number; with no focused button nothing is deleted.
    if (focused >= 0)
        DeletePresetSlot(focused + 1);
}
