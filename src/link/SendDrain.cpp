/*
 * Waits on the link's allSent, USB_Closed, finished and destroyed signals and a single-shot timer.
 * Whichever comes first calls Finish, which emits done once.
 */
#include "link/SendDrain.h"

#include "link/DataCommunication.h"

namespace {
constexpr int ReportsAfterTheLastEdit = 2;
}

SendDrain::SendDrain(DataCommunication* link, int limitMs, QObject* parent) : QObject(parent)
{
    if (!link || !link->isRunning()) {
        done_ = true;
        return;
    }
    connect(link, &DataCommunication::allSent, this, [this] {
        // Only the second allSent report finishes. Later reports only raise the count.
        if (++reports_ == ReportsAfterTheLastEdit)
            Finish();
    });
    connect(link, &DataCommunication::USB_Closed, this, &SendDrain::Finish);
    connect(link, &QThread::finished, this, &SendDrain::Finish);
    connect(link, &QObject::destroyed, this, &SendDrain::Finish);
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &SendDrain::Finish);
    limit_.start(limitMs);
}

void SendDrain::Finish()
{
    // Finish can be reached from several signals, so the flag makes done fire only once.
    if (done_)
        return;
    done_ = true;
    limit_.stop();
    emit done();
}
