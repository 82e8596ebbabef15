/*
 * Turns one line of console text into a change of one or all simulated devices and a one-line "ok"
 * or "error:" answer. Execute splits the line and picks the targets by an optional leading device
 * number. It handles help, quit and status itself and hands everything else to Understand, which
 * checks the command and argument once and returns a closure run on each target's SimBusDevice.
 * Processor changes go through WithProcessor, so the device's serving thread keeps off the
 * processor while they run.
 */
#include "SimConsole.h"

#include "SimCommandHelp.h"
#include "SimOutput.h"

#include <functional>
#include <limits>

namespace {
using Apply = std::function<QString(SimBusDevice&)>;   // empty text, or why it failed

const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

QString OnOff(bool on) { return on ? On : Off; }

// Exact, case-sensitive match; on failure *on is left untouched.
bool ParseOnOff(const QString& text, bool* on)
{
    if (text != On && text != Off)
        return false;
    *on = text == On;
    return true;
}

// Base 10 only, bounds inclusive; "5x", "" and out-of-range numbers fail and leave *value
// untouched.
bool ParseNumber(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (!ok || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

// What a fault switch or value does to every device it is given to.
Apply SetFault(std::function<void(SimFaults&)> change)
{
    // The change is captured by value so the closure outlives this call; it never reports a
    // failure.
    return [change](SimBusDevice& device) {
        device.WithProcessor([&](SimProcessor& p) { change(p.Faults()); });
        return QString();
    };
}

// The command and its argument as a change of one device; empty, with *error
// set, when the command or its argument is not understood.
Apply Understand(const QString& command, const QString& argument, bool hasArgument, QString* error)
{
    // Each checker sets *error on failure and reports success by *error still being empty, so the
    // caller must pass an empty *error.
    const auto needsNone = [&]() {
        if (hasArgument)
            *error = QStringLiteral("%1 takes no argument").arg(command);
        return !hasArgument;
    };
    const auto onOff = [&](bool* on) {
        if (!ParseOnOff(argument, on))
            *error = QStringLiteral("%1 wants on or off").arg(command);
        return error->isEmpty();
    };
    const auto number = [&](int low, int high, int* value) {
        if (!ParseNumber(argument, low, high, value))
            *error = high == std::numeric_limits<int>::max()
                         ? QStringLiteral("%1 wants a number, %2 or more").arg(command).arg(low)
                         : QStringLiteral("%1 wants a number %2..%3").arg(command).arg(low).arg(high);
        return error->isEmpty();
    };
    // Both are copied into the closures below, so they must be set before the closure is made.
    bool on = false;
    int value = 0;
    if (command == QLatin1String("unplug")) {
        if (!needsNone())
            return {};
        return [](SimBusDevice& device) {
            device.Unplug();
            return QString();
        };
    }
    if (command == QLatin1String("plug")) {
        if (!needsNone())
            return {};
        return [](SimBusDevice& device) {
            QString reason;
            // Plug's own reason, such as another processor on the same path, becomes this device's
            // failure text.
            return device.Plug(&reason) ? QString() : reason;
        };
    }
    if (command == QLatin1String("crash")) {
        if (!needsNone())
            return {};
        return [](SimBusDevice& device) {
            device.Crash();
            return QString();
        };
    }
    if (command == QLatin1String("latelisten")) {
        if (!number(0, std::numeric_limits<int>::max(), &value))
            return {};
        // Only stores the value; the help text says it takes effect on later plugs.
        return SetFault([value](SimFaults& f) { f.lateListenMs = value; });
    }
    if (command == QLatin1String("source")) {
        if (!number(0, Sim::SelectableSourceCount - 1, &value))
            return {};
        return [value](SimBusDevice& device) {
            // The range is already checked above, so a refusal here comes from the processor
            // itself.
            const bool set = device.WithProcessor([&](SimProcessor& p) { return p.SetInputSource(value); });
            return set ? QString() : QStringLiteral("the input source was refused");
        };
    }
    if (command == QLatin1String("volume")) {
        if (!number(0, Sim::MaxMasterVolume, &value))
            return {};
        return [value](SimBusDevice& device) {
            const bool set = device.WithProcessor([&](SimProcessor& p) { return p.SetMasterVolume(value); });
            return set ? QString() : QStringLiteral("the current input source has no master volume");
        };
    }
    if (command == QLatin1String("output")) {
        if (!onOff(&on))
            return {};
        return [on](SimBusDevice& device) {
            device.WithProcessor([&](SimProcessor& p) { p.SetMasterOutput(on); });
            return QString();
        };
    }
    if (command == QLatin1String("silent")) {
        if (!onOff(&on))
            return {};
        return SetFault([on](SimFaults& f) { f.silent = on; });
    }
    if (command == QLatin1String("garbage")) {
        if (!onOff(&on))
            return {};
        return SetFault([on](SimFaults& f) { f.garbage = on; });
    }
    if (command == QLatin1String("delay")) {
        if (!number(0, std::numeric_limits<int>::max(), &value))
            return {};
        return SetFault([value](SimFaults& f) { f.delayMs = value; });
    }
    if (command == QLatin1String("wait")) {
        if (!number(0, SimOptions::MaxWaitReplies, &value))
            return {};
        return SetFault([value](SimFaults& f) { f.waitReplies = value; });
    }
    if (command == QLatin1String("badcheck")) {
        if (!needsNone())
            return {};
        return SetFault([](SimFaults& f) { f.badCheckNext = true; });
    }
    if (command == QLatin1String("wrongstep")) {
        if (!needsNone())
            return {};
        return SetFault([](SimFaults& f) { f.wrongUpgradeStepNext = true; });
    }
    *error = QStringLiteral("unknown command \"%1\" (try help)").arg(command);
    return {};
}
}

// Every device starts with the same fault settings from the options; with logging, each host frame
// is written in hex, prefixed by the device name, from that device's serving thread.
SimConsole::SimConsole(const SimOptions& options)
{
    for (const SimConfig& config : options.Devices()) {
        Device device{config.name, std::make_unique<SimBusDevice>(config)};
        device.bus->WithProcessor([&](SimProcessor& p) { p.Faults() = options.faults; });
        if (options.log) {
            const QString prefix = config.name + QStringLiteral(": ");
            device.bus->SetFrameObserver(
                [prefix](const QByteArray& frame) { SimWriteLine(prefix + Sim::FrameToHex(frame)); });
        }
        devices_.push_back(std::move(device));
    }
}

// Stops at the first failure; devices plugged before it stay plugged.
bool SimConsole::PlugAll(QString* error)
{
    for (Device& device : devices_) {
        QString reason;
        if (!device.bus->Plug(&reason)) {
            *error = QStringLiteral("%1: %2").arg(device.name, reason);
            return false;
        }
    }
    return true;
}

QStringList SimConsole::DeviceLines() const
{
    QStringList lines;
    for (const Device& device : devices_)
        lines << QStringLiteral("%1 %2").arg(device.name, device.bus->DevicePath());
    return lines;
}

SimConsole::Result SimConsole::Execute(const QString& line)
{
    // Whitespace is collapsed first, so "  2   volume  30 " becomes the words "2", "volume", "30".
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const auto failed = [](const QString& text) { return Result{QStringLiteral("error: ") + text}; };

    std::vector<Device*> targets;
    bool isNumber = false;
    const int number = words.first().toInt(&isNumber, 10);
    // A leading number addresses one device counted from 1: "2 volume 30" acts on the second
    // device only, while "0" or a number past the count fails; a word that is not a number
    // addresses all devices.
    if (isNumber) {
        if (number < 1 || number > int(devices_.size()))
            return failed(QStringLiteral("no device %1 (there are 1..%2)").arg(words.first()).arg(devices_.size()));
        targets.push_back(&devices_[std::size_t(number - 1)]);
        words.removeFirst();
        if (words.isEmpty())
            return failed(QStringLiteral("a command must follow the device number"));
    } else {
        for (Device& device : devices_)
            targets.push_back(&device);
    }
    // Counted after any device number is removed, so at most a command and one argument remain.
    if (words.size() > 2)
        return failed(QStringLiteral("too many words in \"%1\"").arg(line.simplified()));
    const QString command = words.first();
    // value(1) gives an empty string when there is no argument; hasArgument is passed separately
    // below, so an empty argument is never taken as given.
    const QString argument = words.value(1);

    // Handled here without Understand; help and quit ignore a device number, while status reports
    // only the targets.
    if (command == QLatin1String("help") || command == QLatin1String("quit") || command == QLatin1String("status")) {
        if (words.size() > 1)
            return failed(QStringLiteral("%1 takes no argument").arg(command));
        if (command == QLatin1String("help"))
            return {QStringLiteral("ok commands: ") + SimCommandHelp::OneLine()
                    + QStringLiteral("; put a device number first to address one device")};
        if (command == QLatin1String("quit"))
            return {QStringLiteral("ok quit"), true};
        QStringList states;
        for (const Device* device : targets)
            states << Status(*device);
        return {QStringLiteral("ok ") + states.join(QStringLiteral("; "))};
    }

    QString error;
    const Apply apply = Understand(command, argument, words.size() > 1, &error);
    if (!apply)
        return failed(error);
    QStringList failures;
    // Applied to every target even after one fails, so the failures are joined as "sim1: reason;
    // sim2: reason".
    for (Device* device : targets) {
        const QString reason = apply(*device->bus);
        if (!reason.isEmpty())
            failures << QStringLiteral("%1: %2").arg(device->name, reason);
    }
    if (!failures.isEmpty())
        return failed(failures.join(QStringLiteral("; ")));
    // The echoed line is the collapsed one, device number included.
    return {QStringLiteral("ok ") + line.simplified()};
}

QString SimConsole::Status(const Device& device) const
{
    // Read before the processor lock is taken; everything else is read inside one WithProcessor
    // call, so state, faults and counters come from the same moment.
    const bool plugged = device.bus->IsPlugged();
    const int connections = device.bus->ConnectionCount();
    return device.bus->WithProcessor([&](SimProcessor& p) {
        const QByteArray status = p.State().Status();
        QStringList volumes;
        for (int i = 0; i < Sim::VolumeCount; ++i)
            volumes << QString::number(int(Sim::Byte(status[Sim::StatusFirstVolumeIndex + i])));
        const SimFaults& faults = p.Faults();
        // The placeholders are filled from %1 upward, several per arg call where the arguments are
        // strings; %10 to %13 are two-digit markers that arg treats as numbers above %9, not as %1
        // followed by a digit.
        return QStringLiteral("%1 %2, source %3, volumes %4, output %5, silent %6, delay %7, wait %8, garbage %9, "
                              "late listen %10, connections %11, frames %12, upgrade steps %13")
            .arg(device.name, plugged ? QStringLiteral("plugged") : QStringLiteral("unplugged"))
            .arg(int(Sim::Byte(status[Sim::StatusSourceIndex])))
            .arg(volumes.join(QLatin1Char(' ')), OnOff(status[Sim::StatusOutputIndex] != 0), OnOff(faults.silent))
            .arg(faults.delayMs)
            .arg(faults.waitReplies)
            .arg(OnOff(faults.garbage))
            .arg(faults.lateListenMs)
            .arg(connections)
            .arg(p.ReceivedFrameCount())
            .arg(p.UpgradeLog().steps.isEmpty() ? QStringLiteral("none") : QString::fromLatin1(p.UpgradeLog().steps));
    });
}
