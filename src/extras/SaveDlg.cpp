#include "extras/SaveDlg.h"

#include "ui_SaveDlg.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "extras/GBKNameValidator.h"
#include "model/ImageGlobals.h"
#include "model/TextHelpers.h"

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
    : QDialog(parent), Form(new Ui::SaveDlg), Drag(this, DragZoneEnd)
{
    Form->setupUi(this);
    NameValidator = new GBKNameValidator(Form->QEdit_Name);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Form->QWidget_Title_Label->hide();
    Form->QB_CloseDlg->hide();
    Form->QEdit_Name->setValidator(NameValidator);
    Form->QB_next->setShortcut(QKeySequence(Qt::Key_Enter));
    auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(returnKey, &QShortcut::activated, this, &SaveDlg::on_QB_next_clicked);
}

SaveDlg::~SaveDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
    delete Form;
}

void SaveDlg::setPresetIndex(int n)
{
    const QString number = tr("序号:") + QString::number(n);
    Form->QLabel_Name->setText(number);
    setWindowTitle(number);
    if (const ProgramBlock* stored = StoredProgramMirror(n))
        EditedName = FixedTextToQString(stored->name(), ProgramHead::NameFieldSize);
    // The entry checks typing only while its text passes the validator.
    NameValidator->setFilledText(EditedName);
    Form->QEdit_Name->setText(EditedName);
    connect(Form->QEdit_Name, &QLineEdit::textChanged, this, &SaveDlg::SLOT_CheckEditLimit);
}

void SaveDlg::SLOT_CheckEditLimit(const QString& str)
{
    EditedName = CutGBKText(str, NameTextBytes);
    if (EditedName == str)
        return;
    // The cut takes characters off the end; the cursor stays where the typing left it.
    QLineEdit* edit = Form->QEdit_Name;
    const int cursor = std::min(edit->cursorPosition(), int(EditedName.size()));
    edit->setText(EditedName);
    edit->setCursorPosition(cursor);
}

void SaveDlg::on_QB_next_clicked()
{
    AcceptedName = Form->QEdit_Name->text().trimmed();
    if (AcceptedName.isEmpty()) {
        ShowMsgBox(tr("名称不能为空！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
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
