#pragma once
// Substitute processors on the virtual bus as the tests name and plug them,
// each plug or unplug waited for until the device watcher's notice of it.

#include "support/LinkTimes.h"

#include "SimBusDevice.h"
#include "link/DeviceWatcher.h"
#include "link/UsbAccess.h"

#include <QList>
#include <QSignalSpy>
#include <QVariant>
#include <QtTest>

namespace testsupport {

inline SimConfig NamedSim(const char* name)
{
    SimConfig config;
    config.name = QString::fromLatin1(name);
    return config;
}

// Plugs a processor in and lets the notice of its arrival pass, so that only
// what a test does next reaches a window.
inline bool PlugSeen(SimBusDevice& device)
{
    RegisterUsbNotify();
    QSignalSpy arrived(UsbNotifier(), &DeviceWatcher::deviceArrived);
    return device.Plug()
           && QTest::qWaitFor(
               [&] {
                   for (const QList<QVariant>& call : arrived)
                       if (call.first().toString() == device.DevicePath())
                           return true;
                   return false;
               },
               LinkWaitMs);
}

// Unplugs a processor and lets a removal notice pass.
inline bool UnplugSeen(SimBusDevice& device)
{
    QSignalSpy removed(UsbNotifier(), &DeviceWatcher::deviceRemoved);
    device.Unplug();
    return removed.wait(LinkWaitMs) || removed.count() > 0;
}

}
