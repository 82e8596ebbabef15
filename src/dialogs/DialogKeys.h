#pragma once
// Key handling the dialogs share: the walk over a dialog's list of entry
// boxes, and the keys that would close or accept a dialog.

#include <QList>

class NumSpin;
class QKeyEvent;

// The focused box of the list, -1 when none has the focus.
int FocusedSpinIndex(const QList<NumSpin*>& spins);

// On the list's focused box: Return, Enter and Right focus the next box
// (after the last, the first), Left the one before (before the first, the
// last), Up and Down step the box. True for those keys; false for any other
// key and when no box of the list has the focus.
bool WalkSpinList(const QList<NumSpin*>& spins, QKeyEvent* event);

// Return, Enter and Escape.
bool IsStrayKey(int key);
