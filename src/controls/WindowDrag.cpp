#include "controls/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(float zoneEnd)
    : zoneEnd_(zoneEnd)
{
}

bool WindowDrag::press(const QWidget* window, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || float(event->pos().y()) >= zoneEnd_)
        return false;
    dragging_ = true;
    offset_ = event->globalPos() - window->pos();
    event->accept();
    return true;
}

bool WindowDrag::move(QWidget* window, QMouseEvent* event)
{
    if (!dragging_ || event->buttons() == Qt::NoButton)
        return false;
    window->move(event->globalPos() - offset_);
    event->accept();
    return true;
}

void WindowDrag::release()
{
    dragging_ = false;
}
