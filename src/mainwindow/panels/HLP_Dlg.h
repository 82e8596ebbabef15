#pragma once
// One filter of the current output channel's crossover: type, slope, a dial
// over the crossover frequency list and a frequency box. The main window
// builds a high-pass and a low-pass panel; every edit is copied to the
// channels linked with the current one.

#include <QWidget>

#include <initializer_list>
#include <memory>

class ComBoxBtn;
class NumSpin;
class PixmapSlider;
class QPushButton;
struct HLPItem;

namespace Ui {
class HLP_Dlg;
}

class HLP_Dlg : public QWidget {
    Q_OBJECT
public:
    // What hlpChanged reports: the curve view's numbers of the two filters.
    static constexpr int HighPassChanged = 31;
    static constexpr int LowPassChanged = 32;

    explicit HLP_Dlg(QWidget* parent = nullptr);
    ~HLP_Dlg() override;

    void InitControls();
    // Called once: true for the high-pass panel, false for the low-pass one.
    void SetPassKind(bool highPass);
    // Sets the panel's filter controls from CurProgram (signals blocked).
    void UpdateHLPControls();
    // Refills the slope boxes with what CurOutCH offers, then refreshes.
    void UpdateSlopeItems();
    void ChangeLanguage();
    void FocusFreqBox();
    void SetHPType(int type);
    void SetLPType(int type);
    // True for a second after a refill or retranslation: the type and slope
    // boxes ignore their changes meanwhile.
    bool IsRefillGuarded() const { return guard; }

signals:
    // HighPassChanged or LowPassChanged after an edit of that filter.
    void hlpChanged(int item);

private slots:
    void SLOT_HiFreq_SpinChanged(int mHifreq);
    void SLOT_LoFreq_SpinChanged(int mLoFreq);
    void on_QComBox_LoType_currentIndexChanged(int index);
    void on_QComBox_HiType_currentIndexChanged(int index);
    void on_QComBox_HiOct_currentIndexChanged(int index);
    void on_QComBox_LoOct_currentIndexChanged(int index);
    void on_QBtn_Hi_ButterW_clicked();
    void on_QBtn_Hi_Bessel_clicked();
    void on_QBtn_Hi_LinkRil_clicked();
    void on_QBtn_Lo_ButterW_clicked();
    void on_QBtn_Lo_Bessel_clicked();
    void on_QBtn_Lo_LinkRil_clicked();
    void SLOT_HiDialFreq_Changed(int mHiFreq);
    void SLOT_LoDialFreq_Changed(int mLoFreq);

private:
    struct FilterControls {
        ComBoxBtn* type;
        ComBoxBtn* slope;
        PixmapSlider* dial;
        NumSpin* freq;
    };
    FilterControls Controls(bool high) const;
    void StartGuard();
    void ShowTypeBox(bool high);
    // The frequency the other filter leaves this one, kept within the boxes' range.
    int CurrentOutput() const;
    void CommitFreq(bool high, int hz, bool fromDial);
    void ChooseType(bool high, int index);
    void ChooseSlope(bool high, int index);
    void SetType(bool high, int type);
    void CheckTypeButton(QPushButton* clicked, std::initializer_list<QPushButton*> group);
    // Applies the write to the current channel's crossover and to its linked channels'.

    std::unique_ptr<Ui::HLP_Dlg> ui_;
    bool guard = false;
    bool highPass = false;
};
