/*
 * A left press sets the drag flag and reports its global position; the release runs the button's
 * own handling and then clears the flag.
 */
#include "delay/DragDelayWidget.h"

#include <QMouseEvent>

DragDelayWidget::DragDelayWidget(QWidget* parent)
    : QPushButton(parent)
{
}

void DragDelayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    emit mousePress(mapToGlobal(event->pos()));
}

void DragDelayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    pressed_ = false;
}
