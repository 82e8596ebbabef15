#pragma once
// The firmware-upgrade dialog: the user picks an image file and, when several
// processors are on the bus, the one to upgrade, from a list that follows
// the bus. The image is read and split before anything happens to the link;
// only then does the upgrade flow take the pick.

#include <QDialog>
#include <QList>
#include <memory>

#include "controls/WindowDrag.h"
#include "dialogs/UpgradePick.h"

class QAction;
class UpgradeFlow;

namespace Ui {
class UpgradeDlg;
}

class UpgradeDlg : public QDialog {
    Q_OBJECT
public:
    // flow: asked whether a pick is still taken; none: every pick is.
    explicit UpgradeDlg(const UpgradeFlow* flow = nullptr, QWidget* parent = nullptr);
    ~UpgradeDlg() override;

    // Reads and splits the file m_EHexFile names into the transfer's parts and
    // resets its step state; false, with the refusal shown, when it cannot.
    bool ParseUpgradeFile();

signals:
    // The image is split and this processor picked: the upgrade may start.
    void picked(const UpgradePick& pick);

private slots:
    void on_m_bBrowse_clicked();
    void on_QButton_Upgrade_clicked();
    void on_QButton_Cancle_clicked();
    void on_QB_CloseDlg_clicked();
    void On_Select_USB(QAction* mAct);

private:
    void InitHexFileEdit();
    bool TakesPicks() const;
    // The choice menu's entries, from a listing taken now.
    void ListChoices();
    void ListChoicesIfOffered();

    const UpgradeFlow* flow_;
    std::unique_ptr<Ui::UpgradeDlg> ui_;
    WindowDrag drag_;
    // The processors the choice menu names, in its order.
    QList<UpgradePick> choices_;
};
