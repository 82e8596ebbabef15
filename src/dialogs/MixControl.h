#pragma once
// One cell of the mixer: how much of one input goes into one output channel.
// The switch turns the input off and back on at the level it had.

#include <QWidget>
#include <memory>

namespace Ui {
class MixControl;
}

class NumSpin;

class MixControl : public QWidget {
    Q_OBJECT
public:
    explicit MixControl(QWidget* parent = nullptr);
    ~MixControl() override;

    void SetChannel(int ch);
    void SetInputIndex(int input);
    int Channel() const;
    // Enables the entry box and the switch when the current source feeds the input.
    void SetActive(bool on);
    // Shows the level byte; writes nothing.
    void Reload();
    NumSpin* Spin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void On_SPMIXEdit_Changed(int nPos);
    void On_SliderMix_Changed(int nPos);
    void On_Spin_Clicked();
    void On_SpinFocus_Out();
    void on_QBtn_switchOnOff_clicked(bool checked);

private:
    bool HasLevelByte() const;
    int LevelByte() const;
    void WriteLevelByte(int level);

    std::unique_ptr<Ui::MixControl> ui_;
    int CellChannel = -1;
    int CellInput = -1;
    int SavedLevel = 0;
    bool CellActive = true;
    // The box's text was typed into since its last commit.
    bool LevelTyped = false;
};
