#pragma once
// The master-gain panel: the master volume of the input source in use, the
// master output switch and the unit in which the strips show their delays.
//
// Signals for the main window, which connects them directly:
// - setBusyFlag(): a volume or output edit is about to be stored; status
//   replies are to be ignored for the next second.
// - updateDelayUnit(): DelayUnit changed; every strip shows its delay again
//   in the new unit.

#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class MainGain_Dlg;
}

class MainGain_Dlg : public QWidget {
    Q_OBJECT
public:
    explicit MainGain_Dlg(QWidget* parent = nullptr);
    ~MainGain_Dlg() override;

    void InitControls();
    // Shows the image's values; writes nothing.
    void UpdateGainControls();
    // The unit list shows DelayUnit, which another window changed.
    void ShowDelayUnit();
    void ChangeLanguage();
    // Stores a volume edit for the source in use.
    void SetMainGain(int volume);
    // The unit box and its label are disabled while the processor reports itself locked.
    void UpdateLockState();

signals:
    void setBusyFlag();
    void updateDelayUnit();

private slots:
    void SLOT_UpdateGainToEdit(int mGain);
    void SLOT_UpdateGainToSlider(int mGain);
    void on_QButton_GainMute_clicked();
    void SLOT_GainRedu_clicked();
    void SLOT_GainAdd_clicked();
    void on_QCombox_DelayUint_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::MainGain_Dlg> ui_;
    // Set for a while after a language change, when refilling the unit box
    // reports choices the user did not make.
    bool languageGuard_ = false;
    QTimer languageGuardTimer_;
};
