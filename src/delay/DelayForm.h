#pragma once
// One row that edits the delay of the selected output CurOutCH: an entry box
// and a slider over the same value, minus and plus buttons that step the
// slider, and three buttons that choose the delay unit DelayUnit. Linked
// outputs are left alone. Its geometry keeps the design size at every scale,
// and so do its texts (the form's style sheet): a scaled font cuts the label.

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class DelayForm;
}

class DelayForm : public QWidget {
    Q_OBJECT
public:
    explicit DelayForm(QWidget* parent = nullptr);
    ~DelayForm() override;

    // Loads the delay of CurOutCH and the unit buttons; the owner calls it when the selection changes.
    void UpdateDelayValue();
    void ChangeLanguage();

private slots:
    void SLOT_SpinDelayChanged(int mDelay);
    void SLOT_SliderDelayChanged(int mDelay);
    void SLOT_DelayRedu();
    void SLOT_DelayAdd();
    void on_QBtn_Uint_CM_clicked();
    void on_QBtn_Uint_MS_clicked();
    void on_QBtn_Uint_INCH_clicked();

private:
    void InitControls();
    void UpdateUnitButtons();
    void UpdateUnitText();
    // Writes the delay of CurOutCH when it differs; false when nothing was written.
    bool WriteSelectedDelay(int mDelay);
    // An edit made in the box: written, and the slider follows.
    void WriteShownDelay(int mDelay);

    std::unique_ptr<Ui::DelayForm> ui_;
    QString hlpPath_;
    QString unitPath_;
    // What the box showed when it took the focus, or after its last edit.
    int focusValue_ = 0;
};
