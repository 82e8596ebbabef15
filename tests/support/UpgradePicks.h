#pragma once
// The upgrade dialog's choice that stands for a substitute processor.

#include "SimBusDevice.h"
#include "dialogs/UpgradePick.h"

namespace testsupport {

inline UpgradePick PickOf(SimBusDevice& device)
{
    for (const UpgradePick& choice : ListUpgradeChoices())
        if (choice.path == device.DevicePath())
            return choice;
    return {};
}

}
