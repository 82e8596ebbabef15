#pragma once
// The devices of tavrik-sim and the commands that steer them, one line in,
// one line out.

#include "SimBusDevice.h"
#include "SimOptions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class SimConsole {
public:
    explicit SimConsole(const SimOptions& options);

    // False, with the device and the reason, when one cannot be plugged.
    bool PlugAll(QString* error);
    // "sim1 vhid:/..." for each device.
    QStringList DeviceLines() const;

    struct Result {
        QString answer;   // "ok ..." or "error: ..."; empty for a blank line
        bool quit = false;
    };
    // "[K] command [argument]": to device K (from 1) alone, or to every device.
    Result Execute(const QString& line);

private:
    struct Device {
        QString name;
        std::unique_ptr<SimBusDevice> bus;
    };
    QString Status(const Device& device) const;

    std::vector<Device> devices_;
};
