/*
 * Turns the key presses and wheel turns that the main window's filter passes on into steps,
 * commits and focus moves on the focused entry box or slider of a list, and picks which Return,
 * Enter and Escape presses to swallow. Each entry point finds the focused control with
 * FocusedIndex, acts on it and returns true only when it used the event. In the band area, Left
 * and Right move by FocusBoxesPerColumn through the layout's indices, so the focus walks a row
 * across the columns. SwallowStrayKey first works out the widget that would get the key, then
 * spares the toolkit's own dialogs.
 */
#include "mainwindow/KeyStepping.h"

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "dialogs/DialogKeys.h"
#include "model/Selection.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWheelEvent>

#include <cstdlib>

namespace {
void FocusAt(const QList<NumSpin*>& spins, int index)
{
    // The commit's handlers may have rebuilt the list meanwhile.
    if (index >= 0 && index < spins.size())
        spins[index]->setFocus(Qt::OtherFocusReason);
}

// Left wraps from the first box to the last. In the band area of a parametric EQ it goes one
// column back on the same row, index - FocusBoxesPerColumn, and from the first column it wraps to
// the last column: gain to bandwidth, freq to gain. Elsewhere it goes to the previous box.
int LeftTarget(int index, int last, const FocusListLayout& layout, bool graphicEQ)
{
    if (index == 0)
        return last;
    // The test is strict, so bandStart itself steps to index - 1, out of the band area.
    if (!graphicEQ && index > layout.bandStart && index < layout.bandEnd) {
        if (index == layout.firstColumnGain)
            return layout.lastColumnBandwidth;
        if (index == layout.firstColumnFreq)
            return layout.lastColumnGain;
        return index - FocusBoxesPerColumn;
    }
    return index - 1;
}

// Mirror of LeftTarget: the last box wraps to the first, a band-area box goes one column on, and
// the last column wraps to the first column, bandwidth to gain and gain to freq.
int RightTarget(int index, int last, const FocusListLayout& layout, bool graphicEQ)
{
    if (index == last)
        return 0;
    // bandStart is included here, while bandEnd - 1 steps plainly to bandEnd, out of the band
    // area.
    if (!graphicEQ && index >= layout.bandStart && index < layout.bandEnd - 1) {
        if (index == layout.lastColumnBandwidth)
            return layout.firstColumnGain;
        if (index == layout.lastColumnGain)
            return layout.firstColumnFreq;
        return index + FocusBoxesPerColumn;
    }
    return index + 1;
}

// The toolkit's one-axis delta: the turn along the axis that moved most.
int WheelDelta(const QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    // On a tie, 0 and 0 included, the vertical turn is used.
    return std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
}

// One step per event, whatever the size of the delta: a positive turn steps up, a negative one
// down. Control needs stepAdd and stepRedu.
template <class Control>
bool WheelStepFocused(const QList<Control*>& controls, QWheelEvent* event)
{
    const int delta = WheelDelta(event);
    // Events that turn nothing (a touchpad scroll's begin and end) pass on.
    if (delta == 0)
        return false;
    const int index = FocusedIndex(controls);
    if (index < 0)
        return false;
    if (delta > 0)
        controls[index]->stepAdd();
    else
        controls[index]->stepRedu();
    return true;
}

// The widget that a key press to a window goes on to, as the toolkit picks it:
// the keyboard grabber, the open popup, else the active window's focus widget.
QWidget* KeyReceiver(QObject* watched)
{
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched);
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

bool IsToolkitDialog(const QWidget* widget)
{
    return qobject_cast<const QFileDialog*>(widget) || qobject_cast<const QMenu*>(widget)
        || qobject_cast<const QMessageBox*>(widget);
}

// Within one of the toolkit's file dialogs, menus or message boxes, or a popup
// of theirs. A completer's popup has no parent; its focus proxy leads back to
// the line edit it completes.
bool InToolkitDialog(const QWidget* widget)
{
    // The focus proxy is followed at most once in a walk, so proxies that point at each other
    // cannot loop.
    bool proxyFollowed = false;
    while (widget) {
        if (IsToolkitDialog(widget))
            return true;
        const QWidget* next = widget->parentWidget();
        if (!next && !proxyFollowed) {
            next = widget->focusProxy();
            proxyFollowed = true;
        }
        widget = next;
    }
    return false;
}
}

// Commits come before focus moves, so the box takes its value before it loses the focus; FocusAt
// then checks the target against the list as it stands after the commit.
bool KeyStepFocusedSpin(QKeyEvent* event, const QList<NumSpin*>& spins, const FocusListLayout& layout, bool graphicEQ)
{
    const int index = FocusedIndex(spins);
    if (index < 0)
        return false;
    NumSpin* box = spins[index];
    const int last = spins.size() - 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        box->submitValue();
        FocusAt(spins, index == last ? 0 : index + 1);
        return true;
    case Qt::Key_Up:
        box->stepAdd();
        return true;
    case Qt::Key_Down:
        box->stepRedu();
        return true;
    case Qt::Key_Left:
        box->submitValue();
        FocusAt(spins, LeftTarget(index, last, layout, graphicEQ));
        return true;
    case Qt::Key_Right:
        box->submitValue();
        FocusAt(spins, RightTarget(index, last, layout, graphicEQ));
        return true;
    default:
        return false;
    }
}

bool KeyStepFocusedSlider(QKeyEvent* event, const QList<PixmapSlider*>& sliders)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int index = FocusedIndex(sliders);
    if (index < 0)
        return false;
    if (key == Qt::Key_Up)
        sliders[index]->stepAdd();
    else
        sliders[index]->stepRedu();
    return true;
}

// A focused slider of the dialog is served first: Right steps it up, Left steps it down, and any
// other key, Up and Down included, is left unused. Only when no slider has the focus do the entry
// boxes get Up, Down, Return and Enter.
bool KeyStepFocusedDialogControl(QKeyEvent* event, const QWidget& dialog)
{
    const QList<PixmapSlider*> sliders = dialog.findChildren<PixmapSlider*>();
    const int slider = FocusedIndex(sliders);
    if (slider >= 0) {
        if (event->key() == Qt::Key_Left)
            sliders[slider]->stepRedu();
        else if (event->key() == Qt::Key_Right)
            sliders[slider]->stepAdd();
        else
            return false;
        return true;
    }
    const QList<NumSpin*> spins = dialog.findChildren<NumSpin*>();
    const int box = FocusedIndex(spins);
    if (box < 0)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
        spins[box]->stepAdd();
        return true;
    case Qt::Key_Down:
        spins[box]->stepRedu();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        spins[box]->submitValue();
        return false;
    default:
        return false;
    }
}

bool WheelStepFocusedSpin(const QList<NumSpin*>& spins, QWheelEvent* event)
{
    return WheelStepFocused(spins, event);
}

bool WheelStepFocusedSlider(const QList<PixmapSlider*>& sliders, QWheelEvent* event)
{
    return WheelStepFocused(sliders, event);
}

bool SwallowStrayKey(QObject* watched, QKeyEvent* event)
{
    // Releases always pass, and nothing is swallowed while KeySwallowFlag is clear.
    if (event->type() != QEvent::KeyPress || !KeySwallowFlag || !IsStrayKey(event->key()))
        return false;
    // The receiver decides, not watched, so a key that the window is about to hand to a file
    // dialog is spared at both stages.
    return !InToolkitDialog(KeyReceiver(watched));
}
