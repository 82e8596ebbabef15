#include "link/BusChangeTracker.h"

#include <QSet>

#include <iterator>

namespace {
bool GoesAway(BusNoticeKind kind) { return kind == BusNoticeKind::Deleted || kind == BusNoticeKind::MovedFrom; }

template <class First, class Second>
QStringList PathsOf(const First& one, const Second& other)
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

BusChangeTracker::BusChangeTracker(BusListing present)
{
    for (auto at = present.cbegin(); at != present.cend(); ++at)
        reported_.insert(at.key(), {at.value(), 0});
}

// The reported socket, listed again under its identity, is still the one
// reported when one socket can have been there all along: the path is not
// left empty by the notices, and nothing came onto it after the reported
// socket must have come. Lost notices leave only the identity.
bool BusChangeTracker::StillTheReported(const QString& path, const Reported& reported, bool overflowed) const
{
    if (overflowed)
        return true;
    const PathNotices notices = told_.value(path);
    const bool leftEmpty = notices.lastWent > notices.lastCame;
    return !leftEmpty && (reported.cameBy < 0 || notices.lastCame <= reported.cameBy);
}

// A socket listed where none was reported arrived, and one reported but no
// longer listed went, whatever the notices say; another identity than the
// one reported is a replacement.
BusChanges BusChangeTracker::Take(const QVector<BusNotice>& notices, const BusListing& listing)
{
    bool overflowed = false;
    for (const BusNotice& notice : notices) {
        if (notice.kind == BusNoticeKind::Overflowed) {
            overflowed = true;
            continue;
        }
        PathNotices& path = told_[notice.path];
        (GoesAway(notice.kind) ? path.lastWent : path.lastCame) = ++position_;
    }
    // Every socket listed after the last read came by the end of this one.
    for (Reported& reported : reported_)
        if (reported.cameBy < 0 || overflowed)
            reported.cameBy = position_;

    BusChanges changes;
    for (const QString& path : PathsOf(reported_, listing)) {
        const auto held = reported_.constFind(path);
        const auto listed = listing.constFind(path);
        const bool isHeld = held != reported_.cend();
        const bool isListed = listed != listing.cend();
        bool replaced = false;
        if (isHeld && isListed)
            replaced = held->identity != *listed || !StillTheReported(path, *held, overflowed);
        if (isHeld && (!isListed || replaced)) {
            changes.removed << path;
            reported_.remove(path);
        }
        if (isListed && (!isHeld || replaced)) {
            changes.arrived << path;
            reported_.insert(path, {*listed, -1});
        }
    }
    // What a path held before it was last reported no longer counts.
    for (auto at = told_.begin(); at != told_.end();)
        at = reported_.contains(at.key()) ? std::next(at) : told_.erase(at);
    return changes;
}

bool BusChangeTracker::Holds(const QString& socketPath, BusSocketIdentity* identity) const
{
    const auto held = reported_.constFind(socketPath);
    if (held == reported_.cend())
        return false;
    *identity = held->identity;
    return true;
}
