/*
 * Drags a window by its top rows. The press records the cursor's offset from the window's corner,
 * each move keeps that offset while any button is held, and the release ends the drag.
 */
#include "dialogs/DialogDrag.h"

#include <QMouseEvent>
#include <QWidget>

DialogDrag::DialogDrag(int zoneHeight)
    : zoneHeight_(zoneHeight)
{
}

bool DialogDrag::press(const QWidget* window, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->pos().y() >= zoneHeight_)
        return false;
    dragging_ = true;
    // Keeping this offset stops the window from jumping to put its corner under the cursor.
    offset_ = event->globalPos() - window->pos();
    event->accept();
    return true;
}

bool DialogDrag::move(QWidget* window, QMouseEvent* event)
{
    if (!dragging_ || event->buttons() == Qt::NoButton)
        return false;
    window->move(event->globalPos() - offset_);
    event->accept();
    return true;
}

void DialogDrag::release()
{
    dragging_ = false;
}
