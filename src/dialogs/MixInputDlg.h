#pragma once
// The mixer: for every output channel, how much of each input goes into it.
// Edits change CurProgram only; the levels reach the processor inside
// whole-channel writes.

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui {
class MixInputDlg;
}

class MixRouteWidget;
class NumSpin;
class QKeyEvent;
class QLabel;

class MixInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit MixInputDlg(QWidget* parent = nullptr);
    ~MixInputDlg() override;

    // The mixer's keyboard navigation over its enabled entry boxes. The main
    // window's application-wide filter calls it for key presses while the
    // mixer is open; true when the key was used.
    bool HandleSpinKeys(QKeyEvent* event);
    const QList<NumSpin*>& Spins() const { return SpinList; }

public slots:
    // Shows the image's levels again.
    void InitMixData();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildColumns();
    void ApplyMode();
    void SetInputLabels();
    void CollectSpins();

    std::unique_ptr<Ui::MixInputDlg> ui_;
    QList<MixRouteWidget*> Columns;
    QList<QLabel*> RowLabels;
    QList<NumSpin*> SpinList;
};
