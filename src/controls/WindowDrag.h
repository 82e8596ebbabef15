#pragma once
// Moves a frameless window while the left button, pressed within its top rows,
// is held: the message box, the dialogs and the main window share it.

#include <QPoint>

class QMouseEvent;
class QWidget;

class WindowDrag {
public:
    // Presses whose y inside the window lies below zoneEnd start a drag. The
    // end may be fractional (a scaled row count) and is compared unrounded.
    explicit WindowDrag(float zoneEnd);

    // Each returns true when it took the event.
    bool press(const QWidget* window, QMouseEvent* event);
    bool move(QWidget* window, QMouseEvent* event);
    void release();

private:
    float zoneEnd_;
    bool dragging_ = false;
    QPoint offset_;
};
