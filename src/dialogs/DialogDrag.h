#pragma once
// Moves a window while the left button, pressed within its top rows, is held.

#include <QPoint>

class QMouseEvent;
class QWidget;

class DialogDrag {
public:
    // Presses whose y inside the window is below zoneHeight start a drag; not scaled.
    explicit DialogDrag(int zoneHeight);

    // Each returns true when it took the event.
    bool press(const QWidget* window, QMouseEvent* event);
    bool move(QWidget* window, QMouseEvent* event);
    void release();

private:
    int zoneHeight_;
    bool dragging_ = false;
    QPoint offset_;
};
