#pragma once
// A focused entry box left without the focus moving: a press elsewhere in
// its window on something that takes no focus (the background, a label, a
// button that never takes the focus) takes the focus from the box, so that
// it commits what was typed as on any focus change. (A window that goes, or
// loses its activation, takes the focus from it by itself.)

#include <QObject>

class QWidget;

class EntryLeaveWatch : public QObject {
public:
    explicit EntryLeaveWatch(QWidget* entry);

    // On while the box has the focus.
    void SetWatching(bool watching);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LeavesEntry(const QWidget* pressed) const;

    QWidget* entry_;
    bool watching_ = false;
    // A press has come through the window system and not yet reached a widget.
    bool pressArrived_ = false;
};
