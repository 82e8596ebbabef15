#include "link/BusChangeTracker.h"

#include <QSet>

#include <utility>

namespace {
QSet<QString> PathsOf(const BusListing& listing)
{
    const QList<QString> paths = listing.keys();
    return QSet<QString>(paths.begin(), paths.end());
}
}

BusChangeTracker::BusChangeTracker(BusListing present) : reported_(std::move(present)) {}

BusChanges BusChangeTracker::Take(const QVector<BusNotice>& notices, const BusListing& listing)
{
    QSet<QString> touched;
    bool overflowed = false;
    for (const BusNotice& notice : notices) {
        if (notice.kind == BusNoticeKind::Overflowed)
            overflowed = true;
        else
            touched.insert(notice.path);
    }
    const QSet<QString> now = PathsOf(listing);
    const QSet<QString> before = PathsOf(std::exchange(reported_, listing));
    // Notices were lost: every socket may have been replaced.
    if (overflowed)
        touched.unite(before).unite(now);
    // A touched path that holds a socket before and after holds another one.
    BusChanges changes{(before - (now - touched)).values(), (now - (before - touched)).values()};
    changes.removed.sort();
    changes.arrived.sort();
    return changes;
}
