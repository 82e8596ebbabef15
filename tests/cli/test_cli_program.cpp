// tavrik-cli as a script runs it, against a substitute processor on the
// virtual bus: the frames each edit sends, refusals that send nothing, no
// processor, a processor in use, watch, and preset files.

#include "CliRun.h"
#include "SimBusDevice.h"
#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"
#include "model/ParamImage.h"
#include "model/Units.h"
#include "tuning/FirmwareImage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>

namespace {
using testsupport::WriteFrame;
// Program index of the live program, the one edits change; Item, SimItem and WriteFrame all take
// it as the program.
constexpr int Live = 0;
// The same wait as the link's, used for child-process starts and ends and for every QTRY poll
// here.
constexpr int GenerousMs = testsupport::LinkWaitMs;
using clitest::ExitDone;
using clitest::ExitLink;
using clitest::ExitRefused;
using clitest::Result;

// Copies the item-th ParamItemSize-byte slice of a block; item 2 starts at 2 * ParamItemSize, so
// the block must hold at least item + 1 items.
QByteArray Item(const Byte* block, int item) { return QByteArray(reinterpret_cast<const char*>(block) + item * ParamItemSize, ParamItemSize); }

// Stores value low byte first: 565 (0x235) becomes 0x35 at at and 0x02 at at + 1; bits above the
// sixteenth are lost.
void SetU16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// One frame an edit must send: the item as the processor holds it before,
// changed as the edit changes it.
struct Expected {
    // Output or system frame; it also picks how SimItem reads the item before the edit.
    int type;
    // Output channel counted from 0 (ch1 is 0), or a SysId for a system frame.
    int id;
    // Item within the channel block; for an EQ band it is the band number less one (eq.3 is item
    // 2), and system frames ignore it.
    int item;
    // Applied to the item's bytes as read before the run, so bytes the edit must leave alone are
    // expected unchanged.
    std::function<void(QByteArray&)> change;
};

// Keeps only write frames, in the order received, so the connect read and any polling never enter
// a comparison.
QList<QByteArray> WritesOf(const QList<QByteArray>& frames)
{
    QList<QByteArray> writes;
    for (const QByteArray& f : frames)
        if (Frame::Byte(f[Frame::CommandOffset]) == Frame::CmdWrite)
            writes.append(f);
    return writes;
}

// The expected frame for an output's settings item, the item these cases change for mute,
// polarity, gain and delay.
Expected Settings(int channel, std::function<void(QByteArray&)> change)
{
    return {Frame::TypeOutput, channel, ChannelBlock::SettingsItem, std::move(change)};
}
}

// Each slot gets a renewed home and a freshly plugged simulated processor from init, which cleanup
// drops again.
class TestCliProgram : public QObject {
    Q_OBJECT

    testsupport::PerTestHome home_;
    std::unique_ptr<SimBusDevice> device_;

    Result Cli(const QStringList& arguments) { return clitest::RunCli(arguments); }

    // For a system frame id is a SysId and item is ignored: the first ParamItemSize bytes of that
    // system entry come back; otherwise the item of output id in the live program.
    QByteArray SimItem(int type, int id, int item)
    {
        return device_->WithProcessor([&](SimProcessor& p) {
            if (type == Frame::TypeSystem)
                return QByteArray(reinterpret_cast<const char*>(p.State().System(id)->data()), ParamItemSize);
            return Item(p.State().Channel(Live, id), item);
        });
    }

    // Every write the device took since the last ForgetReceivedFrames, in the order it took them.
    QList<QByteArray> Writes() { return WritesOf(testsupport::ReceivedFrames(*device_)); }

private slots:
    void init()
    {
        QVERIFY(home_.Renew());
        device_ = std::make_unique<SimBusDevice>();
        QVERIFY(device_->Plug());
    }
    void cleanup()
    {
        device_.reset();
        home_.Drop();
    }

    // Each case builds its frames from the processor's bytes just before its own run, so cases may
    // build on what earlier ones left; == on the lists also fails on an extra write or a different
    // order.
    void setSendsOneWritePerChangedItem()
    {
        // Raw words the CLI must produce from the units given: 1.5 ms at 48 samples per ms gives
        // 72.
        const int ms1500 = 72;   // 1.5 ms in 1/48 ms samples
        const int cm51 = 71;     // 51 cm at 25 °C
        const int in20 = 70;     // 20 inches at 25 °C
        // Byte 0 of the settings item is cleared by mute=on and set by every gain edit, hence the
        // cases saying gain unmutes; in the last case ch5's write is expected before ch6's, the
        // reverse of the arguments, so the run must send them in that order.
        const struct {
            const char* name;
            QStringList pairs;
            // One Expected per write, in the order sent; the ch5 slope case passes 24, which
            // refusalsSendNothing shows outputs 1 to 4 refuse.
            QList<Expected> frames;
        } cases[] = {
            {"mute", {"ch1.mute=on"}, {Settings(0, [](QByteArray& b) { b[0] = 0; })}},
            {"polarity", {"ch2.polarity=inverted"}, {Settings(1, [](QByteArray& b) { b[1] = 1; })}},
            {"gain in dB unmutes",
             {"ch3.gain=-3.5dB"},
             {Settings(2, [](QByteArray& b) { SetU16(b, 2, 565); b[0] = 1; })}},
            {"gain off", {"ch4.gain=off"}, {Settings(3, [](QByteArray& b) { SetU16(b, 2, 0); b[0] = 1; })}},
            {"gain below the range is limited", {"ch6.gain=-90"}, {Settings(5, [](QByteArray& b) { SetU16(b, 2, 0); b[0] = 1; })}},
            {"delay ms", {"ch1.delay=1.5ms"}, {Settings(0, [=](QByteArray& b) { SetU16(b, 4, ms1500); })}},
            {"delay cm", {"ch1.delay=51cm"}, {Settings(0, [=](QByteArray& b) { SetU16(b, 4, cm51); })}},
            {"delay inch", {"ch1.delay=20in"}, {Settings(0, [=](QByteArray& b) { SetU16(b, 4, in20); })}},
            {"delay beyond the range is its top", {"ch1.delay=20"}, {Settings(0, [](QByteArray& b) { SetU16(b, 4, 259); })}},
            {"slope on output 5",
             {"ch5.hp.slope=24"},
             {{Frame::TypeOutput, 4, ChannelBlock::HLPItemNo, [](QByteArray& b) { b[HLPItem::HpSlopeOffset] = 3; }}}},
            {"band gain",
             {"ch1.eq.3.gain=2.5"},
             {{Frame::TypeOutput, 0, 2, [](QByteArray& b) { SetU16(b, EQBand::GainOffset, 625); }}}},
            {"band q to the nearest bandwidth",
             {"ch2.eq.15.q=1.0"},
             {{Frame::TypeOutput, 1, 14, [](QByteArray& b) { SetU16(b, EQBand::BandwidthOffset, QValueToIndex(1.0)); }}}},
            {"source", {"source=aux"}, {{Frame::TypeSystem, SysId::Input, 0, [](QByteArray& b) { b[0] = 3; }}}},
            {"master output", {"output=off"}, {{Frame::TypeSystem, SysId::Output, 0, [](QByteArray& b) { b[6] = 0; }}}},
            {"two edits, in order",
             {"ch6.mute=on", "ch5.polarity=inverted"},
             {Settings(4, [](QByteArray& b) { b[1] = 1; }), Settings(5, [](QByteArray& b) { b[0] = 0; })}},
        };
        // Cases run one after another on the same device, with no reset between them.
        for (const auto& c : cases) {
            // Dropped so that only this case's frames are compared.
            testsupport::ForgetReceivedFrames(*device_);
            QList<QByteArray> expected;
            for (const Expected& e : c.frames) {
                // Read before the run: the write must carry the item as the processor held it,
                // changed only where the edit changes it.
                QByteArray payload = SimItem(e.type, e.id, e.item);
                e.change(payload);
                expected << WriteFrame(e.type, e.id, e.item, Live, payload);
            }
            const Result r = Cli(QStringList{QStringLiteral("set")} + c.pairs);
            // On failure the message names the case and gives what the CLI wrote to standard
            // error.
            QVERIFY2(r.code == ExitDone, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), r.err)));
            const QList<QByteArray> writes = Writes();
            QVERIFY2(writes == expected, c.name);
        }
    }

    // A later run reads back what an earlier one wrote: text carries each value's unit, with delay
    // to three decimals, while JSON keys each requested name to a bare number; output, never set
    // here, reads on.
    void getReadsWhatSetWrote()
    {
        QCOMPARE(Cli({"set", "ch2.gain=-12.5", "ch2.delay=1ms", "ch1.hp.freq=90", "volume=30"}).code, ExitDone);
        const Result text = Cli({"get", "ch2.gain", "ch2.delay", "ch1.hp.freq", "volume", "output"});
        QCOMPARE(text.code, ExitDone);
        QCOMPARE(text.out, QStringLiteral("-12.5 dB\n1.000 ms\n90 Hz\n30\non\n"));
        const Result json = Cli({"--json", "get", "ch2.gain", "ch1.hp.freq"});
        QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object(),
                 (QJsonObject{{"ch2.gain", -12.5}, {"ch1.hp.freq", 90}}));
    }

    // Every refusal exits ExitRefused, writes one line naming the bad key or value, and sends
    // nothing; the last case shows a valid first pair is not sent when a later one is refused.
    void refusalsSendNothing()
    {
        const struct {
            QStringList pairs;
            const char* named;
        } cases[] = {
            {{"ch1.gain=loud"}, "ch1.gain"},
            {{"ch7.gain=0"}, "ch7.gain"},
            {{"ch3.eq.8.gain=1"}, "ch3.eq.8.gain"},
            {{"ch1.polarity=sideways"}, "sideways"},
            {{"ch1.mute"}, "ch1.mute"},
            {{"ch1.delay=1.5s"}, "1.5s"},
            // Outputs 1 to 4 offer 6 and 12 dB/oct: known only once the pair is applied.
            {{"ch1.mute=on", "ch1.hp.slope=24"}, "ch1.hp.slope"},
        };
        for (const auto& c : cases) {
            testsupport::ForgetReceivedFrames(*device_);
            const Result r = Cli(QStringList{QStringLiteral("set")} + c.pairs);
            QCOMPARE(r.code, ExitRefused);
            // One newline in standard error: a single line of complaint.
            QVERIFY2(r.err.contains(QLatin1String(c.named)) && r.err.count(QLatin1Char('\n')) == 1, qPrintable(r.err));
            QVERIFY2(Writes().isEmpty(), c.named);
        }
    }

    // No processor on the bus, or one that takes frames but never answers; both must be reported
    // the same way.
    void noProcessorIsSaid_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::newRow("none on the bus") << false;
        QTest::newRow("one that does not answer") << true;
    }
    void noProcessorIsSaid()
    {
        QFETCH(bool, plugged);
        if (plugged) {
            SimFaults faults;
            faults.silent = true;
            testsupport::SetFaults(*device_, faults);
        } else {
            device_->Unplug();
        }
        const Result r = Cli({"get", "volume"});
        QCOMPARE(r.code, ExitLink);
        // ExitLink, with a message beginning with the program's name and "No processor".
        QVERIFY2(r.err.startsWith(QLatin1String("tavrik-cli: No processor")), qPrintable(r.err));
    }

    // The processor falls silent after the frame named (the one received
    // after it goes unanswered) and is then unplugged: the line says how far
    // the command got.
    void aLinkCutIsSaid_data()
    {
        QTest::addColumn<bool>("afterAWrite");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QString>("said");
        QTest::newRow("during the connect read") << false << 3 << QStringLiteral("was lost during its read");
        // The third write went out and is counted, though never answered.
        QTest::newRow("during the edits") << true << 2 << QStringLiteral("the link was lost: 3 of 6 edits were sent");
    }
    // The observer counts every frame, or only writes when afterAWrite is set; the answered-th
    // frame turns the device silent and any later one sets unanswered. With answered 2 during the
    // edits, two writes are answered and the third is sent unanswered, hence 3 of 6.
    void aLinkCutIsSaid()
    {
        QFETCH(bool, afterAWrite);
        QFETCH(int, answered);
        QFETCH(QString, said);
        // Shared by the observer and the test's waiting loop.
        std::atomic<int> counted{0};
        std::atomic<bool> unanswered{false};
        device_->SetFrameObserver([&](const QByteArray& frame) {
            if (afterAWrite && Frame::Byte(frame[Frame::CommandOffset]) != Frame::CmdWrite)
                return;
            if (++counted == answered)
                testsupport::SetFaults(*device_, [] { SimFaults f; f.silent = true; return f; }());
            else if (counted > answered)
                unanswered = true;
        });
        // Started by hand rather than through RunCli, because RunCli waits for the end while this
        // test must unplug the device mid-run.
        QProcess cli;
        cli.start(QStringLiteral(TAVRIK_CLI_PROGRAM),
                  {"set", "ch1.gain=-1", "ch2.gain=-2", "ch3.gain=-3", "ch4.gain=-4", "ch5.gain=-5", "ch6.gain=-6"});
        // Unplugging only once a frame went unanswered puts the cut at the chosen point of the
        // command.
        QTRY_VERIFY_WITH_TIMEOUT(unanswered.load(), GenerousMs);
        device_->Unplug();
        QVERIFY(cli.waitForFinished(GenerousMs));
        // Cleared before counted and unanswered, which the observer captures by reference, go out
        // of scope.
        device_->SetFrameObserver({});
        QCOMPARE(cli.exitCode(), ExitLink);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(err.contains(said) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    }

    // A window's session holds the processor: the CLI must say it is in use and open no connection
    // of its own, so the count stays as it was.
    void aProcessorHeldByAWindowIsInUse()
    {
        testsupport::LinkSession window;
        QVERIFY(window.Connect());
        const int connections = device_->ConnectionCount();
        const Result r = Cli({"set", "ch1.mute=on"});
        QCOMPARE(r.code, ExitLink);
        QVERIFY2(r.err.contains(QLatin1String("in use")), qPrintable(r.err));
        QCOMPARE(device_->ConnectionCount(), connections);
    }

    // A host that keeps no record of what it holds: the processor refuses the
    // command line at its first exchange, and a free one is used instead.
    void aProcessorHeldByAnotherHostIsInUse()
    {
        // Opens the device directly, as another host would, without the settings record a window
        // keeps.
        const std::unique_ptr<HidDevice> otherHost = OpenHidDevice(device_->DevicePath());
        QVERIFY(otherHost);
        const int connections = device_->ConnectionCount();
        // From here device_ must record no frame, across both runs below.
        testsupport::ForgetReceivedFrames(*device_);
        const Result held = Cli({"get", "volume"});
        QCOMPARE(held.code, ExitLink);
        QVERIFY2(held.err.contains(QLatin1String("is in use by another program")), qPrintable(held.err));

        // A second simulated processor, named free, on the same bus; the CLI must pick it over the
        // held one.
        SimConfig config;
        config.name = QStringLiteral("free");
        SimBusDevice free(config);
        QVERIFY(free.Plug());
        const Result r = Cli({"get", "volume"});
        QVERIFY2(r.code == ExitDone, qPrintable(r.err));
        // Exactly one connection to the free device, and none more to the held one.
        QCOMPARE(free.ConnectionCount(), 1);
        QCOMPARE(device_->ConnectionCount(), connections);
        QVERIFY(testsupport::ReceivedFrames(*device_).isEmpty());
    }

    // Stores a record naming the plugged device as held, as a killed program leaves it; the CLI
    // must still connect and read.
    void aRecordLeftByAKilledProgramHoldsNothing()
    {
        // What a program killed while it held the processor leaves behind.
        QSettings(SettingsOrg, UsbGroup).setValue(UsbPathKey, device_->DevicePath());
        const Result r = Cli({"get", "output"});
        QCOMPARE(r.code, ExitDone);
        QCOMPARE(r.out, QStringLiteral("on\n"));
    }

    // watch holds the processor while it polls, prints one JSON line per change, and ends normally
    // on SIGINT.
    void watchSeesTheHeadUnitAndEndsOnInterrupt()
    {
        QProcess watch;
        watch.start(QStringLiteral(TAVRIK_CLI_PROGRAM), {"--json", "watch"});
        QVERIFY(watch.waitForStarted(GenerousMs));
        // Read and polling: the processor is held, so a second command line finds it in use.
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::PollsAfterLastRequest(*device_, 2), GenerousMs);
        // Run only after two polls follow the last request, so the read is over and watch holds
        // the processor.
        const Result second = Cli({"status"});
        QCOMPARE(second.code, ExitLink);
        QVERIFY2(second.err.contains(QLatin1String("in use")), qPrintable(second.err));

        // What tavrik-sim's "source 3" does.
        QVERIFY(device_->WithProcessor([](SimProcessor& p) { return p.SetInputSource(3); }));
        // One line, holding only the changed key.
        QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), GenerousMs);
        QCOMPARE(QJsonDocument::fromJson(watch.readLine()).object(), (QJsonObject{{"source", "aux"}}));

        ::kill(pid_t(watch.processId()), SIGINT);
        // SIGINT must end watch through its own exit: NormalExit and ExitDone, not a crash.
        QVERIFY(watch.waitForFinished(GenerousMs));
        QCOMPARE(watch.exitStatus(), QProcess::NormalExit);
        QCOMPARE(watch.exitCode(), ExitDone);
        // Watching sends no write.
        QVERIFY(Writes().isEmpty());
        // Let go: the next command opens it.
        QCOMPARE(Cli({"get", "source"}).out, QStringLiteral("aux\n"));
    }

    // ch3 is output index 2, and index 2 of the outputs array too: the load must restore the
    // settings item a later set zeroed, show prints the file as JSON, and dump shows the live
    // program named after the file.
    void aFileRoundTrip()
    {
        const QString path = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("shop.vxis"));
        QCOMPARE(Cli({"set", "ch3.gain=-6", "ch3.delay=2ms"}).code, ExitDone);
        // The settings item as the set left it, to compare after the load.
        const QByteArray saved = device_->WithProcessor([](SimProcessor& p) { return Item(p.State().Channel(Live, 2), ChannelBlock::SettingsItem); });
        QCOMPARE(Cli({"file", "save", path}).code, ExitDone);

        // Zeroes the same values so the load has something to change.
        QCOMPARE(Cli({"set", "ch3.gain=0", "ch3.delay=0"}).code, ExitDone);
        QCOMPARE(Cli({"file", "load", path}).code, ExitDone);
        QCOMPARE(device_->WithProcessor([](SimProcessor& p) { return Item(p.State().Channel(Live, 2), ChannelBlock::SettingsItem); }),
                 saved);

        const Result shown = Cli({"file", "show", path});
        QCOMPARE(shown.code, ExitDone);
        const QJsonObject document = QJsonDocument::fromJson(shown.out.toUtf8()).object();
        const QJsonObject output3 = document.value("outputs").toArray().at(2).toObject();
        QCOMPARE(output3.value("gain_db").toDouble(), -6.0);
        QCOMPARE(output3.value("delay_ms").toDouble(), 2.0);
        // Nothing fills the firmware key of a file saved here, so show gives null.
        QVERIFY(document.value("firmware").isNull());
        // Saving and loading name the live program after the file, as the window does.
        const QJsonObject dumped = QJsonDocument::fromJson(Cli({"dump"}).out.toUtf8()).object();
        // The file name without its .vxis extension.
        QCOMPARE(dumped.value("program").toObject().value("name").toString(), QStringLiteral("shop"));
        // dump and show must give output 3 the same JSON.
        QCOMPARE(dumped.value("outputs").toArray().at(2).toObject(), output3);
    }

    // a.vxis is saved before any file has named the live program, so its name is empty; that save
    // names it a, which b.vxis then holds. diff prints path, old value and new value per line.
    void fileDiffNamesTheValuesThatDiffer()
    {
        const QString first = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("a.vxis"));
        const QString second = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("b.vxis"));
        QCOMPARE(Cli({"file", "save", first}).code, ExitDone);
        QCOMPARE(Cli({"set", "ch2.mute=on"}).code, ExitDone);
        QCOMPARE(Cli({"file", "save", second}).code, ExitDone);
        const Result diff = Cli({"file", "diff", first, second});
        QCOMPARE(diff.code, ExitDone);
        // outputs[1] is ch2, as the array counts from 0.
        QCOMPARE(diff.out, QStringLiteral("outputs[1].mute: false -> true\nprogram.name: \"\" -> \"a\"\n"));
    }

    // A saved file cut to half its bytes: show and load must both refuse it, show naming the path
    // with nothing on standard output, and no write may be sent.
    void aDamagedFileIsRefused()
    {
        const QString path = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("damaged.vxis"));
        QCOMPARE(Cli({"file", "save", path}).code, ExitDone);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes.truncate(bytes.size() / 2);
        file.resize(0);
        file.write(bytes);
        file.close();
        // Drops the save's frames so only the load's would count.
        testsupport::ForgetReceivedFrames(*device_);

        const Result shown = Cli({"file", "show", path});
        QCOMPARE(shown.code, ExitRefused);
        QVERIFY2(shown.err.contains(path), qPrintable(shown.err));
        QVERIFY(shown.out.isEmpty());
        const Result loaded = Cli({"file", "load", path});
        QCOMPARE(loaded.code, ExitRefused);
        QVERIFY(Writes().isEmpty());
    }

    // A wrong entry is refused before any connection; the accepted one must send, among its
    // writes, exactly one system frame with the factory reset id.
    void resetOnlyBehindThePassword()
    {
        const Result wrong = Cli({"reset", "--password", "123456"});
        QCOMPARE(wrong.code, ExitRefused);
        QVERIFY2(wrong.err.contains(QLatin1String("password")), qPrintable(wrong.err));
        QCOMPARE(device_->ConnectionCount(), 0);

        const Result right = Cli({"reset", "--password", "527391"});
        QCOMPARE(right.code, ExitDone);
        int resets = 0;
        for (const QByteArray& f : Writes())
            resets += Frame::Byte(f[Frame::IdOffset]) == SysId::FactoryReset && Frame::Byte(f[Frame::TypeOffset]) == Frame::TypeSystem;
        QCOMPARE(resets, 1);
    }

    // stayAwayAfterRestart is set for the row whose processor does not come back, which must end
    // in ExitLink with failed.
    void upgrade_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("completes") << true << ExitDone << QStringLiteral("firmware update completed");
        QTest::newRow("the processor does not come back") << false << ExitLink << QStringLiteral("failed");
    }
    void upgrade()
    {
        QFETCH(bool, comesBack);
        QFETCH(int, code);
        QFETCH(QString, said);
        // A 100-byte image of 0x21 bytes whose first four bytes are DMCU.
        QByteArray image(100, '\x21');
        image.replace(0, 4, "DMCU");
        const QString path = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("image.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        SimFaults faults;
        faults.stayAwayAfterRestart = !comesBack;
        testsupport::SetFaults(*device_, faults);

        const Result r = Cli({"upgrade", path});
        QCOMPARE(r.code, code);
        QVERIFY2((r.out + r.err).contains(said), qPrintable(r.out + r.err));
        // Not a terminal: the progress comes as plain lines.
        if (comesBack)
            QVERIFY2(r.out.contains(QLatin1String("upgrade 100%\n")), qPrintable(r.out));
    }

    // 100 zero bytes: refused with the path named, before any connection.
    void anImageWithoutPartsIsRefused()
    {
        const QString path = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("empty.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, '\0'));
        file.close();
        const Result r = Cli({"upgrade", path});
        QCOMPARE(r.code, ExitRefused);
        QVERIFY2(r.err.contains(path), qPrintable(r.err));
        QCOMPARE(device_->ConnectionCount(), 0);
    }

    // A DSP part alone would split; a file too large for any processor is
    // refused before it is read. Sparse: no megabytes are written.
    void anImageTooLargeIsRefused()
    {
        const QString path = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("large.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("DDSP");
        // Resized to one byte past MaxFileBytes; the rest of the file is a hole, so nothing large
        // is written.
        QVERIFY(file.resize(FirmwareImage::MaxFileBytes + 1));
        file.close();
        const Result r = Cli({"upgrade", path});
        QCOMPARE(r.code, ExitRefused);
        QVERIFY2(r.err.contains(QStringLiteral("upgrade: %1 holds no firmware part").arg(path)),
                 qPrintable(r.err));
        // Refused before any connection.
        QCOMPARE(device_->ConnectionCount(), 0);
    }
};

TAVRIK_TEST_MAIN(TestCliProgram)
#include "test_cli_program.moc"
