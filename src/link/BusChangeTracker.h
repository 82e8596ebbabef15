#pragma once
// Turns what the bus folder's notices and listings show into device arrivals
// and removals: one read's notices in order, and a listing taken after them.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// Which socket a path holds, from its status: device, inode and change time.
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

class BusChangeTracker {
public:
    // The sockets present when watching starts, reported to no one.
    explicit BusChangeTracker(BusListing present = {});

    BusChanges Take(const QVector<BusNotice>& notices, const BusListing& listing);

private:
    BusListing reported_;
};
