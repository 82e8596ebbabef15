#include "link/BusChangeTracker.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace {
// What one read's notices say of a path.
struct PathNotices {
    bool wentAway = false;
    bool cameAfterGoing = false;   // a file made or moved onto it after one went away
};

bool GoesAway(BusNoticeKind kind) { return kind == BusNoticeKind::Deleted || kind == BusNoticeKind::MovedFrom; }

QStringList PathsOf(const BusListing& one, const BusListing& other)
{
    const QList<QString> first = one.keys();
    const QList<QString> second = other.keys();
    QSet<QString> paths(first.begin(), first.end());
    paths.unite(QSet<QString>(second.begin(), second.end()));
    QStringList sorted = paths.values();
    sorted.sort();
    return sorted;
}
}

BusChangeTracker::BusChangeTracker(BusListing present) : reported_(std::move(present)) {}

// The listing may already show what notices still queued will tell, so each
// path is judged by the socket last reported there, not by the last listing:
// - a socket listed where none was reported arrived, and one reported but no
//   longer listed went, whatever the notices say;
// - another socket than the one reported is taken up only once the notices
//   name the path; the notices of that change, read later, then find it
//   already reported;
// - the same socket is no change, unless the notices say one went away and
//   one came since: a new socket on the freed inode, within the same tick of
//   the change time.
BusChanges BusChangeTracker::Take(const QVector<BusNotice>& notices, const BusListing& listing)
{
    QHash<QString, PathNotices> told;
    bool overflowed = false;
    for (const BusNotice& notice : notices) {
        if (notice.kind == BusNoticeKind::Overflowed) {
            overflowed = true;
            continue;
        }
        PathNotices& path = told[notice.path];
        if (GoesAway(notice.kind))
            path.wentAway = true;
        else if (path.wentAway)
            path.cameAfterGoing = true;
    }

    BusChanges changes;
    for (const QString& path : PathsOf(reported_, listing)) {
        const bool held = reported_.contains(path);
        const bool listed = listing.contains(path);
        bool replaced = false;
        if (held && listed) {
            // Notices were lost: every path counts as named, in an order unknown.
            const bool named = overflowed || told.contains(path);
            replaced = reported_.value(path) != listing.value(path) ? named : told.value(path).cameAfterGoing;
        }
        if (held && (!listed || replaced)) {
            changes.removed << path;
            reported_.remove(path);
        }
        if (listed && (!held || replaced)) {
            changes.arrived << path;
            reported_.insert(path, listing.value(path));
        }
    }
    return changes;
}
