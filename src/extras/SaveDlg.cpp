#include "extras/SaveDlg.h"

#include "ui_SaveDlg.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "extras/GBKNameValidator.h"
#include "model/ProgramImages.h"
#include "model/TextHelpers.h"
#include "programs/ProgramName.h"

#include <QKeySequence>
#include <QShortcut>

#include <algorithm>

namespace {
constexpr int NoticeCloseMs = 2200;
// A program name: at most 13 GBK bytes, the last byte of its 14-byte field being 0.
constexpr int NameTextBytes = ProgramHead::NameTextWidth - 1;
// Presses in the top rows, y 0..24 unscaled, drag the dialog.
constexpr float DragZoneEnd = 25.0f;
}

SaveDlg::SaveDlg(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SaveDlg>()), Drag(this, DragZoneEnd)
{
    ui_->setupUi(this);
    NameValidator = new GBKNameValidator(ui_->QEdit_Name);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    ui_->QEdit_Name->setValidator(NameValidator);
    ui_->QB_next->setShortcut(QKeySequence(Qt::Key_Enter));
    auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(returnKey, &QShortcut::activated, this, &SaveDlg::on_QB_next_clicked);
    // The validator refuses only characters without a GBK form.
    connect(ui_->QEdit_Name, &QLineEdit::inputRejected, this,
            [] { OpenMsgBox(UnstorableCharactersMessage(), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs); });
}

SaveDlg::~SaveDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

void SaveDlg::setPresetIndex(int n)
{
    const QString number = tr("序号:") + QString::number(n);
    ui_->QLabel_Name->setText(number);
    setWindowTitle(number);
    if (const ProgramBlock* stored = StoredProgramMirror(n))
        EditedName = FixedTextToQString(stored->name(), ProgramHead::NameFieldSize);
    // The entry checks typing only while its text passes the validator.
    NameValidator->setFilledText(EditedName);
    ui_->QEdit_Name->setText(EditedName);
    connect(ui_->QEdit_Name, &QLineEdit::textChanged, this, &SaveDlg::SLOT_CheckEditLimit);
}

void SaveDlg::SLOT_CheckEditLimit(const QString& str)
{
    if (QStringToGBK(str).size() <= NameTextBytes) {
        EditedName = str;
        return;
    }
    // What the edit put in, between the text it kept before and after, is
    // taken as far as it fits: a full entry refuses a typed character wherever
    // it goes, and no character already there is lost.
    const QString before = EditedName;
    int head = 0;
    while (head < before.size() && head < str.size() && before[head] == str[head])
        ++head;
    int tail = 0;
    while (tail < before.size() - head && tail < str.size() - head
           && before[before.size() - 1 - tail] == str[str.size() - 1 - tail])
        ++tail;
    // Never half of a character outside the surrogate pairs.
    if (head > 0 && str[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && str[str.size() - tail].isLowSurrogate())
        --tail;
    const QString kept = before.left(head) + before.right(tail);
    const int room = NameTextBytes - QStringToGBK(kept).size();
    const QString put = str.mid(head, str.size() - head - tail);
    const QString fitted = room >= 0 ? CutGBKText(put, room) : QString();
    EditedName = room >= 0 ? before.left(head) + fitted + before.right(tail) : CutGBKText(str, NameTextBytes);
    QLineEdit* edit = ui_->QEdit_Name;
    const int refused = int(put.size() - fitted.size());
    const int cursor = std::clamp(edit->cursorPosition() - refused, 0, int(EditedName.size()));
    edit->setText(EditedName);
    edit->setCursorPosition(cursor);
}

void SaveDlg::on_QB_next_clicked()
{
    AcceptedName = ui_->QEdit_Name->text().trimmed();
    if (AcceptedName.isEmpty()) {
        ShowMsgBox(EmptyNameMessage(), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    if (!SetFixedText(PresetNameBuf.data(), ProgramHead::NameTextWidth, AcceptedName)) {
        ShowMsgBox(tr("字符长度错误！"), MsgBoxIconError, MsgBoxYes, NoticeCloseMs);
        return;
    }
    accept();
}

void SaveDlg::on_QB_skip_clicked()
{
    reject();
}

void SaveDlg::on_QB_CloseDlg_clicked()
{
    reject();
}
