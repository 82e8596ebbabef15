#pragma once
// One column of the equaliser area: the band number, the bandwidth, gain and
// frequency boxes, the gain slider and the band's bypass button, for one band
// of one output channel of CurProgram.

#include <QWidget>

#include <memory>

struct EQBand;

namespace Ui {
class OutEQControls;
}

class OutEQControls : public QWidget {
    Q_OBJECT
public:
    explicit OutEQControls(QWidget* parent = nullptr);
    ~OutEQControls() override;

    void InitControls();
    // The band 0..30 the column edits; its number shows band + 1.
    void SetBandIndex(int band);
    // The output channel 0..5 whose band the column shows; negative: none.
    void SetChannel(int channel);
    // Sets the controls from the image; nothing when no channel is set.
    void UpdateEQControls();
    // Frequency and bandwidth boxes together; off in graphic-EQ mode.
    void SetFreqBWEnabled(bool enabled);
    void SetSelected(bool selected);
    void FocusGainBox();

signals:
    void mouseEntered();
    // The column's band changed in CurProgram.
    void eqChanged(int band);
    void submit_DB_Changed();

public slots:
    void On_Change_EQFreq(int m_Freq);
    void On_Change_EditDB(int m_dB);
    void On_ChangeSliderDB(int m_dB);
    void On_Change_EQBW(int m_BW);
    void submit_EQ_Changed();

private slots:
    void on_QB_ByPass_clicked();

private:
    // The column's band in CurProgram, or nullptr while no valid channel is set.
    EQBand* Band() const;
    // Writes the gain word; true when it differed.
    bool StoreGain(int gain);
    void ShowBypassState();

    std::unique_ptr<Ui::OutEQControls> ui_;
    int band = 0;
    int channel = -1;
};
