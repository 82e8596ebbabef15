/*
 * Defines both shared report buffers, zero-filled at program start.
 */
#include "link/UsbReport.h"

UsbReport UsbInputReport{};
UsbReport UsbOutputReport{};
