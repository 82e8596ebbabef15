#pragma once
// Advanced settings: the main-source attenuation, the noise-gate switch and the
// amplifier mode, each written to the system data at once. The mixer's start
// threshold and release time and a noise-gate level have hidden entries.

#include <QDialog>
#include <QList>
#include <memory>

#include "controls/WindowDrag.h"

class NumSpin;
class QKeyEvent;

namespace Ui {
class AdvDlg;
}

class AdvDlg : public QDialog {
    Q_OBJECT
public:
    explicit AdvDlg(QWidget* parent = nullptr);
    ~AdvDlg() override;

    // The walk over the dialog's entry boxes, as the mixer's; with no box
    // focused, Return, Enter and Escape are used while KeySwallowFlag is set.
    // Nothing calls it: the main window's filter serves the mixer only.
    bool HandleSpinKeys(QKeyEvent* event);

protected:

private slots:
    void SLOT_MixerStart(int nNoise);
    void SLOT_MainSourceDec(int nNoise);
    void SLOT_MixDelayOpen(int nNoise);
    void SLOT_InputNoiseFunc(int nNoise);
    void on_QB_CloseDlg_clicked();
    void on_QBtn_InputNoise_clicked();
    void on_QBtn_AMP_Switch_clicked();

private:
    void SetupControls();

    std::unique_ptr<Ui::AdvDlg> ui_;
    WindowDrag drag_;
    QList<NumSpin*> AdvSpinList;
};
