#pragma once
// Keyboard and wheel stepping of the main window's entry boxes and sliders,
// and the rule that swallows stray Return, Enter and Escape presses. The main
// window's application-wide filter calls these; each returns true when it used
// the event, which is then not delivered.

#include "mainwindow/FocusList.h"
#include "model/Selection.h"

class PixmapSlider;
class QKeyEvent;
class QObject;
class QWidget;
class QWheelEvent;

// On the focused box of the list: Return and Enter commit it and focus the next
// box, Up and Down step it, Left and Right commit it and focus the box before or
// after it (row by row across the band area unless graphicEQ). Other keys and
// a list without the focus: not used.
bool KeyStepFocusedSpin(QKeyEvent* event, const QList<NumSpin*>& spins, const FocusListLayout& layout, bool graphicEQ);

// Up and Down step the focused slider of the list.
bool KeyStepFocusedSlider(QKeyEvent* event, const QList<PixmapSlider*>& sliders);

// On a dialog's focused slider Left and Right step it; on its focused entry
// box Up and Down step it, and Return or Enter commit it but count as unused,
// so the key goes on to the next rules.
bool KeyStepFocusedDialogControl(QKeyEvent* event, const QWidget& dialog);

// The wheel steps the focused box or slider of the list, wherever the pointer is.
bool WheelStepFocusedSpin(const QList<NumSpin*>& spins, QWheelEvent* event);
bool WheelStepFocusedSlider(const QList<PixmapSlider*>& sliders, QWheelEvent* event);

// A press of Return, Enter or Escape while KeySwallowFlag is set, except in the
// toolkit's own file dialogs, menus and message boxes. watched is the object the
// filter sees: the window first, then the widget the window hands the key to.
bool SwallowStrayKey(QObject* watched, QKeyEvent* event);
