#pragma once
// Input as a user's hand gives it: through the window system, so that a
// window blocked by a modal window gets nothing, as on a desktop. Events sent
// to a widget directly would reach it even then.

#include "support/LinkTimes.h"

#include "controls/QMsgBox.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace testsupport {

// A left click on the middle of a control, given to its window.
inline bool ClickAsUser(QWidget* control)
{
    if (!control || !control->isVisible())
        return false;
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(top, control->rect().center()));
    return true;
}

// The window system delivers a close request (and any input) to a window
// unless a modal window is registered: one that is registered but no longer
// shown blocks every window for good.
inline bool NoModalWindowLeftBehind()
{
    QWindow* modal = QGuiApplication::modalWindow();
    return !modal || modal->isVisible();
}

// Every window other than the main one gone, so that the main window is
// the one that takes input.
inline bool OnlyTheMainWindowShows(const QWidget* main)
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::none_of(tops.cbegin(), tops.cend(),
                        [main](const QWidget* w) { return w != main && w->isVisible(); });
}

// The message boxes showing under a title, oldest first.
inline QList<QMsgBox*> ShownMsgBoxes(const QString& title)
{
    QList<QMsgBox*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMsgBox*>(top);
        if (box && box->isVisible() && box->windowTitle() == title)
            shown << box;
    }
    return shown;
}
inline QList<QMsgBox*> LostLinkBoxes() { return ShownMsgBoxes(QStringLiteral("USB连接已断开")); }

// Clicks the window's close button and runs the program's event loop as
// main does: true when the window ended it with its own exit code. A window
// that takes no click leaves the loop to the time limit.
inline bool ClosesOnRequest(QWidget* window, int limitMs = LinkWaitMs)
{
    constexpr int TimedOut = 99;
    QPointer<QWidget> closing(window);
    QTimer::singleShot(0, window, [closing] {
        if (closing)
            ClickAsUser(closing->findChild<QWidget*>(QStringLiteral("btnMenu_Close")));
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(TimedOut); });
    limit.start(limitMs);
    return QApplication::exec() == 0;
}
}
