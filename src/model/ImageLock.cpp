/*
 * Keeps at most one registered link mutex in an atomic pointer.
 */
#include "model/ImageLock.h"

#include <QMutex>

#include <atomic>

namespace {
std::atomic<QMutex*> Registered{nullptr};
}

void RegisterImageMutex(QMutex* mutex) { Registered = mutex; }

void UnregisterImageMutex(QMutex* mutex)
{
    QMutex* expected = mutex;
    Registered.compare_exchange_strong(expected, nullptr);
}

// The mutex is read once here, so the destructor unlocks the one that was locked even if the
// registration changes in between.
ImageLock::ImageLock() : mutex_(Registered.load())
{
    if (mutex_)
        mutex_->lock();
}

ImageLock::~ImageLock()
{
    if (mutex_)
        mutex_->unlock();
}
