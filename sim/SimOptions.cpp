/*
 * Turns the tavrik-sim command line into SimOptions and builds the help text from the same option
 * definitions. ParseSimOptions starts from a default SimOptions, overwrites only the options
 * given, and checks each value with ParseHexId, ParseCount or the bus's name rule. The first bad
 * value returns Invalid with a message naming the option; only a full pass writes *options and
 * returns Run. Devices then expands the options into one configuration per device.
 */
#include "SimOptions.h"

#include "SimCommandHelp.h"
#include "link/VirtualHidBus.h"

#include <QCommandLineParser>

#include <limits>

namespace {
// The largest value the 16-bit ids can hold.
constexpr int MaxId = 0xFFFF;

bool ParseHexId(const QString& text, std::uint16_t* value)
{
    QString digits = text;
    // The prefix is optional in either case, so "0x1A2b" and "1a2b" both give 0x1A2B.
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits.remove(0, 2);
    bool ok = false;
    const uint parsed = digits.toUInt(&ok, 16);
    // Beyond toUInt: a bare "0x" leaves no digits, a leading plus is refused, and "10000" is
    // refused rather than cut to 16 bits.
    if (!ok || digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || parsed > uint(MaxId))
        return false;
    *value = std::uint16_t(parsed);
    return true;
}

bool ParseCount(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    // Decimal only, both ends inclusive: with 1 and 64, "64" passes while "0", "65" and "12x"
    // fail.
    const int parsed = text.toInt(&ok, 10);
    if (!ok || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

QString Description()
{
    // The bus folder is filled in when the help is built, and the command lines come from
    // SimCommandHelp.
    return QStringLiteral(
               "Puts substitute sound processors on the virtual HID bus, in the folder %1.\n"
               "The devices are named NAME1, NAME2, ... (one device: NAME1). On start one line\n"
               "per device gives its name and its device path.\n\n"
               "Commands, one a line on standard input, answered with one line \"ok ...\" or\n"
               "\"error: ...\". A command goes to every device, or to device K alone when\n"
               "prefixed with K (\"2 unplug\"):\n")
               .arg(Vhid::BusFolder())
           + SimCommandHelp::Lines()
           + QStringLiteral("\nThe end of standard input does not end the program; quit, SIGINT and SIGTERM do.");
}
}

QList<SimConfig> SimOptions::Devices() const
{
    QList<SimConfig> devices;
    // Every device copies the shared identity and differs only by name: count 3 with baseName
    // "sim" gives sim1, sim2 and sim3.
    for (int i = 1; i <= count; ++i) {
        SimConfig config = identity;
        config.name = baseName + QString::number(i);
        devices.append(config);
    }
    return devices;
}

SimOptionsOutcome ParseSimOptions(const QStringList& arguments, SimOptions* options, QString* error, QString* help)
{
    // These defaults feed only the help texts; parsing fills a separate fresh SimOptions.
    const SimOptions defaults;
    const SimConfig identity;
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and end."));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("Number of processors, 1..%1 (default %2).")
                                       .arg(SimOptions::MaxCount)
                                       .arg(defaults.count),
                                   QStringLiteral("N"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("Device name before the number: letters, digits, '_' or '-' "
                                                 "(default \"%1\").")
                                      .arg(defaults.baseName),
                                  QStringLiteral("NAME"));
    // Shows the default as four lower-case hex digits, so 0x1a shows as "001a".
    const auto hexOption = [](const char* optionName, const char* what, std::uint16_t standard) {
        return QCommandLineOption(QLatin1String(optionName),
                                  QStringLiteral("%1, hexadecimal (default %2).")
                                      .arg(QLatin1String(what))
                                      .arg(standard, 4, 16, QLatin1Char('0')),
                                  QStringLiteral("HEX"));
    };
    const QCommandLineOption vendor = hexOption("vendor", "Vendor id", identity.vendorId);
    const QCommandLineOption product = hexOption("product", "Product id", identity.productId);
    const QCommandLineOption release = hexOption("release", "Release number", identity.releaseNumber);
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Firmware version text, at most %1 characters (default \"%2\").")
                                          .arg(Sim::VersionPayloadSize)
                                          .arg(QString::fromLatin1(identity.versionText)),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Print every frame received in hex, one a line, after the device "
                                                "name."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Start silent: answer nothing."));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Hold every reply frame back MS milliseconds."),
                                   QStringLiteral("MS"));
    const QCommandLineOption wait(QStringLiteral("wait"),
                                  QStringLiteral("Send N wait replies before each completing reply, 0..%1.")
                                      .arg(SimOptions::MaxWaitReplies),
                                  QStringLiteral("N"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Put noise and a false sync before each answer."));
    parser.addOptions(
        {helpOption, count, name, vendor, product, release, firmware, log, silent, delay, wait, garbage});

    // Stores the message and yields Invalid, so each check returns in one expression.
    const auto invalid = [error](const QString& text) {
        *error = text;
        return SimOptionsOutcome::Invalid;
    };
    // Unknown options and missing values fail here, before help is looked at.
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    if (parser.isSet(helpOption)) {
        *help = parser.helpText();
        return SimOptionsOutcome::ShowHelp;
    }
    // No positional arguments are taken; the first stray one is named.
    if (!parser.positionalArguments().isEmpty())
        return invalid(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    SimOptions parsed;
    if (parser.isSet(count) && !ParseCount(parser.value(count), 1, SimOptions::MaxCount, &parsed.count))
        return invalid(QStringLiteral("--count wants a number 1..%1, not \"%2\"")
                           .arg(SimOptions::MaxCount)
                           .arg(parser.value(count)));
    if (parser.isSet(name)) {
        parsed.baseName = parser.value(name);
        // The name must satisfy the virtual bus's rule before numbers are appended to it.
        if (!Vhid::IsValidName(parsed.baseName))
            return invalid(QStringLiteral("--name wants letters, digits, '_' or '-', not \"%1\"").arg(parsed.baseName));
    }
    // The three ids share one parse and one message, each pairing its option with the field it
    // fills.
    const std::pair<const QCommandLineOption*, std::uint16_t*> ids[] = {
        {&vendor, &parsed.identity.vendorId},
        {&product, &parsed.identity.productId},
        {&release, &parsed.identity.releaseNumber},
    };
    for (const auto& id : ids) {
        if (parser.isSet(*id.first) && !ParseHexId(parser.value(*id.first), id.second))
            return invalid(QStringLiteral("--%1 wants four hexadecimal digits at most, not \"%2\"")
                               .arg(id.first->names().first(), parser.value(*id.first)));
    }
    if (parser.isSet(firmware)) {
        // Converted to Latin-1 first, so the limit counts the bytes actually stored.
        parsed.identity.versionText = parser.value(firmware).toLatin1();
        if (parsed.identity.versionText.size() > Sim::VersionPayloadSize)
            return invalid(QStringLiteral("--firmware wants at most %1 characters").arg(Sim::VersionPayloadSize));
    }
    // These switches take no value; only their presence counts.
    parsed.log = parser.isSet(log);
    parsed.faults.silent = parser.isSet(silent);
    parsed.faults.garbage = parser.isSet(garbage);
    // Any non-negative int is accepted; negatives and non-numbers are refused.
    if (parser.isSet(delay)
        && !ParseCount(parser.value(delay), 0, std::numeric_limits<int>::max(), &parsed.faults.delayMs))
        return invalid(QStringLiteral("--delay wants milliseconds, 0 or more, not \"%1\"").arg(parser.value(delay)));
    if (parser.isSet(wait)
        && !ParseCount(parser.value(wait), 0, SimOptions::MaxWaitReplies, &parsed.faults.waitReplies))
        return invalid(QStringLiteral("--wait wants a number 0..%1, not \"%2\"")
                           .arg(SimOptions::MaxWaitReplies)
                           .arg(parser.value(wait)));
    *options = parsed;
    // Reached only after every check passed, so a failed parse leaves *options untouched.
    return SimOptionsOutcome::Run;
}
