#pragma once
// The HID reports exchanged with the processor: report id 0, then 64 data bytes.

#include "link/FrameLayout.h"

#include <array>

using UsbReport = std::array<Frame::Byte, Frame::ReportSize>;

extern UsbReport UsbInputReport;
extern UsbReport UsbOutputReport;
