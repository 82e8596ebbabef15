#include "extras/EncryPwd_Dlg.h"

#include "ui_EncryPwd_Dlg.h"

#include "controls/MainWindowOps.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/ImageGlobals.h"
#include "model/ImageLock.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShortcut>

namespace {
constexpr int NoticeCloseMs = 2200;
const QString PasswordPattern = QStringLiteral("[A-Za-z0-9]+$");

bool IsWellFormedPassword(const QString& text)
{
    static const QRegularExpression wellFormed(QStringLiteral("\\A[A-Za-z0-9]{%1}\\z").arg(ResetPasswordLength));
    return wellFormed.match(text).hasMatch();
}

// Every byte is compared, so the time taken tells nothing of how much was right.
bool SamePassword(const QString& entry, const QString& password)
{
    const QByteArray a = entry.toUtf8();
    const QByteArray b = password.toUtf8();
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
}

QString ResetPassword()
{
    const QSettings settings(SettingsOrg, SettingGroup);
    if (!settings.contains(ResetPasswordKey))
        return DefaultResetPassword;
    // A mistyped custom password must not bring back the public default.
    const QString stored = settings.value(ResetPasswordKey).toString();
    return IsWellFormedPassword(stored) ? stored : QString();
}

EncryPwd_Dlg::EncryPwd_Dlg(QWidget* parent)
    : QDialog(parent), ui_(new Ui::EncryPwd_Dlg)
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    QLineEdit* entry = ui_->QEdit_Encry;
    entry->setValidator(new QRegularExpressionValidator(QRegularExpression(PasswordPattern), entry));
    entry->setMaxLength(ResetPasswordLength);
    entry->setEchoMode(QLineEdit::Password);

    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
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
    delete ui_;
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
    const QString password = ResetPassword();
    if (password.isEmpty() || !SamePassword(entry, password)) {
        ShowMsgBox(tr("密码错误！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    // Without a processor nothing could be reset; accepting would report a reset that never happens.
    if (!UsbLinked) {
        ShowMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoticeCloseMs);
        return;
    }
    {
        ImageLock lock;
        RequestFlags.FactoryReset = 1;
    }
    accept();
}

void EncryPwd_Dlg::on_QB_skip_clicked()
{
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
