#pragma once
// Tells, without an event loop of its own, when a link has sent every edit
// made before the drain was built: at the change detector's second report
// that nothing is left (the first may come from a run that began before the
// edit), when the link ends, or at the time limit, whichever comes first.

#include <QObject>
#include <QTimer>

class DataCommunication;

class SendDrain : public QObject {
    Q_OBJECT
public:
    // No link: done at once.
    SendDrain(DataCommunication* link, int limitMs, QObject* parent = nullptr);

    bool IsDone() const { return done_; }

signals:
    void done();

private:
    void Finish();

    QTimer limit_;
    int reports_ = 0;
    bool done_ = false;
};
