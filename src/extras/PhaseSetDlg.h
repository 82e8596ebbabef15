#pragma once
// The polarity dialog of one output channel: its picture button flips the
// channel's polarity (item 31, which the change detector sends); the phase
// slider and entry box beside it store nothing.

#include "mainwindow/panels/PolarityDialog.h"

#include <QPointer>
#include <memory>

class myPushButton;

namespace Ui {
class PhaseSetDlg;
}

class PhaseSetDlg : public PolarityDialog {
    Q_OBJECT
public:
    explicit PhaseSetDlg(QWidget* parent = nullptr);
    ~PhaseSetDlg() override;

    // Shows output channel 0..5; any other number leaves the shown channel as it is.
    void setChannel(int channel);
    // A button outside the dialog that mirrors the polarity; it may be deleted first.
    void setLinkButton(myPushButton* button);
    // Shows the channel's polarity; writes nothing.
    void UpdatePhaseControls() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_QBtn_Phase_clicked();
    void SLOT_PhaseSliderChanged(int mPhase);
    void SLOT_PhaseSpinvalueChanged(int mPhase);

private:
    void ShowPolarityPicture(bool inverted);

    std::unique_ptr<Ui::PhaseSetDlg> ui_;
    QPointer<myPushButton> linkButton_;
    int channel_ = 0;
};
