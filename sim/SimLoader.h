#pragma once
// The processor's loader: takes the firmware-upgrade steps, puts the parts
// back together and checks what it can of them.

#include "SimFrames.h"

#include <QByteArray>
#include <QStringList>

namespace Sim {
// What the loader received, and what did not add up.
struct UpgradeLog {
    QByteArray steps;      // the step ids in the order received, e.g. "66122239"
    QByteArray panBytes;   // header and blocks as received, padding included
    QByteArray mcuBytes;
    QByteArray dspBytes;   // each block's bytes at its offset
    QStringList problems;  // a checksum or block offset that is wrong
};

class Loader {
public:
    static bool IsUpgradeStep(const Request& request);
    void Take(const Request& request);
    const UpgradeLog& Log() const { return log_; }
    void Clear() { log_ = {}; }

private:
    void CheckPart(const char* name, const QByteArray& part, Byte checksum);

    UpgradeLog log_;
};
}
