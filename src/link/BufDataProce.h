#pragma once
// Holds the frame being sent and cuts it into HID output reports.

#include "link/FrameLayout.h"

#include <QByteArray>
#include <QObject>
#include <array>

class BufDataProce : public QObject {
    Q_OBJECT
public:
    static constexpr int SendBufferSize = 416;

    using QObject::QObject;

    // Takes the frame to send; refuses one longer than the send buffer.
    bool SetFrameData(const QByteArray& frame, int length);
    // Puts the next up to 64 frame bytes into UsbOutputReport; false when all are out.
    bool GetNextReport();

private:
    std::array<Frame::Byte, SendBufferSize> sendBuffer_{};
    int frameLength_ = 0;
    int readPosition_ = 0;
};
