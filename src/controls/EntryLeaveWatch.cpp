#include "controls/EntryLeaveWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

PressBeforeCommit::PressBeforeCommit(const QPoint& pos, ulong timestamp)
    : QEvent(EventType()), pos_(pos), timestamp_(timestamp)
{
    ignore();
}

QEvent::Type PressBeforeCommit::EventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

EntryLeaveWatch::EntryLeaveWatch(QWidget* entry) : QObject(entry), entry_(entry) {}

void EntryLeaveWatch::SetWatching(bool watching)
{
    if (watching == watching_)
        return;
    watching_ = watching;
    // A press on its way when the box took or lost the focus is the toolkit's.
    pressArrived_ = false;
    if (watching)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

// A press reaches the window first, as the window system gives it; then the
// toolkit moves the focus for it and hands it to the widget under the
// pointer, and, when that widget ignores it, to each parent in turn. Only
// that first widget counts: a press that gave the box its focus on its way
// (a slider that hands its focus to its box) must not take it back from a
// parent.
bool EntryLeaveWatch::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press)
        return false;
    if (watched->isWindowType()) {
        pressArrived_ = true;
        TellPressedWidget(watched, event);
        return false;
    }
    const bool firstWidget = watched->isWidgetType() && std::exchange(pressArrived_, false);
    if (firstWidget && LeavesEntry(static_cast<QWidget*>(watched)))
        entry_->clearFocus();
    return false;
}

// A box that still has the focus once the toolkit has moved it for the press
// is being left without it.
bool EntryLeaveWatch::LeavesEntry(const QWidget* pressed) const
{
    return entry_->hasFocus() && pressed->window() == entry_->window() && pressed != entry_
           && !entry_->isAncestorOf(pressed);
}

void EntryLeaveWatch::TellPressedWidget(const QObject* window, const QEvent* press) const
{
    QWidget* top = entry_->window();
    if (!entry_->hasFocus() || top->windowHandle() != window)
        return;
    const auto* mouse = static_cast<const QMouseEvent*>(press);
    const QPoint at = mouse->localPos().toPoint();
    QWidget* under = top->childAt(at);
    for (QWidget* w = under; w && w != top; w = w->parentWidget()) {
        if (w == entry_ || entry_->isAncestorOf(w))
            return;
        PressBeforeCommit notice(w->mapFrom(top, at), mouse->timestamp());
        QCoreApplication::sendEvent(w, &notice);
        if (notice.isAccepted())
            return;
    }
}
