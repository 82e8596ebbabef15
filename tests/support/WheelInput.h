#pragma once
// A turn of the mouse wheel, sent straight to a widget at its middle.

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace testsupport {

// Up for notches > 0, down for notches < 0; true when the widget took it.
inline bool WheelNotch(QWidget* widget, int notches = 1)
{
    const QPoint at = widget->rect().center();
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(),
                     QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &turn);
    return turn.isAccepted();
}

}
