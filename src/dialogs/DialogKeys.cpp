/*
 * Keyboard walk over a list of entry boxes. The focused box's index picks which neighbour to focus
 * or which box to step, and the walk wraps at both ends of the list.
 */
#include "dialogs/DialogKeys.h"

#include "controls/NumSpin.h"

#include <QKeyEvent>

bool WalkSpinList(const QList<NumSpin*>& spins, QKeyEvent* event)
{
    const int focused = FocusedIndex(spins);
    if (focused < 0)
        return false;
    const int count = spins.size();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        spins[(focused + 1) % count]->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Left:
        // Adding count before subtracting keeps the index non-negative. With 4 boxes and the first
        // focused, (0 + 4 - 1) % 4 gives 3, the last box.
        spins[(focused + count - 1) % count]->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Up:
        spins[focused]->stepAdd();
        return true;
    case Qt::Key_Down:
        spins[focused]->stepRedu();
        return true;
    default:
        return false;
    }
}

bool IsStrayKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
