#pragma once
// The processor the user picked for a firmware upgrade, as the listing named
// it at the pick, and the one check that the device at its path is still it.

#include "link/DeviceIdentity.h"
#include "link/UsbPort.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

struct UpgradePick {
    QString path;
    std::uint16_t release = 0;   // the firmware version the bus reports
    UsbPort port;                // remembered from the pick on, for the reopens
    // Its path left the bus after the pick: whatever is there now may be another processor.
    bool left = false;
    DeviceIdentity identity;     // the device at the path when it was listed
};
Q_DECLARE_METATYPE(UpgradePick)

// Every processor on the bus, in the order the system lists them.
QList<UpgradePick> ListUpgradeChoices();

// The text of a choice: its number, its path and its firmware version.
QString UpgradeChoiceText(int number, const UpgradePick& pick);

// The device at the pick's path is still the processor picked. Otherwise
// false, with why in *problem. The one place that says what "the same
// processor" is for an upgrade.
bool IsStillPicked(const UpgradePick& pick, QString* problem);
