/*
 * Turns a descriptor into lineRead signals: a notifier calls ReadSome when input is readable, and
 * ReadSome splits it on newlines, holding a partial line until more comes.
 */
#include "SimInputLines.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int ChunkSize = 4096;
}

SimInputLines::SimInputLines(int fd, QObject* parent) : QObject(parent), fd_(fd)
{
    // An invalid descriptor gets no notifier, so no lines are ever read.
    if (fcntl(fd_, F_GETFD) < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SimInputLines::ReadSome);
}

// One read per notification: the descriptor is readable, so it does not block.
void SimInputLines::ReadSome()
{
    char chunk[ChunkSize];
    const ssize_t size = read(fd_, chunk, sizeof(chunk));
    if (size < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // At end of input or on error notifications stop, and a last line lacking its newline is still
    // delivered.
    if (size <= 0) {
        notifier_->setEnabled(false);
        if (!pending_.isEmpty())
            emit lineRead(QString::fromLocal8Bit(pending_));
        pending_.clear();
        return;
    }
    pending_.append(chunk, int(size));
    for (int end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        emit lineRead(QString::fromLocal8Bit(line));
    }
}
