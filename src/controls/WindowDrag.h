#pragma once
// Moves a frameless window while the left button, pressed within its top rows,
// is held: the message box, the dialogs and the main window share it. It
// filters the window's own mouse events, so presses that its children leave
// unused reach it too.

#include <QObject>
#include <QPoint>

class QWidget;

class WindowDrag : public QObject {
public:
    // Presses whose y inside the window lies below zoneEnd start a drag. The
    // end may be fractional (a scaled row count) and is compared unrounded.
    WindowDrag(QWidget* window, float zoneEnd);

    // Ends a drag whose release the window will not see (it hides, say).
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    float zoneEnd_;
    bool dragging_ = false;
    // Where the press came in the window.
    QPoint offset_;
};
