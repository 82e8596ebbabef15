/*
 * Builds upgrade choices from a fresh bus listing, gives each its menu text, and checks a stored
 * pick against a new listing so that the upgrade only starts on the device that was chosen.
 */
#include "dialogs/UpgradePick.h"

#include "link/UsbAccess.h"

#include <QCoreApplication>

namespace {
// The release number is binary-coded decimal: 0x0200 is version 2.00.
QString VersionText(std::uint16_t release)
{
    // The high byte prints as the major number and the low byte as two hex digits, so 0x0135
    // becomes V1.35.
    return QStringLiteral("V%1.%2").arg(release >> 8, 0, 16).arg(release & 0xFF, 2, 16, QLatin1Char('0'));
}
}

QList<UpgradePick> ListUpgradeChoices()
{
    QList<UpgradePick> choices;
    for (const HidDeviceInfo& device : ProcessorDevices())
        choices.append({device.path, device.releaseNumber, UsbPortOf(device.path), false, DeviceIdentity::Of(device.path)});
    return choices;
}

QString UpgradeChoiceText(int number, const UpgradePick& pick)
{
    return QStringLiteral("USB%1  %2  %3").arg(number).arg(pick.path, VersionText(pick.release));
}

// Every false return writes *problem, so callers must pass a string.
bool IsStillPicked(const UpgradePick& pick, QString* problem)
{
    for (const UpgradePick& now : ListUpgradeChoices()) {
        if (now.path != pick.path)
            continue;
        // Only the first entry at the pick's path is checked. A set left flag, a different
        // release, a port of another processor or a changed identity each counts as another
        // processor.
        if (!pick.left && now.release == pick.release && IsSameProcessor(pick.port, now.port)
            && IsStillDevice(pick.path, pick.identity))
            return true;
        *problem = QCoreApplication::translate("UpgradePick", "所选路径上已是另一台处理器");
        return false;
    }
    *problem = QCoreApplication::translate("UpgradePick", "所选处理器已离开USB总线");
    return false;
}
