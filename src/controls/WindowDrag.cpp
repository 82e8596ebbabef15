/*
 * Drags a window by filtering its own mouse events. A left press above zoneEnd records the press
 * point. Each later move with a button held places the window so that point stays under the
 * pointer. A release ends the drag. Building one also installs the application-wide
 * WindowPlaceSync, once.
 */
#include "controls/WindowDrag.h"

#include "controls/WindowPlaceSync.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(QWidget* window, float zoneEnd)
    : QObject(window)
    , window_(window)
    , zoneEnd_(zoneEnd)
{
    window->installEventFilter(this);
    WindowPlaceSync::Install();
}

void WindowDrag::release()
{
    dragging_ = false;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // For example, zoneEnd 30.5 takes a press at y 30 and passes one at y 31 on to the window.
        if (mouse->button() != Qt::LeftButton || float(mouse->pos().y()) >= zoneEnd_)
            return false;
        dragging_ = true;
        // The press's place in the window, as the window system gives it.
        offset_ = mouse->pos();
        mouse->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!dragging_ || mouse->buttons() == Qt::NoButton)
            return false;
        // A native frame lies outside the window's own area.
        const QPoint frame = window_->geometry().topLeft() - window_->pos();
        window_->move(mouse->globalPos() - offset_ - frame);
        mouse->accept();
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        return false;
    default:
        return false;
    }
}
