/*
 * Writes whole lines to standard output under one lock, flushing each, so concurrent callers never
 * interleave within a line.
 */
#include "SimOutput.h"

#include <cstdio>
#include <mutex>

void SimWriteLine(const QString& line)
{
    static std::mutex mutex;
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::lock_guard<std::mutex> lock(mutex);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
