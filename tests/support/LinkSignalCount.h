#pragma once
// Counts a signal that the link emits in its own thread. A QSignalSpy counts
// it there too, but must not go while that thread may still be inside it,
// which on a busy machine it may be just after the count was seen; nor may its
// list be read while the thread appends. This count is a number, kept alive
// by its connection, so it may go at any time.

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <memory>

namespace testsupport {

class LinkSignalCount {
public:
    template <class Sender, class Signal>
    LinkSignalCount(Sender* sender, Signal signal) : count_(std::make_shared<std::atomic<int>>(0))
    {
        connection_ = QObject::connect(sender, signal, sender, [count = count_] { ++*count; },
                                       Qt::DirectConnection);
    }
    ~LinkSignalCount() { QObject::disconnect(connection_); }
    LinkSignalCount(const LinkSignalCount&) = delete;
    LinkSignalCount& operator=(const LinkSignalCount&) = delete;

    int count() const { return *count_; }

private:
    std::shared_ptr<std::atomic<int>> count_;
    QMetaObject::Connection connection_;
};

}
