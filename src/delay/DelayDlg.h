#pragma once
// The delay of every output at the place of its loudspeaker on a plan of the
// car. Each channel type has an A and a B place (a second output of the same
// type); editing a box writes that output's delay and shifts the outputs
// linked with it by the same amount. Deletes itself when closed. Its
// geometry keeps the design size at every scale, and so do its texts (the
// form's style sheet): a scaled font cuts "20.000" in the 42-pixel boxes.

#include "controls/WindowDrag.h"

#include <QDialog>
#include <QList>
#include <memory>

class DelayArrowWidget;
class NumSpin;
class myPushButton;

namespace Ui {
class DelayDlg;
}

class DelayDlg : public QDialog {
    Q_OBJECT
public:
    explicit DelayDlg(QWidget* parent = nullptr);
    ~DelayDlg() override;

    // Selects an output as if its box had been clicked.
    void SetCurrentCH(int channel);
    // Shows the image again (types, delays, links, the unit): after a read
    // of the processor, a recall, a file load or an edit in the main window.
    void Refresh();
    void ChangeLanguage();

signals:
    // The dialog wrote this output's delay; the owner refreshes its own delay displays.
    void UpdateDelay(int channel);
    // The close button was clicked; the dialog closes and deletes itself right after.
    void closeDelayDlg();
    // A box took the focus and made its output current.
    void CHPormpt_Clicked(int channel);
    // DelayUnit was chosen in the unit list; other windows' delay texts follow it here.
    void delayUintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_QB_CloseDlg_clicked();
    void on_QB_minimize_clicked();
    void DelayBtnClicked();
    void DelaySpinChanged(int mDelay);
    void DelaySpinClicked();
    void On_DelayUint_CurChanged(int index);

private:
    void InitControls();
    // Selects DelayUnit's entry of the unit list.
    void ShowUnit();
    void UpdateDelayControls();
    void UpdateLinkButtons();
    // The edit of the box that took the focus last: its output and the linked ones.
    void EditDelay(const NumSpin* box, int mDelay);

    std::unique_ptr<Ui::DelayDlg> ui_;
    int curChannel_ = -1;
    WindowDrag drag_;
    DelayArrowWidget* badge_ = nullptr;
    QList<myPushButton*> aButtons_;
    QList<myPushButton*> bButtons_;
    QList<myPushButton*> allButtons_;
    QList<NumSpin*> aBoxes_;
    QList<NumSpin*> bBoxes_;
    QList<NumSpin*> allBoxes_;
    QList<int> bOutputs_;
    // The box that took the focus last, and what it showed then or wrote since:
    // a stored delay outside the range shows limited, and that limit is no edit.
    const NumSpin* editBox_ = nullptr;
    int editBase_ = 0;
    // While Refresh shows the image: nothing the boxes do is an edit.
    bool refreshing_ = false;
};
