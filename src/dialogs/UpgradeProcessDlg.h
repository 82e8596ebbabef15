#pragma once
// The firmware-upgrade progress window: the transfer's status texts and the
// share of the expected replies received. It closes itself at the last reply
// and refuses the user's close while an upgrade runs.

#include <QDialog>
#include <QString>

#include "controls/WindowDrag.h"

namespace Ui {
class UpgradeProcessDlg;
}

class UpgradeProcessDlg : public QDialog {
    Q_OBJECT
public:
    explicit UpgradeProcessDlg(QWidget* parent = nullptr);
    ~UpgradeProcessDlg() override;

    void SetHexProcess(QString text);
    // The number of replies received so far.
    void SetHexPersent(int count);

signals:
    void closeUSB(bool showMessage);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window manager's close (its button, Alt+F4) is refused while an
    // upgrade runs; the tool's own closes go through.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_QB_CloseDlg_clicked();

private:
    void InitControls();
    void RefuseClose();

    Ui::UpgradeProcessDlg* ui_;
    WindowDrag drag_;
    double percentFactor_ = 0.0;   // percent per reply
};
