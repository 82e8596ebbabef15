#pragma once
// Input as a user's hand gives it: through the window system, so that a
// window blocked by a modal window gets nothing, as on a desktop. Events sent
// to a widget directly would reach it even then.

#include "support/LinkTimes.h"

#include "controls/NumSpin.h"
#include "controls/QMsgBox.h"
#include "controls/myPushButton.h"
#include "mainwindow/Ormix.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "model/Selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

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

// A spot of the window that only the window itself covers.
inline QPoint BackgroundSpot(QWidget* window)
{
    for (int y = window->height() / 2; y < window->height(); y += 4)
        for (int x = 4; x < window->width(); x += 4)
            if (!window->childAt(x, y))
                return {x, y};
    return {};
}

// Presses at one point of the window, moves the held pointer to another and
// lets go, as a hand drags.
inline void DragAsUser(QWidget* window, const QPoint& from, const QPoint& to)
{
    QWindow* handle = window->windowHandle();
    QTest::mouseMove(handle, from);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

// Two left clicks on the middle of a control, handed to the window system
// back to back as a hand faster than a double click gives them: both arrive
// before the event loop runs anything the first one posted.
inline bool PressTwiceAsUser(QWidget* control)
{
    if (!control || !control->isVisible())
        return false;
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    const QPointF at = control->mapTo(top, control->rect().center());
    const QPointF global = window->mapToGlobal(at.toPoint());
    // Far apart in the window system's time, so no double click is made of them.
    constexpr int ClickApartMs = 10000;
    static int timestamp = 0;
    for (int click = 0; click < 2; ++click) {
        timestamp += ClickApartMs;
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, timestamp);
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, ++timestamp);
    }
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

// The first shown top-level window of a kind.
template <class T>
T* ShownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(top); window && window->isVisible())
            return window;
    return nullptr;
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
// The title of the box that tells the link is lost.
inline const QString LostLinkTitle = QStringLiteral("USB连接已断开");
inline QList<QMsgBox*> LostLinkBoxes()
{
    return ShownMsgBoxes(LostLinkTitle);
}

// Asks the window to close as request() does, from inside the program's event
// loop run as main does: true when the window ended it with its own exit code.
// A window that takes no request leaves the loop to the time limit.
inline bool EndsTheLoopOnRequest(QWidget* window, const std::function<void(QWidget*)>& request,
                                 int limitMs = LinkWaitMs)
{
    constexpr int TimedOut = 99;
    QPointer<QWidget> closing(window);
    QTimer::singleShot(0, window, [closing, request] {
        if (closing)
            request(closing);
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(TimedOut); });
    limit.start(limitMs);
    return QApplication::exec() == 0;
}

// Clicks the window's close button as the request.
inline bool ClosesOnRequest(QWidget* window, int limitMs = LinkWaitMs)
{
    return EndsTheLoopOnRequest(
        window, [](QWidget* w) { ClickAsUser(w->findChild<QWidget*>(QStringLiteral("btnMenu_Close"))); }, limitMs);
}

// The window manager's close, as its title bar's button or a key gives it.
inline void CloseFromTheWindowManager(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Keys typed into whatever has the focus, through the window system.
inline void TypeAsUser(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Clicks a box as a user does and types into it once its text is selected.
inline bool TypeAsUserInto(QWidget* window, NumSpin* box, const QString& text)
{
    if (!ClickAsUser(box) || !QTest::qWaitFor([box] { return box->hasFocus(); }, LinkWaitMs)
        || !QTest::qWaitFor([box] { return box->findChild<QLineEdit*>()->selectedText() == box->text(); },
                            LinkWaitMs))
        return false;
    TypeAsUser(window, text);
    return true;
}

// Empty when, once every box and the overlay have gone by themselves, the
// main window takes input: a click on another output's button selects it,
// and nothing modal is left to stop a close request; when linked, a click on
// the master mute also reaches the processor, whose master output
// processorOutput() tells.
inline QString InputProblem(Ormix* window, bool linked, const std::function<bool()>& processorOutput)
{
    if (!QTest::qWaitFor([window] { return OnlyTheMainWindowShows(window); }, LinkWaitMs))
        return QStringLiteral("a box or the overlay still shows");
    if (!NoModalWindowLeftBehind())
        return QStringLiteral("a modal window no longer shown is left behind: no close request reaches the window");
    const int output = (CurOutCH + 1) % OutChannelMax;
    auto* button = window->OutRoutes[std::size_t(output)]->findChild<myPushButton*>(QStringLiteral("QButton_CH"));
    if (!ClickAsUser(button) || !QTest::qWaitFor([output] { return CurOutCH == output; }, LinkWaitMs))
        return QStringLiteral("a click on output %1's button did not reach the window").arg(output + 1);
    if (!linked)
        return {};
    const bool before = processorOutput();
    if (!ClickAsUser(window->MainGainPanel->findChild<QWidget*>(QStringLiteral("QButton_GainMute")))
        || !QTest::qWaitFor([&] { return processorOutput() != before; }, LinkWaitMs))
        return QStringLiteral("a click on the master mute did not reach the processor");
    return {};
}
}

