/*
 * Installed once as an application-wide filter, it watches presses sent to window handles. When
 * the on-screen corner worked out from a press differs from the widget's stored geometry, it moves
 * the widget by the difference. It never consumes the event.
 */
#include "controls/WindowPlaceSync.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {
QWidget* TopLevelOf(const QObject* window)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}
}

void WindowPlaceSync::Install()
{
    static WindowPlaceSync* installed = nullptr;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new WindowPlaceSync(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool WindowPlaceSync::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType())
        return false;
    QWidget* top = TopLevelOf(watched);
    if (!top || top->windowType() == Qt::Popup)
        return false;
    const auto* press = static_cast<const QMouseEvent*>(event);
    // For example, screen point 500,300 less window point 20,10 gives a shown corner of 480,290.
    const QPoint shown = (press->screenPos() - press->windowPos()).toPoint();
    const QPoint held = top->geometry().topLeft();
    if (shown != held)
        top->move(top->pos() + shown - held);
    return false;
}
