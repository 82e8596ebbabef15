// The main window as the application's event filter: keyboard and wheel
// stepping of its entry boxes and sliders, and stray dialog keys swallowed.

#include "mainwindow/Ormix.h"

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "dialogs/MixInputDlg.h"
#include "mainwindow/KeyStepping.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/PolarityDialog.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

bool Ormix::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyStepFocused(watched, static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return WheelStepFocused(static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

void Ormix::SetKeySwallowFlag(bool on)
{
    KeySwallowFlag = on ? 1 : 0;
}

// Each crossover panel refills its slope lists for the selected output and
// keeps its boxes' change handlers quiet for a second while it settles.
void Ormix::BuildFocusList()
{
    HiPassPanel->UpdateSlopeItems();
    LoPassPanel->UpdateSlopeItems();
    FocusList = BuildSpinFocusList(focusPanels_, ShownEQBands(CurOutCH), &focusLayout_);
}

// The filter sees every event of the application: the lists are only built
// when the focus lies in this window.
bool Ormix::HasFocusInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

bool Ormix::KeyStepFocused(QObject* watched, QKeyEvent* event)
{
    if (HasFocusInside()) {
        const bool graphicEQ = CurProgram.channels[std::size_t(CurOutCH)].settings.eqMode() != 0;
        if (KeyStepFocusedSpin(event, graphicEQ ? EnabledSpins(FocusList) : FocusList, focusLayout_, graphicEQ))
            return true;
        if (KeyStepFocusedSlider(event, findChildren<PixmapSlider*>()))
            return true;
    }
    if (PhaseDlgWnd && KeyStepFocusedDialogControl(event, *PhaseDlgWnd))
        return true;
    if (MixerDlg)
        return MixerDlg->HandleSpinKeys(event);
    return SwallowStrayKey(watched, event);
}

bool Ormix::WheelStepFocused(QWheelEvent* event)
{
    if (HasFocusInside()
        && (WheelStepFocusedSpin(findChildren<NumSpin*>(), event)
            || WheelStepFocusedSlider(findChildren<PixmapSlider*>(), event)))
        return true;
    if (PhaseDlgWnd
        && (WheelStepFocusedSpin(PhaseDlgWnd->findChildren<NumSpin*>(), event)
            || WheelStepFocusedSlider(PhaseDlgWnd->findChildren<PixmapSlider*>(), event)))
        return true;
    return MixerDlg && WheelStepFocusedSpin(MixerDlg->Spins(), event);
}
