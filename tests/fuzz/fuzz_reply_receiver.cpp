// Feeds arbitrary report data to the receive side of the link: the deframer,
// the frame checks and every reply parser. Any crash or out-of-bounds access
// is a finding.

#include "link/DataCommunication.h"
#include "link/SendQueue.h"
#include "link/UsbReport.h"
#include "model/Defaults.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InitDefaultData();
    ClearSendQueue();
    // A few frames in flight, with progress numbers, as during a bulk job.
    for (int i = 1; i <= 3; ++i) {
        FrameQueue.append(QByteArray(24, char(i)));
        FrameNumList.append(i);
    }

    // A fresh receiver state per input keeps runs reproducible.
    DataCommunication receiver;
    for (std::size_t at = 0; at < size; at += Frame::ReportDataSize) {
        UsbInputReport.fill(0);
        const std::size_t n = std::min<std::size_t>(Frame::ReportDataSize, size - at);
        std::copy_n(data + at, n, UsbInputReport.begin() + 1);
        receiver.ReadReport();
    }
    return 0;
}
