// tavrik-cli's program and eq commands against a substitute processor: the
// frames of a recall, a store and a delete as the program panel sends them,
// the name entry's rules, the EQ filter import with its frames and refusals,
// a dry run that sends nothing, and an export that imports back to the byte.

#include "CliRun.h"
#include "SimBusDevice.h"
#include "support/FrameBytes.h"
#include "support/StoredProgramSession.h"
#include "support/TestMain.h"

#include "model/ParamImage.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

using namespace clitest;
using namespace testsupport;

namespace {
// The live program; stored programs are 1 to 6.
constexpr int Live = 0;

// A path in the per-test home, taken from HOME.
QString HomeFile(const QString& name) { return QDir(qEnvironmentVariable("HOME")).filePath(name); }

// Truncates or creates the file; if it can't be opened nothing is written but the path is still
// returned.
QString WriteHomeFile(const QString& name, const QByteArray& text)
{
    const QString path = HomeFile(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

QByteArray ReadHomeFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which fails the comparisons that use it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SetU16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// A stored program's name as the processor keeps it: the text, zeros after.
QByteArray StoredName(const QByteArray& text)
{
    QByteArray name = text;
    // Pads with zeros to NameBytesStored bytes: "Van" gets NameBytesStored - 3 zeros, so it
    // compares with the whole stored field.
    name.append(ProgramHead::NameBytesStored - name.size(), '\0');
    return name;
}

// The text without its date line, which tells when it was written.
QByteArray WithoutDate(const QByteArray& text)
{
    // Each kept line gets its newline back, the piece after the last newline too, so both sides
    // gain the same trailing newline and compare equal.
    QByteArray kept;
    for (const QByteArray& line : text.split('\n'))
        if (!line.startsWith("Dated:"))
            kept += line + '\n';
    return kept;
}
}

class TestCliProgramsEQ : public QObject {
    Q_OBJECT

    PerTestHome home_;
    std::unique_ptr<SimBusDevice> device_;

    // Every request the device received, as the descriptions the expected lists use.
    QStringList Requests() { return Described(ReceivedRequests(*device_)); }

    // The requests the command sent after its connect read.
    QStringList RequestsAfterRead()
    {
        // The connect read ends at the first appearance of its last request; what follows is the
        // command's own work, and a run without that request is returned whole.
        const QStringList all = Requests();
        const QStringList read = FullReadDescribed();
        const int at = int(all.indexOf(read.back()));
        return at < 0 ? all : QStringList(all.mid(at + 1));
    }

    QByteArray SimItem(int program, int channel, int item)
    {
        return device_->WithProcessor([&](SimProcessor& p) {
            return BytesOf(p.State().Channel(program, channel) + item * ParamItemSize, ParamItemSize);
        });
    }
    int SimCurrentProgram()
    {
        // The current program number is byte 0 of the CurPreset system entry.
        return device_->WithProcessor([](SimProcessor& p) { return int(p.State().System(SysId::CurPreset)->at(0)); });
    }
    QList<QByteArray> SimBands(int channel)
    {
        QList<QByteArray> bands;
        // As many bands as ShownEQBands gives for that output, read from the live program.
        for (int b = 0; b < ShownEQBands(channel); ++b)
            bands << SimItem(Live, channel, b);
        return bands;
    }

private slots:
    void init()
    {
        QVERIFY(home_.Renew());
        device_ = std::make_unique<SimBusDevice>();
        QVERIFY(device_->Plug());
        // Every slot starts with the stored programs FillStoredPrograms puts on the device.
        FillStoredPrograms(*device_);
    }
    void cleanup()
    {
        device_.reset();
        home_.Drop();
    }

    void recallEndsWithTheProgramCurrentAtTheProcessor()
    {
        const Result r = RunCli({"program", "recall", "2"});
        QCOMPARE(r.code, ExitDone);
        // An empty stored name prints as (no name).
        QCOMPARE(r.out, QStringLiteral("program 2 recalled: (no name)\n"));
        // The outputs silent while the program is read, the live name written,
        // the outputs on again, and then item 52.
        const QStringList expected = QStringList{SystemWrite(SysId::Output)} + ChannelReads(2)
                                     + QStringList{NameWrite(Live), SystemWrite(SysId::Output), SystemWrite(SysId::CurPreset)};
        // Only requests after the connect read, so the read's own requests don't count.
        QCOMPARE(RequestsAfterRead(), expected);
        QCOMPARE(SimCurrentProgram(), 2);
    }

    // Store copies the live outputs into program 3, writes the name to program 3 and to the live
    // program, and makes 3 current. With no name it is named 3; spaces at either end are dropped;
    // the long name is cut to the 13 bytes shown; the last case checks the stored bytes are GBK.
    void storeNamesTheProgramAsTheNameEntryDoes()
    {
        const struct {
            QStringList options;
            QByteArray stored;
        } cases[] = {
            {{}, "3"},   // the panel's store: named after its number
            {{"--name", "  Shop tune "}, "Shop tune"},
            {{"--name", "A name far too long"}, "A name far to"},
            {{"--name", QStringLiteral("低音 tune")}, QByteArray("\xB5\xCD\xD2\xF4 tune")},   // GBK
        };
        for (const auto& c : cases) {
            ForgetReceivedFrames(*device_);
            const Result r = RunCli(QStringList{"program", "store", "3"} + c.options);
            QVERIFY2(r.code == ExitDone, qPrintable(r.err));
            // Both names must be the same zero-padded field.
            QCOMPARE(ProcessorName(*device_, 3), StoredName(c.stored));
            QCOMPARE(ProcessorName(*device_, Live), StoredName(c.stored));
            QCOMPARE(SimCurrentProgram(), 3);
            // Every output of program 3 equals the live one.
            for (int ch = 0; ch < OutChannelMax; ++ch)
                QCOMPARE(ProcessorChannel(*device_, 3, ch), ProcessorChannel(*device_, Live, ch));
        }
    }

    void storeFramesAreThePanels()
    {
        const Result r = RunCli({"program", "store", "5", "--name", "Van"});
        QCOMPARE(r.code, ExitDone);
        QCOMPARE(r.out, QStringLiteral("program 5 stored: \"Van\"\n"));
        const QStringList expected =
            QStringList{NameWrite(5), NameWrite(Live)} + ChannelWrites(5) + QStringList{SystemWrite(SysId::CurPreset)};
        QCOMPARE(RequestsAfterRead(), expected);
    }

    // A blank name and one with a character the store can't take are each refused on one line,
    // before any connection.
    void aNameTheEntryRefusesSendsNothing()
    {
        const struct {
            QString name;
            const char* said;
        } cases[] = {
            {"   ", "empty"},
            {QStringLiteral("Tune \U0001F3B5"), "cannot store"},
        };
        for (const auto& c : cases) {
            const Result r = RunCli({"program", "store", "2", "--name", c.name});
            QCOMPARE(r.code, ExitRefused);
            QVERIFY2(r.err.contains(QLatin1String(c.said)) && r.err.count(QLatin1Char('\n')) == 1, qPrintable(r.err));
        }
        // Counted over both cases.
        QCOMPARE(device_->ConnectionCount(), 0);
    }

    // Deleting the current program clears its stored name and sets current to 0 while the live
    // name stays; deleting another program only clears that program's name.
    void deleteOfTheCurrentProgramKeepsTheLiveName()
    {
        QCOMPARE(RunCli({"program", "store", "4", "--name", "Coupe"}).code, ExitDone);
        ForgetReceivedFrames(*device_);
        const Result r = RunCli({"program", "delete", "4"});
        QCOMPARE(r.code, ExitDone);
        QCOMPARE(r.out, QStringLiteral("program 4 deleted\n"));
        QCOMPARE(RequestsAfterRead(), (QStringList{NameWrite(4), SystemWrite(SysId::CurPreset)}));
        QCOMPARE(ProcessorName(*device_, 4), StoredName(""));
        QCOMPARE(ProcessorName(*device_, Live), StoredName("Coupe"));
        // 0 after the delete: no stored program is current.
        QCOMPARE(SimCurrentProgram(), 0);

        // Another program's delete leaves the current one alone.
        QCOMPARE(RunCli({"program", "store", "1", "--name", "Sedan"}).code, ExitDone);
        ForgetReceivedFrames(*device_);
        QCOMPARE(RunCli({"program", "delete", "6"}).code, ExitDone);
        // Only the name write: the current program, 1, is left as it was.
        QCOMPARE(RequestsAfterRead(), QStringList{NameWrite(6)});
        QCOMPARE(SimCurrentProgram(), 1);
    }

    // Out-of-range and non-numeric numbers are refused naming the argument, and --name on recall
    // is a usage error, all before connecting.
    void programNumbersOutsideOneToSixAreRefused()
    {
        for (const char* n : {"0", "7", "two"}) {
            const Result r = RunCli({"program", "recall", n});
            QCOMPARE(r.code, ExitRefused);
            QVERIFY2(r.err.contains(QLatin1String(n)), qPrintable(r.err));
        }
        QCOMPARE(RunCli({"program", "recall", "2", "--name", "x"}).code, ExitUsage);
        QCOMPARE(device_->ConnectionCount(), 0);
    }

    // The OFF filter is skipped, so the third filter lands in band 1: imported filters fill bands
    // from the first, in file order. Only the frequency, gain and bandwidth words change; the rest
    // of each band item is expected as it was.
    void importWritesTheFiltersAsBands()
    {
        const QString path = WriteHomeFile(QStringLiteral("rew.txt"),
                                           "Filter Settings file\n\n"
                                           "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  BW Oct 0.50\n"
                                           "Filter  2: OFF PK       Fc  500.0 Hz  Gain   6.0 dB  Q  2.00\n"
                                           "Filter  3: ON  PK       Fc 1200.0 Hz  Gain   3.5 dB  BW Oct 1.00\n");
        // Output index 2, which the message calls CH3.
        const int channel = 2;
        const struct {
            int band, hz, gainWord, bandwidth;
        } bands[] = {{0, 63, 550, 45}, {1, 1200, 635, 95}};
        QList<QByteArray> expected;
        for (const auto& b : bands) {
            QByteArray payload = SimItem(Live, channel, b.band);
            SetU16(payload, EQBand::FreqOffset, b.hz);
            SetU16(payload, EQBand::GainOffset, b.gainWord);
            SetU16(payload, EQBand::BandwidthOffset, b.bandwidth);
            expected << WriteFrame(Frame::TypeOutput, channel, b.band, Live, payload);
        }
        const Result r = RunCli({"eq", "import", "3", path});
        QVERIFY2(r.code == ExitDone, qPrintable(r.err));
        QVERIFY2(r.out.startsWith(QLatin1String("2 filters into CH3; the processor's curve is within ")), qPrintable(r.out));
        QList<QByteArray> writes;
        for (const QByteArray& f : ReceivedRequests(*device_))
            if (Frame::Byte(f[Frame::CommandOffset]) == Frame::CmdWrite)
                writes << f;
        // Write frames only, compared in order.
        QCOMPARE(writes, expected);
    }

    // Importing into a graphic output switches it to parametric first: the filter lands in band 1,
    // and band 2's graphic gain of 6 does not carry over, reading 0.0 dB.
    void aGraphicOutputIsSwitchedToParametricFirst()
    {
        QCOMPARE(RunCli({"set", "ch4.eq.mode=geq", "ch4.eq.2.gain=6"}).code, ExitDone);
        const QString path = WriteHomeFile(QStringLiteral("one.txt"), "Filter 1: ON PK Fc 250 Hz Gain -2.5 dB Q 1.41\n");
        const Result r = RunCli({"eq", "import", "4", path});
        QCOMPARE(r.code, ExitDone);
        QVERIFY2(r.out.startsWith(QLatin1String("1 filter into CH4;")), qPrintable(r.out));
        const Result got = RunCli({"get", "ch4.eq.mode", "ch4.eq.1.freq", "ch4.eq.1.gain", "ch4.eq.2.gain"});
        QCOMPARE(got.out, QStringLiteral("peq\n250 Hz\n-2.5 dB\n0.0 dB\n"));
    }

    // A dry run prints the fit and a second line, opens no connection, and leaves the bands as
    // they were.
    void aDryRunSaysTheDifferenceAndSendsNothing()
    {
        const QString path = WriteHomeFile(QStringLiteral("rew.txt"), "Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\n");
        const QList<QByteArray> before = SimBands(0);
        const Result r = RunCli({"eq", "import", "1", path, "--dry-run"});
        QCOMPARE(r.code, ExitDone);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QLatin1String("1 filter into CH1; the processor's curve is within ")), qPrintable(r.out));
        QCOMPARE(lines[1], QStringLiteral("dry run: nothing was sent"));
        QCOMPARE(device_->ConnectionCount(), 0);
        QCOMPARE(SimBands(0), before);
    }

    // Each refusal names the file and the reason, with the line where a filter is at fault, on one
    // line, with empty standard output; eight filters exceed CH3's 7 bands.
    void aRefusedFileSaysItsLineAndSendsNothing()
    {
        QByteArray eight;
        for (int i = 1; i <= 8; ++i)
            eight += QByteArray("Filter ") + QByteArray::number(i) + ": ON PK Fc 1000 Hz Gain 1 dB Q 2\n";
        const struct {
            const char* name;
            QByteArray text;
            int output;
            const char* said;
        } cases[] = {
            {"shelf", "Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\nFilter 2: ON LS Fc 100 Hz Gain 3 dB Q 0.7\n", 1,
             "Line 2: only peaking filters (PK) can be imported, not LS."},
            {"frequency", "Filter 1: ON PK Fc 25000 Hz Gain -5 dB Q 4\n", 2, "Line 1: the frequency 25000 Hz"},
            {"gain", "Filter 1: ON PK Fc 63 Hz Gain 1 dB Q 4\nFilter 2: ON PK Fc 80 Hz Gain 12.5 dB Q 4\n", 1,
             "Line 2: the gain 12.5 dB"},
            {"more filters than bands", eight, 3, "The file holds 8 filters; CH3 has 7 bands."},
            {"no text", QByteArray("\x01\x02\x00\x03", 4), 1, "The file is not text"},
        };
        for (const auto& c : cases) {
            const QString path = WriteHomeFile(QStringLiteral("refused.txt"), c.text);
            const Result r = RunCli({"eq", "import", QString::number(c.output), path});
            QVERIFY2(r.code == ExitRefused, c.name);
            QVERIFY2(r.err.contains(path) && r.err.contains(QLatin1String(c.said)) && r.err.count(QLatin1Char('\n')) == 1,
                     qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
        // Counted over all cases: no refusal connects.
        QCOMPARE(device_->ConnectionCount(), 0);
    }

    // Export writes the 15 bands of CH1 to a file, or the same text to standard output when no
    // file is given; importing it back restores the bands byte for byte.
    void exportImportsBackToTheByte()
    {
        QCOMPARE(RunCli({"set", "ch1.eq.2.freq=125", "ch1.eq.2.gain=-3.3", "ch1.eq.2.q=2.5", "ch1.eq.9.gain=4.1",
                         "ch1.eq.15.freq=17500", "ch1.eq.15.q=0.6"})
                     .code,
                 ExitDone);
        // Band bytes after the set, which the import must give back.
        const QList<QByteArray> exported = SimBands(0);
        const QString path = HomeFile(QStringLiteral("ch1.txt"));
        const Result saved = RunCli({"eq", "export", "1", path});
        QCOMPARE(saved.code, ExitDone);
        QCOMPARE(saved.out, QStringLiteral("15 bands of CH1 exported.\n"));
        const QByteArray text = ReadHomeFile(path);
        // Counts Filter lines that follow a newline: 15, one per band.
        QCOMPARE(text.count("\nFilter "), 15);
        // Without a file the same text goes to standard output.
        const Result shown = RunCli({"eq", "export", "1"});
        QCOMPARE(shown.code, ExitDone);
        // The two differ only in their Dated line.
        QCOMPARE(WithoutDate(shown.out.toUtf8()), WithoutDate(text));

        // The mode switch puts the bands back to their defaults; the import gives them again.
        QCOMPARE(RunCli({"set", "ch1.eq.mode=geq", "ch1.eq.mode=peq"}).code, ExitDone);
        // Checked so that the restore below proves the import did it.
        QVERIFY(SimBands(0) != exported);
        QCOMPARE(RunCli({"eq", "import", "1", path}).code, ExitDone);
        // Byte for byte the bands as exported.
        QCOMPARE(SimBands(0), exported);
    }
};

TAVRIK_TEST_MAIN(TestCliProgramsEQ)
#include "test_cli_programs_eq.moc"
