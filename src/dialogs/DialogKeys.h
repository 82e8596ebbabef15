#pragma once
// Key handling the dialogs share: the walk over a dialog's list of entry
// boxes, and the keys that would close or accept a dialog.

#include <QApplication>
#include <QList>

class NumSpin;
class QKeyEvent;

// The focused control of the list, -1 when none has the focus.
template <class Control>
int FocusedIndex(const QList<Control*>& controls)
{
    // The key and wheel filters run for every event: without a focus widget the list is not walked.
    if (!QApplication::focusWidget())
        return -1;
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i]->hasFocus())
            return i;
    }
    return -1;
}

// On the list's focused box: Return, Enter and Right focus the next box
// (after the last, the first), Left the one before (before the first, the
// last), Up and Down step the box. True for those keys; false for any other
// key and when no box of the list has the focus.
bool WalkSpinList(const QList<NumSpin*>& spins, QKeyEvent* event);

// Return, Enter and Escape.
bool IsStrayKey(int key);
