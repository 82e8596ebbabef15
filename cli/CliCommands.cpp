/*
 * Carries out the command-line verbs against a processor or a preset file, turning each into an
 * exit status from CliExit with any refusal printed first. Most verbs check their arguments first,
 * then open a CliLink with Connect, read or change the shared images (CurProgram, CurSysData,
 * RequestFlags and the like) under ImageLock, and end with Close or Finish. The file verbs show
 * and diff never connect; load reads and checks its file before it connects. The upgrade verb
 * drives a DataCommunication thread itself and waits for its signals in short event-loop slices.
 */
#include "CliCommands.h"

#include "CliDocument.h"
#include "CliExit.h"
#include "CliInterrupt.h"
#include "CliKeys.h"
#include "CliLink.h"

#include "link/DataCommunication.h"
#include "link/RequestFlags.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "link/UsbPort.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "presets/PresetFileInfo.h"
#include "tuning/FirmwareImage.h"
#include "tuning/PresetFileJobs.h"
#include "tuning/ResetPassword.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {
// Each wait in the upgrade handles events in slices of this many milliseconds, both while the link
// runs and while its thread stops.
constexpr int LoopSliceMs = 20;
constexpr int ProgressBarWidth = 40;
constexpr int PercentFull = 100;
// Sources 0..3 have a master volume of their own.
constexpr int EditableSources = 4;

// Callers here pass only arrays and objects; the document prints indented, with the trailing
// newline trimmed because PrintLine ends the line itself.
void PrintJson(const QJsonValue& value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    PrintLine(QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed());
}

// One compact line per object, so the watch stream gives one parsable line per change.
void PrintJsonLine(const QJsonObject& object)
{
    PrintLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

// The parse refusal is dropped: this is only called with names spelled in this file.
CliKey Key(const QString& name)
{
    CliKey key;
    QString why;
    ParseCliKey(name, &key, &why);
    return key;
}

QString Text(const QString& name) { return CliKeyText(Key(name)); }

// A missing file and one that exists but does not read or load get different messages; both
// refuse.
int RefuseFile(const QString& path)
{
    PrintError(QFile::exists(path) ? QStringLiteral("file: %1 is damaged or no preset file of this tool").arg(path)
                                   : QStringLiteral("file: %1 does not exist").arg(path));
    return CliExit::Refused;
}

// The file, read once, loaded into the default image; an exit status, with
// the refusal said. The image then holds exactly what the file says.
int LoadFileOffline(const QString& path, QJsonObject* preset)
{
    // Starting from the defaults keeps an earlier load or link from leaving values behind.
    InitDefaultData();
    PresetFileInfo info;
    bool single = true;
    // The parsed JSON goes back through preset, so the load verb can load it again after
    // connecting without reading the file a second time.
    if (!PresetFileInfo::ReadDocument(path, preset) || !LoadAnyPresetBehindGate(info, *preset, false, &single))
        return RefuseFile(path);
    return CliExit::Done;
}

// The state document of what the file says.
int ReadFileOffline(const QString& path, QJsonObject* document)
{
    QJsonObject preset;
    if (const int status = LoadFileOffline(path, &preset); status != CliExit::Done)
        return status;
    *document = StateDocument(QString());
    return CliExit::Done;
}

// leftJustified pads but does not cut, so a value longer than its column pushes the later columns
// right.
QString Padded(const QString& text, int width) { return text.leftJustified(width); }
constexpr int PassWidth = 24;

// Prints the image that Connect has read; the heading and each row use the same widths (4, 22, 10,
// 6, 10, 11, 24, 24) so the columns line up.
void PrintStatusText()
{
    PrintLine(QStringLiteral("firmware  %1").arg(DeviceVersion));
    PrintLine(QStringLiteral("source    %1").arg(Text(QStringLiteral("source"))));
    PrintLine(QStringLiteral("volume    %1").arg(Text(QStringLiteral("volume"))));
    PrintLine(QStringLiteral("output    %1").arg(Text(QStringLiteral("output"))));
    const QJsonObject program = StateDocument(DeviceVersion).value(QStringLiteral("program")).toObject();
    const QString name = program.value(QStringLiteral("name")).toString();
    PrintLine(QStringLiteral("program   %1, stored %2")
                  .arg(name.isEmpty() ? QStringLiteral("(no name)") : QStringLiteral("\"%1\"").arg(name))
                  .arg(program.value(QStringLiteral("stored")).toInt()));
    PrintLine(QString());
    PrintLine(Padded(QStringLiteral("out"), 4) + Padded(QStringLiteral("type"), 22) + Padded(QStringLiteral("gain"), 10) +
              Padded(QStringLiteral("mute"), 6) + Padded(QStringLiteral("polarity"), 10) + Padded(QStringLiteral("delay"), 11) +
              Padded(QStringLiteral("high pass"), PassWidth) + Padded(QStringLiteral("low pass"), PassWidth) + QStringLiteral("eq"));
    // Channels count from 1 in the keys, so channel 2 reads "ch2.gain", while ShownEQBands takes
    // the zero-based index 1.
    for (int c = 1; c <= OutChannelMax; ++c) {
        const auto k = [c](const char* field) { return Text(QStringLiteral("ch%1.%2").arg(c).arg(QLatin1String(field))); };
        // For "hp" this reads ch<c>.hp.freq, .type and .slope and joins the three values with
        // spaces.
        const auto pass = [&](const char* p) {
            const QString base = QLatin1String(p);
            return QStringLiteral("%1 %2 %3").arg(k((base + ".freq").toLatin1()), k((base + ".type").toLatin1()),
                                                  k((base + ".slope").toLatin1()));
        };
        PrintLine(Padded(QString::number(c), 4) + Padded(k("type"), 22) + Padded(k("gain"), 10) + Padded(k("mute"), 6) +
                  Padded(k("polarity"), 10) + Padded(k("delay"), 11) + Padded(pass("hp"), PassWidth) + Padded(pass("lp"), PassWidth) +
                  QStringLiteral("%1, %2 bands").arg(k("eq.mode")).arg(ShownEQBands(c - 1)));
    }
}

// Copies of the four images that the set verb can touch, so a refused edit can put all of them
// back.
struct Snapshot {
    ProgramBlock program;
    SysData system;
    ProgramBlock bandCopy;
    ProgramBlock bypassCopy;
};
}

// With --device only that path is tried; if it is not among the processors, nothing is printed (an
// empty array in JSON) and the status is still Done.
int RunList(const CliOptions& options)
{
    const QStringList paths = ProcessorPaths();
    if (paths.isEmpty()) {
        PrintError(QStringLiteral("No processor"));
        return CliExit::Link;
    }
    QJsonArray rows;
    for (const QString& path : paths) {
        if (!options.device.isEmpty() && path != options.device)
            continue;
        QJsonObject row{{QStringLiteral("path"), path}, {QStringLiteral("in_use"), false}};
        QString shown;
        // Cleared for each path so a processor that does not answer cannot show the version of the
        // one before.
        DeviceVersion.clear();
        UsbDevicePath = path;
        // A device that does not open is reported as in use, with a null firmware.
        if (!OpenUsbDevice()) {
            UsbDevicePath.clear();
            row[QStringLiteral("in_use")] = true;
            row[QStringLiteral("firmware")] = QJsonValue();
            shown = QStringLiteral("in use");
        } else {
            // Closed again at once, because CliLink opens the device itself to read its version.
            CloseUsbDevice();
            CliLink link(path);
            const bool read = link.Connect() == CliExit::Done;
            link.Close();
            row[QStringLiteral("firmware")] = read ? QJsonValue(DeviceVersion) : QJsonValue();
            shown = read ? DeviceVersion : QStringLiteral("does not answer");
        }
        rows.append(row);
        if (!options.json)
            PrintLine(QStringLiteral("%1  %2").arg(path, shown));
    }
    if (options.json)
        PrintJson(rows);
    return CliExit::Done;
}

int RunStatus(const CliOptions& options)
{
    // In JSON the status is the full state document of the dump verb.
    if (options.json)
        return RunDump(options);
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    PrintStatusText();
    link.Close();
    return CliExit::Done;
}

int RunDump(const CliOptions& options)
{
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    PrintJson(StateDocument(DeviceVersion));
    link.Close();
    return CliExit::Done;
}

// Every name is parsed before connecting, so one bad name refuses with the link untouched; in JSON
// a name given twice gives one entry.
int RunGet(const CliOptions& options, const QStringList& names)
{
    QList<CliKey> keys;
    for (const QString& name : names) {
        CliKey key;
        QString why;
        if (!ParseCliKey(name, &key, &why)) {
            PrintError(QStringLiteral("get: %1").arg(why));
            return CliExit::Refused;
        }
        keys << key;
    }
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    QJsonObject values;
    for (const CliKey& key : keys) {
        if (options.json)
            values[key.name] = CliKeyValue(key);
        else
            PrintLine(CliKeyText(key));
    }
    if (options.json)
        PrintJson(values);
    link.Close();
    return CliExit::Done;
}

// All pairs are checked before connecting; equals <= 0 refuses both "gain" (no '=') and "=5"
// (empty key), and the value is everything after the first '=', so "a=b=c" gives key "a" and value
// "b=c".
int RunSet(const CliOptions& options, const QStringList& pairs)
{
    struct Edit {
        CliKey key;
        int value;
    };
    QList<Edit> edits;
    for (const QString& pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            PrintError(QStringLiteral("set: %1 is not KEY=VALUE").arg(pair));
            return CliExit::Refused;
        }
        Edit edit;
        QString why;
        if (!ParseCliKey(pair.left(equals), &edit.key, &why) || !ReadCliValue(edit.key, pair.mid(equals + 1), &edit.value, &why)) {
            PrintError(QStringLiteral("set: %1; nothing was sent").arg(why));
            return CliExit::Refused;
        }
        edits << edit;
    }
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    // The change detector's gate stays shut while the edits are made, so a
    // refused one leaves nothing sent.
    Snapshot before;
    // The snapshot and the gate's earlier value are taken under one lock, so they match each
    // other.
    Byte gateBefore = 0;
    {
        ImageLock lock;
        before = {CurProgram, CurSysData, BandByPassCopy, ByPassCopy};
        gateBefore = RequestFlags.Pending;
        RequestFlags.Pending = 1;
    }
    // Edits apply in the order given; the first refusal restores all four images and the gate,
    // which also undoes the edits of this call already applied.
    for (const Edit& edit : edits) {
        QString why;
        if (!ApplyCliValue(edit.key, edit.value, &why)) {
            {
                ImageLock lock;
                CurProgram = before.program;
                CurSysData = before.system;
                BandByPassCopy = before.bandCopy;
                ByPassCopy = before.bypassCopy;
                RequestFlags.Pending = gateBefore;
            }
            link.Close();
            PrintError(QStringLiteral("set: %1; nothing was sent").arg(why));
            return CliExit::Refused;
        }
    }
    {
        ImageLock lock;
        // The gate goes back to its earlier value only after every edit succeeded.
        RequestFlags.Pending = gateBefore;
    }
    return link.Finish();
}

int RunFile(const CliOptions& options, const QStringList& arguments)
{
    const QString verb = arguments.value(0);
    // Each verb needs its exact argument count; anything else falls through to the usage line.
    if (verb == QLatin1String("show") && arguments.size() == 2) {
        QJsonObject document;
        const int status = ReadFileOffline(arguments[1], &document);
        if (status == CliExit::Done)
            PrintJson(document);
        return status;
    }
    if (verb == QLatin1String("diff") && arguments.size() == 3) {
        QJsonObject first;
        QJsonObject second;
        if (const int status = ReadFileOffline(arguments[1], &first); status != CliExit::Done)
            return status;
        if (const int status = ReadFileOffline(arguments[2], &second); status != CliExit::Done)
            return status;
        // Differences are printed one per line, and the status is Done whether or not the files
        // differ.
        for (const QString& line : DocumentDifferences(first, second))
            PrintLine(line);
        return CliExit::Done;
    }
    if (verb == QLatin1String("save") && arguments.size() == 2) {
        const QString path = arguments[1];
        CliLink link(options.device);
        if (const int status = link.Connect(); status != CliExit::Done)
            return status;
        // With --all the stored programs are requested and awaited before the save, so the file
        // holds them too; without it the file is saved as a single program.
        if (options.all) {
            {
                ImageLock lock;
                RequestFlags.ReadAll = 1;
            }
            if (!link.WaitUntil([&link] { return link.StoredReads() > 0; })) {
                link.Close();
                PrintError(QStringLiteral("file: the link was lost while the stored programs were read"));
                return CliExit::Link;
            }
        }
        PresetFileInfo info;
        if (!info.SavePresetFile(path, !options.all)) {
            link.Close();
            PrintError(QStringLiteral("file: %1 cannot be written").arg(path));
            return CliExit::Refused;
        }
        NameLiveProgramAfterFile(path, options.all);
        return link.Finish();
    }
    // The file is loaded offline first so a bad file refuses before any connection; after Connect
    // the same JSON is loaded again with true, and single decides whether one program or all are
    // sent.
    if (verb == QLatin1String("load") && arguments.size() == 2) {
        const QString path = arguments[1];
        QJsonObject preset;
        if (const int status = LoadFileOffline(path, &preset); status != CliExit::Done)
            return status;
        CliLink link(options.device);
        if (const int status = link.Connect(); status != CliExit::Done)
            return status;
        PresetFileInfo info;
        bool single = true;
        if (!LoadAnyPresetBehindGate(info, preset, true, &single)) {
            link.Close();
            return RefuseFile(path);
        }
        RequestPresetDownload(!single);
        NameLiveProgramAfterFile(path, !single);
        return link.Finish();
    }
    PrintError(QStringLiteral("file: save PATH [--all] | load PATH | show PATH | diff PATH PATH"));
    return CliExit::Usage;
}

// An empty and a wrong password both refuse before the processor is touched.
int RunReset(const CliOptions& options)
{
    if (options.password.isEmpty()) {
        PrintError(QStringLiteral("reset: the factory reset needs its password (--password)"));
        return CliExit::Refused;
    }
    if (!IsResetPassword(options.password)) {
        PrintError(QStringLiteral("reset: wrong password; nothing was sent"));
        return CliExit::Refused;
    }
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    {
        ImageLock lock;
        RequestFlags.FactoryReset = 1;
    }
    // The processor is read again once it has restored its factory settings.
    const bool read = link.WaitUntil([&link] { return link.Reads() > 1; });
    link.Close();
    if (!read) {
        PrintError(QStringLiteral("reset: the link was lost before the factory settings were read back"));
        return CliExit::Link;
    }
    PrintLine(QStringLiteral("factory settings restored"));
    return CliExit::Done;
}

namespace {
// Prints only when the percentage changes: on a terminal it redraws one bar line with a carriage
// return, otherwise it writes one line per new percentage.
class UpgradeProgress {
public:
    UpgradeProgress() : terminal_(isatty(STDOUT_FILENO) != 0) {}

    void Show(int count)
    {
        // With PacketTotal 200 and count 50 this gives 25%, and the bar 25 * 40 / 100 = 10 '#'
        // then 30 spaces; a PacketTotal of 0 gives 0%, and the -1 start makes that first 0% print.
        const int percent = PacketTotal > 0 ? std::min(PercentFull, count * PercentFull / PacketTotal) : 0;
        if (percent == shown_)
            return;
        shown_ = percent;
        if (terminal_) {
            const int filled = percent * ProgressBarWidth / PercentFull;
            std::fprintf(stdout, "\rupgrade [%s%s] %3d%%", QByteArray(filled, '#').constData(),
                         QByteArray(ProgressBarWidth - filled, ' ').constData(), percent);
        } else {
            std::fprintf(stdout, "upgrade %d%%\n", percent);
        }
        std::fflush(stdout);
    }
    void End()
    {
        // The closing newline is only needed when a bar line was drawn without one.
        if (terminal_ && shown_ >= 0)
            std::fprintf(stdout, "\n");
    }

private:
    bool terminal_;
    int shown_ = -1;
};
}

int RunUpgrade(const CliOptions& options, const QString& image)
{
    QByteArray bytes;
    const FirmwareImage::FileRead read = FirmwareImage::ReadFile(image, &bytes);
    // A missing or unreadable file is told apart from one that reads but holds no usable firmware.
    if (read == FirmwareImage::FileRead::Missing || read == FirmwareImage::FileRead::Unreadable) {
        PrintError(QStringLiteral("upgrade: %1 cannot be read").arg(image));
        return CliExit::Refused;
    }
    if (read != FirmwareImage::FileRead::Read || !FirmwareImage::PrepareUpgrade(bytes)) {
        PrintError(QStringLiteral("upgrade: %1 holds no firmware part").arg(image));
        return CliExit::Refused;
    }
    const QStringList paths = ProcessorPaths();
    // Without --device the single processor plugged in is chosen, and with several none is (-1);
    // with --device its place in the list, or -1 if absent.
    const int chosen = options.device.isEmpty() ? (paths.size() == 1 ? 0 : -1) : paths.indexOf(options.device);
    if (paths.isEmpty() || (!options.device.isEmpty() && chosen < 0)) {
        PrintError(options.device.isEmpty() ? QStringLiteral("No processor") : QStringLiteral("No processor at %1").arg(options.device));
        return CliExit::Link;
    }
    if (chosen < 0) {
        PrintError(QStringLiteral("upgrade: %1 processors are plugged in; choose one with --device").arg(paths.size()));
        return CliExit::Usage;
    }
    const QString path = paths.at(chosen);
    // The port is taken before the processor restarts, so the reopen finds this one only.
    const UsbPort port = UsbPortOf(path);
    // A record left by a killed program holds nothing: the device tells.
    if (!IsUsbPathFree(path)) {
        UsbDevicePath = path;
        if (!OpenUsbDevice()) {
            UsbDevicePath.clear();
            PrintError(QStringLiteral("%1 is in use by another program").arg(path));
            return CliExit::Link;
        }
        CloseUsbDevice();
    }
    if (!OpenUpgradeDevice(path, port)) {
        PrintError(QStringLiteral("upgrade: %1 does not open; the firmware update failed").arg(path));
        return CliExit::Link;
    }
    // The CliInterrupt refusal is held for the whole update and lifted only after the thread has
    // stopped.
    CliInterrupt::SetRefused(true);
    UpgradeMode = 1;
    UsbLinked = true;
    ClearSendQueue();
    bool done = false;
    bool failed = false;
    UpgradeProgress progress;
    QObject receiver;
    DataCommunication link;
    // The receiver lives on this thread, so each signal runs here; ReOpenUSB blocks the link
    // thread until the reopen has run, and once failed is true it stays true.
    QObject::connect(&link, &DataCommunication::submitPersent, &receiver, [&](int count) { progress.Show(count); });
    QObject::connect(&link, &DataCommunication::ReOpenUSB, &receiver, [&] { failed = failed || !ReOpenUsbDevice(); },
                     Qt::BlockingQueuedConnection);
    QObject::connect(&link, &DataCommunication::closeUpDateHex, &receiver, [&] { done = true; });
    QObject::connect(&link, &DataCommunication::USB_Closed, &receiver, [&] { failed = true; });
    link.start();
    // Running short event loops lets the queued signals arrive; the loop ends on completion or on
    // any failure.
    while (!done && !failed) {
        QEventLoop slice;
        QTimer::singleShot(LoopSliceMs, &slice, &QEventLoop::quit);
        slice.exec();
    }
    link.StopLink();
    // Waiting in slices while handling events lets a blocking ReOpenUSB sent by the stopping
    // thread still run here, so the thread can end instead of waiting forever.
    while (!link.wait(LoopSliceMs))
        QCoreApplication::processEvents();
    // Delivers signals queued just before the thread ended.
    QCoreApplication::processEvents();
    UpgradeMode = 0;
    CloseUsbDevice();
    CliInterrupt::SetRefused(false);
    progress.End();
    if (failed || !done) {
        PrintError(QStringLiteral("upgrade: the firmware update failed"));
        return CliExit::Link;
    }
    PrintLine(QStringLiteral("firmware update completed"));
    return CliExit::Done;
}

// Keeps the last source, volume and output seen, and on each lamp read prints only the ones that
// changed.
int RunWatch(const CliOptions& options)
{
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    QString source = Text(QStringLiteral("source"));
    int volume = CliKeyValue(Key(QStringLiteral("volume"))).toInt();
    bool output = CliKeyValue(Key(QStringLiteral("output"))).toBool();
    QObject::connect(link.Link(), &DataCommunication::reLampDataOver, &link, [&] {
        int sourceCode = 0;
        int newVolume = 0;
        bool newOutput = false;
        {
            ImageLock lock;
            sourceCode = LampData[LampIndex::InputSource];
            // Only sources 0 to 3 have a volume; any other source, or a negative code, reads as
            // volume 0.
            const bool hasVolume = sourceCode >= 0 && sourceCode < EditableSources;
            newVolume = hasVolume ? LampData[std::size_t(LampIndex::FirstMainGain + sourceCode)] : 0;
            newOutput = LampData[LampIndex::MasterOutput] != 0;
        }
        QJsonObject changed;
        const QString newSource = SourceName(sourceCode);
        // The assignment both stores the new value and records it as changed.
        if (newSource != source)
            changed[QStringLiteral("source")] = source = newSource;
        if (newVolume != volume)
            changed[QStringLiteral("volume")] = volume = newVolume;
        if (newOutput != output)
            changed[QStringLiteral("output")] = output = newOutput;
        if (changed.isEmpty())
            return;
        if (options.json) {
            PrintJsonLine(changed);
            return;
        }
        // QJsonObject keeps its keys sorted, so changes print in the order output, source, volume.
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            const QJsonValue v = it.value();
            PrintLine(QStringLiteral("%1 %2").arg(it.key(), v.isBool() ? (v.toBool() ? QStringLiteral("on") : QStringLiteral("off"))
                                                           : v.isString() ? v.toString()
                                                                          : QString::number(v.toInt())));
        }
    });
    // A condition that never holds keeps the watch running until the wait ends another way; Lost
    // then tells a lost link apart from the other endings.
    link.WaitUntil([] { return false; });
    const bool lost = link.Lost();
    link.Close();
    if (lost) {
        PrintError(QStringLiteral("the link was lost"));
        return CliExit::Link;
    }
    return CliExit::Done;
}
