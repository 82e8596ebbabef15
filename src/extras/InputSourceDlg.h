#pragma once
// The input-source panel: four source buttons and two combo boxes that write
// the input source and the mixer's source into the system data. A source
// button is refused while the processor reports that it is locked.
//
// Signals for the main window, which connects them directly:
// - setBusyFlag(): a source change is about to be stored; status replies are
//   to be ignored for the next second.
// - updateGainControls(): the input source changed; the master-gain panel is
//   to show the volume of the new source.
// - updateMainGain(): declared for the main window; the panel never emits it.

#include <QList>
#include <QTimer>
#include <QWidget>

class QPushButton;

namespace Ui {
class InputSourceDlg;
}

class InputSourceDlg : public QWidget {
    Q_OBJECT
public:
    explicit InputSourceDlg(QWidget* parent = nullptr);
    ~InputSourceDlg() override;

    // Shows the system data; writes nothing.
    void UpdateSourceControls();
    void ChangeLanguage();
    // The layout of buttons only: the digital button in device mode 1, no combo boxes.
    void SetButtonMode();

signals:
    void setBusyFlag();
    void updateGainControls();
    void updateMainGain();

private slots:
    void SLOT_Source_Changed();
    void on_QCom_InputSource_currentIndexChanged(int index);
    void on_QCom_MixerSource_currentIndexChanged(int index);

private:
    void UpdateMixerStyle();

    Ui::InputSourceDlg* ui_;
    // Set for a while after a language change, when refilling the combo boxes
    // reports choices the user did not make.
    bool languageGuard_ = false;
    QTimer languageGuardTimer_;
    QList<QPushButton*> sourceButtons_;
};
