#pragma once
// One output strip of the main window: channel select button, polarity and
// mute, gain box and slider, delay box and slider, and the channel-type
// button. It edits the channel's settings item of CurProgram; a gain edit also
// moves every channel linked with this one by the same step.

#include <QPointer>
#include <QWidget>

#include <memory>

class PolarityDialog;

namespace Ui {
class CH_OutRoute;
}

class CH_OutRoute : public QWidget {
    Q_OBJECT
public:
    explicit CH_OutRoute(QWidget* parent = nullptr);
    ~CH_OutRoute() override;

    // The output 0..5 this strip shows; set once, right after construction.
    void SetRouteID(int channel);
    // Shows the channel's settings and type from the image; writes nothing.
    void UpdateRouteControls();
    // The delay box shows the delay again in the unit of DelayUnit.
    void UpdateDelayUnit();
    // Lights the channel button: the current channel and the channels linked with it.
    void SetSelected(bool selected);
    void SetCHMapLocked(bool locked);
    void UpdateCHTypeButton();
    void ChangeLanguage();
    // A polarity dialog of this strip's output, refreshed with the strip;
    // the program opens none. It may close first.
    void SetPolarityDialog(PolarityDialog* dialog);

signals:
    void routeIDChanged(int channel);
    // Emitted for each linked channel whose gain a gain edit here changed; the
    // main window refreshes that channel's strip.
    void update_LinkCHGain(int channel);
    // The channel button was clicked: the main window selects this output
    // (selection marks, CurOutCH, panel refresh).
    void selectOutputChannel(int channel);
    // The current channel got a new type, whose crossover and input-mix
    // defaults are now in the image: the main window refreshes every panel
    // but the strips and the master-gain panel (the argument is true).
    void updateAllControls(bool skipRoutes);

private slots:
    void on_QButton_CH_clicked();
    void on_QCH_B_Pharse_clicked();
    void on_QCH_B_Mute_clicked();
    void On_Change_GainToSlider(int m_Gain);
    void On_Change_GainToSpin(int m_Gain);
    void On_CHType_Changed();
    void On_Change_PhaseType(int mPhaseType);
    void On_SPDelay_Changed(int nDelay);
    void On_SliderDelay_Changed(int nDelay);

private:
    void InitControls();
    void UpdatePolarityPixmaps();
    // Writes the gain as the window's rule has it, linked outputs following.
    void ApplyGain(int gain);

    std::unique_ptr<Ui::CH_OutRoute> ui_;
    QPointer<PolarityDialog> polarityDlg_;
    int routeID_ = 0;
};
