/*
 * Checks the entry in a fixed order: empty, length, match, then a USB link. At the first check
 * that fails it shows a warning and stays open. Only when all pass does it set the factory-reset
 * request flag under an image lock and accept.
 */
#include "extras/EncryPwd_Dlg.h"

#include "ui_EncryPwd_Dlg.h"

#include "controls/MainWindowOps.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ImageLock.h"
#include "tuning/ResetPassword.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace {
constexpr int NoticeCloseMs = 2200;
// Letters and digits only, so nothing else can be typed.
const QString PasswordPattern = QStringLiteral("[A-Za-z0-9]+$");
}

EncryPwd_Dlg::EncryPwd_Dlg(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::EncryPwd_Dlg>())
{
    ui_->setupUi(this);
    // Gives a close button and a fixed size, with no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    QLineEdit* entry = ui_->QEdit_Encry;
    entry->setValidator(new QRegularExpressionValidator(QRegularExpression(PasswordPattern), entry));
    // The entry cannot exceed this length, so the length check catches only shorter entries.
    entry->setMaxLength(ResetPasswordLength);
    entry->setEchoMode(QLineEdit::Password);

    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    // Enter, through the button's shortcut, and Return, through a separate shortcut, both run the
    // same slot.
    ui_->QB_next->setShortcut(QKeySequence(Qt::Key_Enter));
    auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(returnKey, &QShortcut::activated, this, &EncryPwd_Dlg::on_QB_next_clicked);

    setWindowTitle(tr("输入密码恢复出厂设置"));
    ScaleDialogToFactor(this);
}

EncryPwd_Dlg::~EncryPwd_Dlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

void EncryPwd_Dlg::on_QB_next_clicked()
{
    const QString entry = ui_->QEdit_Encry->text();
    if (entry.isEmpty()) {
        ShowMsgBox(tr("密码不能为空！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    if (entry.size() != ResetPasswordLength) {
        ShowMsgBox(tr("请输入6位字符~"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    if (!IsResetPassword(entry)) {
        ShowMsgBox(tr("密码错误！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    // Without a processor nothing could be reset; accepting would report a reset that never happens.
    if (!UsbLinked) {
        ShowMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    {
        // The lock is held only for this write and is released before accept.
        ImageLock lock;
        RequestFlags.FactoryReset = 1;
    }
    accept();
}

void EncryPwd_Dlg::on_QB_skip_clicked()
{
    // Closing a dialog rejects it, so exec reports no reset.
    close();
}

void EncryPwd_Dlg::on_QB_CloseDlg_clicked()
{
    close();
}

void EncryPwd_Dlg::UpdateKeyStatus_FALSE()
{
    if (MainWnd)
        MainWnd->SetKeySwallowFlag(false);
}

void EncryPwd_Dlg::UpdateKeyStatus_TRUE()
{
    if (MainWnd)
        MainWnd->SetKeySwallowFlag(true);
}
