#pragma once
// The program's own message box: one of six titles with its icon, one of seven
// button layouts, an optional self-close time, dragged by its top strip.
// ShowMsgBox runs it; nothing else builds one.

#include "controls/WindowDrag.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class QMsgBox;
}

// Icon kinds; every other number shows the warning.
enum MsgBoxIconKind {
    MsgBoxIconWarning = 1,
    MsgBoxIconInfo = 2,
    MsgBoxIconError = 3,
    MsgBoxIconUpgradeFailed = 4,
    MsgBoxIconUpgradeDone = 5,
    MsgBoxIconUsbLost = 6,
};

// Button layouts: which of skip, cancel and next show, and their texts.
enum MsgBoxButtonLayout {
    MsgBoxYes = 0,
    MsgBoxYesCancel = 1,
    MsgBoxAsDesigned = 2,
    MsgBoxYesCancelIgnore = 3,
    MsgBoxYesNo = 4,
    MsgBoxClearDefaultCancel = 5,
    MsgBoxQuit = 6,
};

// Result codes of the three buttons.
enum MsgBoxResultCode {
    MsgBoxNextCode = 0,
    MsgBoxSkipCode = 1,
    MsgBoxCancelCode = 2,
};

class QMsgBox : public QDialog {
    Q_OBJECT
public:
    QMsgBox(QWidget* parent, const QString& text, int iconKind, int buttonLayout, int autoCloseMs);
    ~QMsgBox() override;

    // Which button closed the box; MsgBoxNextCode also when it closed otherwise.
    int resultCode() const;

private slots:
    void on_QB_CloseDlg_clicked();
    void on_QB_skip_clicked();
    void on_QB_next_clicked();
    void on_QB_cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitMsgBox();
    void InitTitleIcon();
    void InitButtons();

    std::unique_ptr<Ui::QMsgBox> ui_;
    int resultCode_ = MsgBoxNextCode;
    int autoCloseMs_;
    int iconKind_;
    QString text_;
    int buttonLayout_;
    WindowDrag drag_;
};
