#pragma once
// The password gate in front of the processor's factory reset. Run with exec:
// accepted once a correct password asked the connected processor for the
// reset; any refusal is said in a message box and the dialog stays open.
//
// The password rule is tuning/ResetPassword.h's.
//
// Its two key-status slots, which nothing connects, switch the main window's
// (MainWnd) swallowing of stray Return, Enter and Escape presses.

#include "tuning/ResetPassword.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class EncryPwd_Dlg;
}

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
    std::unique_ptr<Ui::EncryPwd_Dlg> ui_;
};
