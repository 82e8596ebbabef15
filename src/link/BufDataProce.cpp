/*
 * Copies one frame into the fixed send buffer and hands it out in report-sized slices.
 * SetFrameData must come first, because it resets the read position that each GetNextReport
 * advances.
 */
#include "link/BufDataProce.h"

#include "link/UsbReport.h"

#include <algorithm>

BufDataProce::BufDataProce(QMutex* linkMutex, QObject* parent) : QObject(parent), linkMutex_(linkMutex) {}

bool BufDataProce::SetFrameData(const QByteArray& frame, int length)
{
    if (length < 0 || length > SendBufferSize || length > frame.size())
        return false;
    std::copy_n(reinterpret_cast<const Frame::Byte*>(frame.constData()), length, sendBuffer_.begin());
    frameLength_ = length;
    readPosition_ = 0;
    return true;
}

bool BufDataProce::GetNextReport()
{
    if (readPosition_ >= frameLength_)
        return false;
    UsbOutputReport.fill(0);
    // If ReportDataSize is 64, a 100-byte frame goes out as 64 bytes, then 36 bytes with the rest
    // zero-filled.
    const int count = std::min(Frame::ReportDataSize, frameLength_ - readPosition_);
    // Byte 0 of the report stays zero, so the data starts at index 1.
    std::copy_n(sendBuffer_.begin() + readPosition_, count, UsbOutputReport.begin() + 1);
    readPosition_ += count;
    return true;
}
