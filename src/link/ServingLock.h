#pragma once
// Held by every slot that serves a change-detector finding: the link mutex
// for the whole job, and on release the word to the communication thread
// that the detector may run again.

#include "link/DataCommunication.h"

#include <QMutexLocker>

class DataCommunication::ServingLock {
public:
    explicit ServingLock(DataCommunication& link) : link_(link), lock_(&link.LinkMutex) {}
    ~ServingLock()
    {
        link_.detectorRequestOpen_ = false;
        link_.requestServed_.wakeAll();
    }
    ServingLock(const ServingLock&) = delete;
    ServingLock& operator=(const ServingLock&) = delete;

private:
    DataCommunication& link_;
    QMutexLocker lock_;
};
