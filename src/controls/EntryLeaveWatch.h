#pragma once
// A focused entry box, or a slider, left without the focus moving: a press
// elsewhere in its window on something that takes no focus (the background,
// a label, a button that never takes the focus) takes the focus from it, so
// that a box commits what was typed as on any focus change, and a slider no
// longer takes the keys and the wheel. (A window that goes, or
// loses its activation, takes the focus from it by itself.)

#include <QEvent>
#include <QObject>
#include <QPoint>

class QWidget;

// What the widget under a press in the box's window is told before the press
// moves the focus: the commit that the focus change makes may change what the
// widget shows (a button's state, a point on a curve), and the press means
// what the user saw. It goes to the widget under the pointer and on up its
// parents until one accepts it; its position is in the receiver's coordinates.
class PressBeforeCommit : public QEvent {
public:
    PressBeforeCommit(const QPoint& pos, ulong timestamp);
    static QEvent::Type EventType();

    QPoint pos() const { return pos_; }
    // The press's own time stamp: the widget's press event carries the same.
    ulong timestamp() const { return timestamp_; }

private:
    QPoint pos_;
    ulong timestamp_;
};

class EntryLeaveWatch : public QObject {
public:
    explicit EntryLeaveWatch(QWidget* entry);

    // On while the box has the focus.
    void SetWatching(bool watching);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LeavesEntry(const QWidget* pressed) const;
    void TellPressedWidget(const QObject* window, const QEvent* press) const;

    QWidget* entry_;
    bool watching_ = false;
    // A press has come through the window system and not yet reached a widget.
    bool pressArrived_ = false;
};
