#pragma once
// The firmware-upgrade progress window: the transfer's status texts and the
// share of the steps answered. The upgrade flow closes it once the transfer
// has ended; it refuses the user's close while the upgrade runs.

#include <QDialog>
#include <QString>
#include <memory>

#include "controls/WindowDrag.h"

namespace Ui {
class UpgradeProcessDlg;
}

class UpgradeFlow;

class UpgradeProcessDlg : public QDialog {
    Q_OBJECT
public:
    // flow: the upgrade it shows, asked whether it runs; none: it never runs.
    explicit UpgradeProcessDlg(const UpgradeFlow* flow = nullptr, QWidget* parent = nullptr);
    ~UpgradeProcessDlg() override;

    void SetHexProcess(QString text);
    // The number of replies received so far.
    void SetHexPersent(int count);
    // The warning that no close is taken while an upgrade runs.
    static void RefuseClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window manager's close (its button, Alt+F4) is refused while an
    // upgrade runs; the tool's own closes go through.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_QB_CloseDlg_clicked();

private:
    void InitControls();
    bool UpgradeRuns() const;

    const UpgradeFlow* flow_;
    std::unique_ptr<Ui::UpgradeProcessDlg> ui_;
    WindowDrag drag_;
    double percentFactor_ = 0.0;   // percent per reply
};
