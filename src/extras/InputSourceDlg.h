#pragma once
// The input-source panel: four source buttons and two combo boxes that write
// the input source and the mixer's source into the system data. A source
// button is refused while the processor reports that it is locked. Each
// change asks the main window (MainWnd) for its busy second, and a new input
// source for the master volume of that source.
//
// Signal:
// - updateMainGain(): declared for the main window; the panel never emits it.

#include <QList>
#include <QTimer>
#include <QWidget>
#include <memory>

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
    void updateMainGain();

private slots:
    void SLOT_Source_Changed();
    void on_QCom_InputSource_currentIndexChanged(int index);
    void on_QCom_MixerSource_currentIndexChanged(int index);

private:
    void UpdateMixerStyle();

    std::unique_ptr<Ui::InputSourceDlg> ui_;
    // Set for a while after a language change, when refilling the combo boxes
    // reports choices the user did not make.
    bool languageGuard_ = false;
    QTimer languageGuardTimer_;
    QList<QPushButton*> sourceButtons_;
};
