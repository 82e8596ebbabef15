#pragma once
// The firmware-upgrade dialog: the user picks an image file and, when several
// processors are on the bus, the one to upgrade. The image is read and split
// before anything happens to the link; only then is the link dropped and the
// upgrade asked for.

#include <QDialog>

#include "controls/WindowDrag.h"
#include "link/UsbAccess.h"

class QAction;

namespace Ui {
class UpgradeDlg;
}

class UpgradeDlg : public QDialog {
    Q_OBJECT
public:
    explicit UpgradeDlg(QWidget* parent = nullptr);
    ~UpgradeDlg() override;

    // Reads and splits the file m_EHexFile names into the transfer's parts and
    // resets its step state; false, with the refusal shown, when it cannot.
    bool ParseUpgradeFile();
    // Picks the marker set from the first byte; the PAN marker's index, -1 when absent.
    int CheckHexMarkers(const QByteArray& file);
    bool HasDSPMarker(const QByteArray& file);
    bool HasMCUMarker(const QByteArray& file);

signals:
    // The image is split and a processor chosen: the upgrade may start.
    void openProcess();
    // The normal link must stop (false: without a message), right before openProcess().
    void unlinkUsb(bool showMessage);

private slots:
    void on_m_bBrowse_clicked();
    void on_QButton_Upgrade_clicked();
    void on_QButton_Cancle_clicked();
    void on_QB_CloseDlg_clicked();
    void On_Select_USB(QAction* mAct);

private:
    void InitHexFileEdit();
    void StartUpgrade();

    Ui::UpgradeDlg* ui_;
    HID_UsbTool usbTool_;
    WindowDrag drag_;
    bool handedOver_ = false;
};
