#include "controls/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(QWidget* window, float zoneEnd)
    : QObject(window)
    , window_(window)
    , zoneEnd_(zoneEnd)
{
    window->installEventFilter(this);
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
        if (mouse->button() != Qt::LeftButton || float(mouse->pos().y()) >= zoneEnd_)
            return false;
        dragging_ = true;
        offset_ = mouse->globalPos() - window_->pos();
        mouse->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!dragging_ || mouse->buttons() == Qt::NoButton)
            return false;
        window_->move(mouse->globalPos() - offset_);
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
