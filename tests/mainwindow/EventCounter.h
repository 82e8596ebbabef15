#pragma once
// Counts the events of one type that reach an object. It filters the object
// itself, so it sees nothing the application's filter used up.

#include <QEvent>
#include <QObject>

class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }

    int count() const { return count_; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};
