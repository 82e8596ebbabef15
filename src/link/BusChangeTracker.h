#pragma once
// Turns what the bus folder's notices and listings show into device arrivals
// and removals: one read's notices in order, and a listing taken after them.

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// Which socket a path holds, from its status: device, inode and change time.
// Two sockets may share one: a freed inode made again within one tick.
struct BusSocketIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changedNs = 0;

    bool operator==(const BusSocketIdentity& other) const
    {
        return device == other.device && inode == other.inode && changedNs == other.changedNs;
    }
    bool operator!=(const BusSocketIdentity& other) const { return !(*this == other); }
};

// The device sockets in the folder: socket path -> identity.
using BusListing = QMap<QString, BusSocketIdentity>;

enum class BusNoticeKind { Created, Deleted, MovedFrom, MovedTo, Overflowed };

struct BusNotice {
    BusNoticeKind kind;
    QString path;   // the file's absolute path; empty for an overflow
};

// Socket paths, each list in path order; a socket replaced in place is in both.
struct BusChanges {
    QStringList removed;
    QStringList arrived;
};

// Each read drains every notice queued, so a listing taken after read k shows
// at most what the notices up to read k + 1 tell: where in them it was taken
// is not known. The tracker takes the reading that needs the fewest sockets
// sharing an identity, and so never reports a socket gone that still is
// there under its identity, unless the notices leave no other reading.
class BusChangeTracker {
public:
    // The sockets present when watching starts, reported to no one: taken
    // after every notice of what happened before (the watcher drains them).
    explicit BusChangeTracker(BusListing present = {});

    BusChanges Take(const QVector<BusNotice>& notices, const BusListing& listing);
    // The socket last reported at the path; false when none is.
    bool Holds(const QString& socketPath, BusSocketIdentity* identity) const;

private:
    // Positions count the notices of every path since watching began.
    struct PathNotices {
        qint64 lastCame = -1;   // a file made or moved onto the path
        qint64 lastWent = -1;   // one deleted or moved away
    };
    struct Reported {
        BusSocketIdentity identity;
        // The socket came at or before this position; unknown (-1) until the
        // read after the one whose listing first showed it.
        qint64 cameBy = -1;
    };

    bool StillTheReported(const QString& path, const Reported& reported, bool overflowed) const;

    QMap<QString, Reported> reported_;
    QHash<QString, PathNotices> told_;
    qint64 position_ = 0;
};
