#pragma once
// The password gate in front of the processor's factory reset. Run with exec:
// accepted once a correct password asked the connected processor for the
// reset; any refusal is said in a message box and the dialog stays open.
//
// The password is a setting (SettingGroup / ResetPasswordKey): six characters
// from A-Z, a-z and 0-9, compared case-sensitively; DefaultResetPassword when
// the setting is absent. A setting not of that form matches no entry.
//
// Its two key-status slots, which nothing connects, switch the main window's
// (MainWnd) swallowing of stray Return, Enter and Escape presses.

#include <QDialog>
#include <QString>

namespace Ui {
class EncryPwd_Dlg;
}

inline const QString ResetPasswordKey = QStringLiteral("Reset_Password");
inline const QString DefaultResetPassword = QStringLiteral("527391");
constexpr int ResetPasswordLength = 6;

// The reset password in force: the default while no setting is stored, the
// setting when it is well formed, empty (matched by no entry) when it is not.
QString ResetPassword();

class EncryPwd_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit EncryPwd_Dlg(QWidget* parent = nullptr);
    ~EncryPwd_Dlg() override;

private slots:
    void on_QB_next_clicked();
    void on_QB_skip_clicked();
    void on_QB_CloseDlg_clicked();
    void UpdateKeyStatus_FALSE();
    void UpdateKeyStatus_TRUE();

private:
    Ui::EncryPwd_Dlg* ui_;
};
