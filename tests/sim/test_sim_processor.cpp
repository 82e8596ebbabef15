/*
 * Exercises a simulated processor end to end through the byte path a host uses. Helpers build host
 * frames, cut them into 65-byte reports and feed them to SimProcessor::Receive, then rebuild the
 * answering reports into ReplyFrame records the way the host parses them. Most tests start from a
 * fresh SimProcessor, so a result depends only on the calls made in that test, and several compare
 * State() snapshots to prove a request changed nothing. The data-driven slots cover item reads and
 * writes, the status block, factory contents, recall, the receive log, malformed input, injected
 * faults, configuration rules and the loader steps.
 */
#include "SimProcessor.h"

#include "support/TestMain.h"

#include <functional>

namespace {
using Byte = std::uint8_t;

// Command byte of a host write; a fault-free processor answers it with a 'Q' frame with an empty
// payload.
constexpr Byte Write = 0xA1;
// Command byte of a host read; a fault-free processor answers it with an 'S' frame carrying the
// data.
constexpr Byte Read = 0xA2;
// Type bytes placed in the frame header; type 5 and type 10 appear only in the rejection rows.
constexpr Byte Output = 4;
constexpr Byte Music = 3;
constexpr Byte System = 9;
// Item value that asks for the whole block; any other item of an Output or Music read addresses a
// single 8-byte item.
constexpr Byte Whole = 0x77;
// Size of a whole output channel block; items are 8 bytes each, and writing item 37 counts as past
// the block.
constexpr int ChannelBytes = 296;
constexpr int MusicBytes = 112;
// One report is a leading byte followed by ReportData frame bytes; the leading byte is zero in
// every report built or checked here.
constexpr int ReportBytes = 65;
constexpr int ReportData = 64;

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

// A host frame, made by hand: sync, start, header, payload, check, end.
QByteArray HostFrame(Byte command, int program, int type, int id, int item, const QByteArray& payload)
{
    // Bytes 0-3 are the three sync bytes and the start byte that Deframe looks for, so the header
    // fields begin at index 4.
    QByteArray frame = Hex("727272EE");
    // Header fields at indexes 4-13: command, a constant 1, program, type, id, item, two zero
    // bytes and the payload size low byte first; a 296-byte payload gives size bytes 0x28, 0x01.
    for (int b : {int(command), 1, program, type, id, item, 0, 0, payload.size() & 0xFF, payload.size() >> 8})
        frame += char(b);
    frame += payload;
    // The check is the XOR of every byte from the command through the last payload byte, so sync
    // and start bytes never affect it.
    Byte check = 0;
    for (int i = 4; i < frame.size(); ++i)
        check ^= Byte(frame[i]);
    frame += char(check);
    frame += char(0xAA);
    return frame;
}

// Write frames carry the given payload as is; the item's data size is whatever the payload holds.
QByteArray WriteFrame(int program, int type, int id, int item, const QByteArray& payload)
{
    return HostFrame(Write, program, type, id, item, payload);
}

QByteArray ReadFrame(int program, int type, int id, int item)
{
    // Reads always carry eight zero bytes, so a read frame is 4 + 10 + 8 + 2 = 24 bytes and fits
    // in one report.
    return HostFrame(Read, program, type, id, item, QByteArray(8, '\0'));
}

// Strips the 14 bytes of sync, start and header and the trailing check and end bytes, leaving just
// the payload of a frame built by HostFrame.
QByteArray PayloadOf(const QByteArray& hostFrame) { return hostFrame.mid(14, hostFrame.size() - 16); }

QByteArray Pattern(int size, int seed)
{
    // Each byte is seed plus seven times its index, truncated to a byte, so different seeds give
    // blocks that differ at every position.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + 7 * i);
    return bytes;
}

QByteArray Name(const char* text)
{
    QByteArray name(text);
    // Pads to 16 bytes with zeros; a text of 16 or more characters would get no padding.
    return name.append(16 - name.size(), '\0');
}

// The host cuts a frame into 65-byte reports, the rest of the last one zero.
QList<QByteArray> HostReports(const QByteArray& frame)
{
    // An empty frame yields no reports at all.
    QList<QByteArray> reports;
    // A 312-byte frame gives reports starting at 0, 64, 128, 192 and 256, so five reports, the
    // last holding 56 bytes and eight zero pad bytes.
    for (int from = 0; from < frame.size(); from += ReportData) {
        QByteArray report(ReportBytes, '\0');
        const QByteArray part = frame.mid(from, ReportData);
        // Data starts at index 1 so the leading byte of the report stays zero.
        report.replace(1, part.size(), part);
        reports.append(report);
    }
    return reports;
}

// One parsed reply; the -1 defaults and zero command let a test tell a missing reply from a real
// one, since ReplyTo returns this default when it finds no single frame.
struct ReplyFrame {
    char command = 0;
    int program = -1, type = -1, id = -1, item = -1;
    QByteArray payload;
    bool checkOk = false;
    // Indexes of the reports where the frame began and ended, used to check that frames never
    // share a report.
    int firstReport = -1, lastReport = -1;
};

// Finds reply frames as the host does: a start byte counts only after exactly
// three sync bytes, and whatever follows a frame in its last report is dropped.
QList<ReplyFrame> Deframe(const QList<QByteArray>& reports)
{
    // Parsing state lives outside the report loop, so a frame begun in one report keeps collecting
    // in the next.
    QList<ReplyFrame> frames;
    int syncCount = 0;
    QByteArray collected;
    bool inFrame = false;
    int firstReport = -1;
    for (int r = 0; r < reports.size(); ++r) {
        // Skips the leading report byte, so a start byte found here is at index i + 1 of the
        // report.
        const QByteArray data = reports[r].mid(1);
        for (int i = 0; i < data.size(); ++i) {
            const Byte b = Byte(data[i]);
            if (!inFrame) {
                // Checked before syncCount is updated for this byte; four sync bytes in a row
                // leave the count at 4, so the start byte after them is ignored.
                if (b == 0xEE && syncCount == 3) {
                    inFrame = true;
                    firstReport = r;
                    // Collection starts with the start byte at index 0, so the command sits at 1,
                    // program at 3, type 4, id 5, item 6 and the size at 9 and 10.
                    collected = QByteArray(1, char(b));
                }
                // The start byte is not a sync byte, so this also resets the count to zero once a
                // frame begins.
                syncCount = b == 0x72 ? syncCount + 1 : 0;
                continue;
            }
            collected += char(b);
            // Thirteen bytes are needed before the size field can be trusted to give the frame
            // length.
            if (collected.size() < 13)
                continue;
            // Frame length is the start byte, ten header bytes, payload, check and end; an 8-byte
            // payload gives 8 + 13 = 21 collected bytes.
            const int expected = (Byte(collected[9]) | Byte(collected[10]) << 8) + 13;
            if (collected.size() < expected)
                continue;
            ReplyFrame f;
            f.command = collected[1];
            f.program = Byte(collected[3]);
            f.type = Byte(collected[4]);
            f.id = Byte(collected[5]);
            f.item = Byte(collected[6]);
            f.payload = collected.mid(11, expected - 13);
            Byte check = 0;
            // Mirrors HostFrame's check: XOR from the command at index 1 up to the last payload
            // byte at expected - 3.
            for (int k = 1; k < expected - 2; ++k)
                check ^= Byte(collected[k]);
            // A frame whose check or end byte is wrong is still recorded, with checkOk false, so
            // Describe can mark it.
            f.checkOk = Byte(collected[expected - 1]) == 0xAA && Byte(collected[expected - 2]) == check;
            f.firstReport = firstReport;
            f.lastReport = r;
            frames.append(f);
            inFrame = false;
            // Leaves the rest of this report unread, so any second frame must start in a later
            // report; a frame still incomplete at the end is never returned.
            break;
        }
    }
    return frames;
}

QString Describe(const QList<ReplyFrame>& frames)
{
    QStringList parts;
    for (const ReplyFrame& f : frames)
        parts << QString(QChar(f.command)) + (f.checkOk ? QString() : QStringLiteral("!"));
    return parts.join(' ');
}

// Sends a host frame report by report; collects everything the processor answers.
SimAnswer Exchange(SimProcessor& sim, const QByteArray& frame)
{
    // Per-report answers are combined: report lists are concatenated, restart is true if any
    // report asked for it, and delayMs and awayMs keep the value from the last report only.
    SimAnswer all;
    for (const QByteArray& report : HostReports(frame)) {
        const SimAnswer answer = sim.Receive(report);
        all.reports += answer.reports;
        all.delayMs = answer.delayMs;
        all.restart = all.restart || answer.restart;
        all.awayMs = answer.awayMs;
    }
    return all;
}

// The one reply a fault-free processor gives; an empty frame when there is not exactly one.
ReplyFrame ReplyTo(SimProcessor& sim, const QByteArray& frame)
{
    // Zero frames, as from a silent processor, or several frames, as with wait replies, both give
    // the default ReplyFrame with command 0.
    const QList<ReplyFrame> frames = Deframe(Exchange(sim, frame).reports);
    return frames.size() == 1 ? frames.first() : ReplyFrame();
}

bool Echoes(const ReplyFrame& reply, const QByteArray& request)
{
    // Request indexes 6 to 9 are program, type, id and item in a HostFrame, matching reply fields
    // parsed from indexes 3 to 6 of the collected frame.
    return reply.program == Byte(request[6]) && reply.type == Byte(request[7]) && reply.id == Byte(request[8])
           && reply.item == Byte(request[9]);
}

QByteArray FactoryStatus()
{
    // The 30-byte status block a fresh processor reports for System id 3;
    // statusFollowsItemsAndHeadUnit expresses every row as changes over this.
    QByteArray status(30, '\0');
    status[0] = 0x01;
    // Bytes 0 to 7 equal the factory System item 2 shown in factorySystemItems, and writing item 2
    // overwrites exactly these bytes.
    for (int i = 2; i <= 7; ++i)
        status[i] = 0x3C;
    status[14] = 0x01;
    return status;
}
}

// Each slot builds its own SimProcessor, so no test depends on the order the slots run in.
class TestSimProcessor : public QObject {
    Q_OBJECT

private slots:
    void writeThenRead_data()
    {
        // Each row writes one block or item, reads back a block containing it, and names a
        // neighbouring block that must stay as it was.
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("untouched");

        // Item 31 of channel 2 lands at byte 31 * 8 = 248 of the whole channel read; channel 3 on
        // the same program is the untouched neighbour.
        QTest::newRow("live channel item") << WriteFrame(0, Output, 2, 31, Hex("0100F4010A000001"))
                                           << ReadFrame(0, Output, 2, Whole) << 31 * 8
                                           << ReadFrame(0, Output, 3, Whole);
        // Program 0 holds the live settings and programs 1 to 6 the stored ones; each row checks
        // that a write to one leaves the other side alone.
        QTest::newRow("live channel whole") << WriteFrame(0, Output, 5, 0, Pattern(ChannelBytes, 1))
                                            << ReadFrame(0, Output, 5, Whole) << 0
                                            << ReadFrame(1, Output, 5, Whole);
        QTest::newRow("stored channel whole") << WriteFrame(3, Output, 5, 0, Pattern(ChannelBytes, 2))
                                              << ReadFrame(3, Output, 5, Whole) << 0
                                              << ReadFrame(0, Output, 5, Whole);
        QTest::newRow("live music item") << WriteFrame(0, Music, 0, 4, Hex("E803BC0234000000"))
                                         << ReadFrame(0, Music, 0, Whole) << 4 * 8
                                         << ReadFrame(2, Music, 0, Whole);
        QTest::newRow("stored music whole") << WriteFrame(6, Music, 0, 0, Pattern(MusicBytes, 3))
                                            << ReadFrame(6, Music, 0, Whole) << 0
                                            << ReadFrame(0, Music, 0, Whole);
        // System items are read with their own id and item 0, so the offset is 0 and the whole
        // 8-byte item comes back.
        QTest::newRow("system item 6") << WriteFrame(0, System, 6, 0, Hex("0102030405060000"))
                                       << ReadFrame(0, System, 6, 0) << 0 << ReadFrame(0, System, 7, 0);
        QTest::newRow("system item 52") << WriteFrame(0, System, 52, 0, Hex("0300000000000000"))
                                        << ReadFrame(0, System, 52, 0) << 0 << ReadFrame(0, System, 8, 0);
        // Names are 16-byte payloads of System id 0, one per program.
        QTest::newRow("stored name") << WriteFrame(4, System, 0, 0, Name("Road trip"))
                                     << ReadFrame(4, System, 0, 0) << 0 << ReadFrame(0, System, 0, 0);
        QTest::newRow("live name") << WriteFrame(0, System, 0, 0, Name("Custom")) << ReadFrame(0, System, 0, 0)
                                   << 0 << ReadFrame(5, System, 0, 0);
    }

    void writeThenRead()
    {
        QFETCH(QByteArray, write);
        QFETCH(QByteArray, read);
        QFETCH(int, offset);
        QFETCH(QByteArray, untouched);
        SimProcessor sim;
        // Captured before the write so the last check proves the write reached only its own block.
        const QByteArray untouchedBefore = ReplyTo(sim, untouched).payload;

        const ReplyFrame done = ReplyTo(sim, write);
        QCOMPARE(done.command, 'Q');
        QVERIFY(done.checkOk);
        QVERIFY(done.payload.isEmpty());
        QVERIFY(Echoes(done, write));

        const ReplyFrame data = ReplyTo(sim, read);
        QCOMPARE(data.command, 'S');
        QVERIFY(data.checkOk);
        QVERIFY(Echoes(data, read));
        const QByteArray written = PayloadOf(write);
        // Only the written span is compared, since a whole-block read also returns the unwritten
        // bytes around an item.
        QCOMPARE(data.payload.mid(offset, written.size()), written);

        QCOMPARE(ReplyTo(sim, untouched).payload, untouchedBefore);
    }

    void outOfRangeChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<char>("command");

        // Each row is a request the processor must refuse while still answering with the matching
        // command, echoing the header and carrying no data.
        const QByteArray item = Hex("1122334455667788");
        QTest::newRow("write channel 6") << WriteFrame(0, Output, 6, 31, item) << 'Q';
        QTest::newRow("write program 7") << WriteFrame(7, Output, 0, 31, item) << 'Q';
        QTest::newRow("write unknown type") << WriteFrame(0, 5, 0, 0, item) << 'Q';
        // Type 10 with a 16-byte payload is refused just like type 5.
        QTest::newRow("write 16-byte type") << WriteFrame(0, 10, 0, 0, Name("wide")) << 'Q';
        // Item 37 starts at byte 296, just past the end of a channel block.
        QTest::newRow("write channel item past the block") << WriteFrame(0, Output, 0, 37, item) << 'Q';
        // An item write carrying only four of its eight bytes.
        QTest::newRow("write short channel item") << WriteFrame(0, Output, 0, 3, item.left(4)) << 'Q';
        QTest::newRow("write music block 1") << WriteFrame(0, Music, 1, 0, item) << 'Q';
        // Names need 16 bytes, so an 8-byte name write on stored program 2 is refused.
        QTest::newRow("write name of 8 bytes") << WriteFrame(2, System, 0, 0, item) << 'Q';
        // Id 49 is the character code of '1', the id of a loader step in loaderTakesTheSteps; sent
        // as item data it must leave the state alone.
        QTest::newRow("write firmware step") << WriteFrame(0, System, 49, 0, item) << 'Q';
        QTest::newRow("write id 28") << WriteFrame(0, System, 28, 0, QByteArray(8, '\0')) << 'Q';
        QTest::newRow("read channel 6") << ReadFrame(0, Output, 6, Whole) << 'S';
        QTest::newRow("read program 7") << ReadFrame(7, Output, 0, Whole) << 'S';
        QTest::newRow("read name of program 7") << ReadFrame(7, System, 0, 0) << 'S';
        QTest::newRow("read unknown type") << ReadFrame(0, 5, 0, 0) << 'S';
        // Output reads take either the whole block or item 0; item 5 is refused.
        QTest::newRow("read channel item 5") << ReadFrame(2, Output, 0, 5) << 'S';
        QTest::newRow("read music block 1") << ReadFrame(0, Music, 1, Whole) << 'S';
        QTest::newRow("read unknown system id") << ReadFrame(0, System, 49, 0) << 'S';
    }

    void outOfRangeChangesNothing()
    {
        QFETCH(QByteArray, request);
        QFETCH(char, command);
        SimProcessor sim;
        // Snapshot of the full simulated state, compared after the reply to prove the refusal had
        // no side effect.
        const Sim::State before = sim.State();

        const ReplyFrame reply = ReplyTo(sim, request);
        QCOMPARE(reply.command, command);
        QVERIFY(reply.checkOk);
        QVERIFY(Echoes(reply, request));
        QVERIFY(reply.payload.isEmpty());
        QVERIFY(sim.State() == before);
    }

    void statusFollowsItemsAndHeadUnit()
    {
        struct Row {
            const char* name;
            std::function<bool(SimProcessor&)> act;
            bool accepted;
            QList<QPair<int, int>> changes;   // status index, value, over the factory status
        };
        // Builds a row action that writes an 8-byte System item to the live program and reports
        // whether it was answered with 'Q'.
        auto writeItem = [](int id, const char* hex) {
            return [=](SimProcessor& sim) { return ReplyTo(sim, WriteFrame(0, System, id, 0, Hex(hex))).command == 'Q'; };
        };
        // Each row starts from a factory processor, so the changes list is relative to
        // FactoryStatus, not to the previous row.
        const Row rows[] = {
            {"factory", [](SimProcessor&) { return true; }, true, {}},
            {"write item 2", writeItem(2, "0300101112131415"), true,
             {{0, 3}, {2, 0x10}, {3, 0x11}, {4, 0x12}, {5, 0x13}, {6, 0x14}, {7, 0x15}}},
            {"write item 5", writeItem(5, "1B00000000000083"), true, {{14, 0}}},
            {"source", [](SimProcessor& sim) { return sim.SetInputSource(2); }, true, {{0, 2}}},
            {"volume of the current source", [](SimProcessor& sim) { return sim.SetMasterVolume(40); }, true,
             {{3, 40}}},
            {"volume after a source change",
             [](SimProcessor& sim) { return sim.SetInputSource(3) && sim.SetMasterVolume(66); }, true,
             {{0, 3}, {5, 66}}},
            {"output off", [](SimProcessor& sim) { sim.SetMasterOutput(false); return true; }, true, {{14, 0}}},
            {"output off then on",
             [](SimProcessor& sim) { sim.SetMasterOutput(false); sim.SetMasterOutput(true); return true; }, true,
             {}},
            {"volume above 66 refused", [](SimProcessor& sim) { return sim.SetMasterVolume(67); }, false, {}},
            {"source 4 refused", [](SimProcessor& sim) { return sim.SetInputSource(4); }, false, {}},
        };
        // The act's return value must match accepted, so refused calls prove both that they report
        // false and that status is unchanged.
        for (const Row& row : rows) {
            SimProcessor sim;
            QVERIFY2(row.act(sim) == row.accepted, row.name);
            // Rows place the volume at status index source + 2: with the factory source 1 it goes
            // to index 3, after switching to source 3 it goes to index 5.
            QByteArray expected = FactoryStatus();
            for (const auto& change : row.changes)
                expected[change.first] = char(change.second);
            // Status is System id 3, read on the live program.
            const ReplyFrame status = ReplyTo(sim, ReadFrame(0, System, 3, 0));
            QCOMPARE(status.command, 'S');
            QVERIFY2(status.payload == expected, row.name);
        }
    }

    void factorySystemItems_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("bytes");
        // Item 2 matches bytes 0 to 7 of FactoryStatus.
        QTest::newRow("2") << 2 << Hex("01003C3C3C3C3C3C");
        QTest::newRow("5") << 5 << Hex("1B00000000000101");
        QTest::newRow("6") << 6 << Hex("060C0F1216170000");
        QTest::newRow("8") << 8 << Hex("0001000006000002");
        QTest::newRow("52") << 52 << QByteArray(8, '\0');
    }

    void factorySystemItems()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, bytes);
        SimProcessor sim;
        QCOMPARE(ReplyTo(sim, ReadFrame(0, System, id, 0)).payload, bytes);
    }

    void factoryProgramsAreFlatAndBlank()
    {
        SimProcessor sim;
        // Every program's factory name is 15 spaces followed by one zero byte, not 16 zeros.
        const QByteArray blankName = QByteArray(15, ' ') + QByteArray(1, '\0');
        // Programs 0 through 6 and channels 0 through 5 are the whole range; program 7 and channel
        // 6 are refused in outOfRangeChangesNothing.
        for (int p = 0; p <= 6; ++p) {
            QCOMPARE(ReplyTo(sim, ReadFrame(p, System, 0, 0)).payload, blankName);
            for (int c = 0; c < 6; ++c) {
                const QByteArray channel = ReplyTo(sim, ReadFrame(p, Output, c, Whole)).payload;
                QCOMPARE(channel.size(), ChannelBytes);
                // Bytes 2-3 of item 31 and of each of items 0 to 30 must hold the same factory
                // pair, covering all 32 items checked in a channel.
                QCOMPARE(channel.mid(31 * 8 + 2, 2), Hex("5802"));
                for (int band = 0; band < 31; ++band)
                    QCOMPARE(channel.mid(band * 8 + 2, 2), Hex("5802"));
            }
        }
    }

    void factoryResetRestoresEverything()
    {
        SimProcessor sim;
        // Edits touch a live item, a stored channel, a music item, two System items and a stored
        // name, so the reset must restore every area.
        const QByteArray edits[] = {
            WriteFrame(0, Output, 1, 31, Hex("0001C8000A000001")),
            WriteFrame(2, Output, 4, 0, Pattern(ChannelBytes, 5)),
            WriteFrame(0, Music, 0, 11, Hex("5000000070170000")),
            WriteFrame(0, System, 2, 0, Hex("0300101112131415")),
            WriteFrame(0, System, 5, 0, Hex("1B00000000000000")),
            WriteFrame(3, System, 0, 0, Name("Evening")),
        };
        for (const QByteArray& edit : edits)
            QCOMPARE(ReplyTo(sim, edit).command, 'Q');
        // Guards the test itself: if the edits changed nothing, the reset check below would pass
        // without a reset.
        QVERIFY(sim.State() != SimProcessor().State());

        // A write of System id 96 with eight zero bytes resets everything; it is answered 'Q' like
        // any write.
        const QByteArray reset = WriteFrame(0, System, 96, 0, QByteArray(8, '\0'));
        const ReplyFrame done = ReplyTo(sim, reset);
        QCOMPARE(done.command, 'Q');
        QVERIFY(Echoes(done, reset));
        QVERIFY(sim.State() == SimProcessor().State());
    }

    void recallCopiesStoredChannelIntoLive()
    {
        SimProcessor sim;
        const QByteArray stored = Pattern(ChannelBytes, 9);
        QCOMPARE(ReplyTo(sim, WriteFrame(2, Output, 3, 0, stored)).command, 'Q');
        // Live channel 4 is read before the recall so the recall can be shown to touch only
        // channel 3.
        const QByteArray otherLiveBefore = ReplyTo(sim, ReadFrame(0, Output, 4, Whole)).payload;

        // A stored-program Output read with item 0 rather than Whole acts as a recall: it returns
        // the stored block and copies it into the same live channel.
        const QByteArray recall = ReadFrame(2, Output, 3, 0);
        const ReplyFrame reply = ReplyTo(sim, recall);
        QCOMPARE(reply.command, 'S');
        QVERIFY(Echoes(reply, recall));
        QCOMPARE(reply.payload, stored);

        QCOMPARE(ReplyTo(sim, ReadFrame(0, Output, 3, Whole)).payload, stored);
        // A live read with item 0 also returns the whole block, not a single item.
        QCOMPARE(ReplyTo(sim, ReadFrame(0, Output, 3, 0)).payload, stored);
        QCOMPARE(ReplyTo(sim, ReadFrame(0, Output, 4, Whole)).payload, otherLiveBefore);
        // The stored copy stays in place after the recall.
        QCOMPARE(ReplyTo(sim, ReadFrame(2, Output, 3, Whole)).payload, stored);
    }

    // Tests on a busy machine may look at the log only after minutes of status
    // polls; the write before them is still there.
    void logKeepsAWriteBehindMinutesOfPolls()
    {
        // 2 * 60 * 200 = 24000 polls; each poll is a 24-byte read that fits in the first report.
        constexpr int PollsInTwoMinutes = 2 * 60 * 200;   // one per 5-ms turn of the link
        SimProcessor sim;
        const QByteArray write = WriteFrame(0, System, 2, 0, Pattern(8, 3));
        // The write is fed directly, its reply ignored, because only the log is of interest.
        for (const QByteArray& report : HostReports(write))
            sim.Receive(report);
        const QList<QByteArray> poll = HostReports(ReadFrame(0, System, 3, 0));
        for (int i = 0; i < PollsInTwoMinutes; ++i)
            sim.Receive(poll.first());
        // The log keeps every frame received, one write plus 24000 polls, in arrival order, with
        // none dropped.
        QCOMPARE(sim.ReceivedFrames().size(), PollsInTwoMinutes + 1);
        QCOMPARE(sim.ReceivedFrames().first(), write);
    }

    void frameAcrossReportsIsReassembled()
    {
        SimProcessor sim;
        // A 296-byte payload makes a 312-byte frame, split into five reports.
        const QByteArray frame = WriteFrame(0, Output, 2, 0, Pattern(ChannelBytes, 4));
        const QList<QByteArray> reports = HostReports(frame);
        QCOMPARE(reports.size(), 5);
        // Nothing is answered until the last part arrives, showing the processor buffers partial
        // frames across reports.
        for (int i = 0; i < 4; ++i)
            QVERIFY(sim.Receive(reports[i]).reports.isEmpty());
        const QList<ReplyFrame> replies = Deframe(sim.Receive(reports[4]).reports);
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0].command, 'Q');
        QCOMPARE(ReplyTo(sim, ReadFrame(0, Output, 2, Whole)).payload, PayloadOf(frame));
        // The logged frame is the reassembled frame byte for byte, without report padding.
        QCOMPARE(sim.ReceivedFrames().first(), frame);
    }

    void badHostFrameIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("logged");

        // Every bad row derives from one valid write, so any reply or state change could only come
        // from the damage.
        const QByteArray good = WriteFrame(0, System, 2, 0, Hex("0300101112131415"));
        QByteArray badCheck = good;
        // Flips the low bit of the check byte, which sits just before the end byte.
        badCheck[badCheck.size() - 2] = char(badCheck[badCheck.size() - 2] ^ 0x01);
        QByteArray badEnd = good;
        badEnd[badEnd.size() - 1] = 0;
        QByteArray noSync = good;
        noSync[0] = 0;
        // Frames with a bad check, bad end or unknown command are still logged, while ones without
        // sync or longer than a host sends never are.
        QTest::newRow("check byte") << badCheck << true;
        QTest::newRow("end byte") << badEnd << true;
        QTest::newRow("unknown command") << HostFrame(0xA3, 0, System, 2, 0, PayloadOf(good)) << true;
        QTest::newRow("no sync") << noSync << false;
        // A 500-byte payload makes a 516-byte frame spread over nine reports.
        QTest::newRow("longer than a host sends") << WriteFrame(0, Output, 0, 0, Pattern(500, 6)) << false;
    }

    void badHostFrameIsIgnored()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, logged);
        SimProcessor sim;
        const Sim::State before = sim.State();

        // No answer and no state change for any of the rows.
        QVERIFY(Exchange(sim, frame).reports.isEmpty());
        QVERIFY(sim.State() == before);
        QCOMPARE(sim.ReceivedFrames().contains(frame), logged);
        // A good read answered afterwards shows the processor reset its receive state after the
        // bad frame.
        QCOMPARE(ReplyTo(sim, ReadFrame(0, System, 2, 0)).command, 'S');
    }

    void halfFrameIsDroppedWhenTheHostGoes()
    {
        SimProcessor sim;
        const QList<QByteArray> reports = HostReports(WriteFrame(0, Output, 0, 0, Pattern(ChannelBytes, 8)));
        // Two of the five reports of a channel write leave a partial frame buffered.
        sim.Receive(reports[0]);
        sim.Receive(reports[1]);
        // Closing drops the partial frame; otherwise the next read's bytes would be taken as the
        // rest of the half-finished write.
        sim.ConnectionClosed();
        QCOMPARE(ReplyTo(sim, ReadFrame(0, System, 4, 0)).command, 'S');
    }

    void faults_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("waits");
        QTest::addColumn<bool>("badCheck");
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        const QByteArray item = ReadFrame(0, System, 2, 0);
        const QByteArray channel = ReadFrame(0, Output, 1, Whole);
        const QByteArray write = WriteFrame(0, System, 6, 0, Hex("0102030405060000"));
        // first and second are the Describe strings for two exchanges in a row, so a fault that
        // applies once shows up only in the first.
        QTest::newRow("none") << false << 0 << 0 << false << false << item << "S" << "S";
        QTest::newRow("silent") << true << 0 << 0 << false << false << item << "" << "";
        // Silence takes precedence: with a delay, wait replies and garbage also set, nothing is
        // sent at all.
        QTest::newRow("silent with other faults") << true << 100 << 2 << false << true << item << "" << "";
        // Wait replies are sent before every reply, not just the first, so both exchanges show two
        // 'R' frames.
        QTest::newRow("two wait replies") << false << 0 << 2 << false << false << item << "R R S" << "R R S";
        QTest::newRow("wait reply before Q") << false << 0 << 1 << false << false << write << "R Q" << "R Q";
        // badCheckNext spoils one reply and is then followed by a good copy in the same answer;
        // the second exchange is clean.
        QTest::newRow("bad check once") << false << 0 << 0 << true << false << channel << "S! S" << "S";
        QTest::newRow("bad check after a wait") << false << 0 << 1 << true << false << item << "R S! S" << "R S";
        // Garbage bytes before the reply stop the first report from starting with the sync bytes,
        // yet Deframe still finds the one frame.
        QTest::newRow("garbage") << false << 0 << 0 << false << true << channel << "S" << "S";
        QTest::newRow("garbage with a wait") << false << 0 << 1 << false << true << item << "R S" << "R S";
        QTest::newRow("delay") << false << 250 << 0 << false << false << item << "S" << "S";
    }

    void faults()
    {
        QFETCH(bool, silent);
        QFETCH(int, delayMs);
        QFETCH(int, waits);
        QFETCH(bool, badCheck);
        QFETCH(bool, garbage);
        QFETCH(QByteArray, request);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SimProcessor plain;
        // The reply of a processor without faults is the reference payload for the last frame of
        // every faulty answer.
        const ReplyFrame plainReply = ReplyTo(plain, request);

        SimProcessor sim;
        sim.Faults().silent = silent;
        sim.Faults().delayMs = delayMs;
        sim.Faults().waitReplies = waits;
        sim.Faults().badCheckNext = badCheck;
        sim.Faults().garbage = garbage;

        for (const QString& expected : {first, second}) {
            const SimAnswer answer = Exchange(sim, request);
            const QList<ReplyFrame> frames = Deframe(answer.reports);
            QCOMPARE(Describe(frames), expected);
            // A silent processor sends no reports, so the checks below would have no frames to
            // look at.
            if (answer.reports.isEmpty())
                continue;
            // The injected delay is reported back unchanged with the answer.
            QCOMPARE(answer.delayMs, delayMs);
            for (const QByteArray& report : answer.reports) {
                QCOMPARE(report.size(), ReportBytes);
                QCOMPARE(report[0], '\0');
            }
            // Each frame starts in a later report than the one where the frame before it ended, as
            // Deframe requires to see both.
            for (int k = 1; k < frames.size(); ++k)
                QVERIFY(frames[k].firstReport > frames[k - 1].lastReport);
            for (const ReplyFrame& f : frames) {
                QVERIFY(Echoes(f, request));
                // Wait replies carry no payload and fit in a single report.
                if (f.command == 'R')
                    QVERIFY(f.payload.isEmpty() && f.firstReport == f.lastReport);
            }
            QCOMPARE(frames.last().payload, plainReply.payload);
            // Only garbage may put other bytes ahead of the sync and start bytes at report indexes
            // 1 to 4.
            QCOMPARE(answer.reports.first().mid(1, 4) == Hex("727272EE"), !garbage);
        }
    }

    void replyLayout()
    {
        SimProcessor sim;
        // HandleReport returns the reply reports directly for a single report, without the
        // SimAnswer wrapper.
        const QList<QByteArray> reports = sim.HandleReport(HostReports(ReadFrame(0, System, 2, 0)).first());
        QCOMPARE(reports.size(), 1);
        // The first 25 bytes are the zero leading byte, sync, start, the header with 0x53 for 'S',
        // the factory item 2 payload, the check and the end byte.
        QCOMPARE(Sim::FrameToHex(reports.first().left(25)),
                 QStringLiteral("00 72 72 72 EE 53 01 00 09 02 00 00 00 08 00 01 00 3C 3C 3C 3C 3C 3C 50 AA"));
        // 1 + 24 frame bytes leave 40 zero pad bytes to fill the 65-byte report.
        QCOMPARE(reports.first().mid(25), QByteArray(40, '\0'));
    }

    void hexOfFrame_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("hex");
        // Hex text is upper case, one space between bytes and none at the ends.
        QTest::newRow("version read") << ReadFrame(0, System, 4, 0)
                                      << "72 72 72 EE A2 01 00 09 04 00 00 00 08 00 00 00 00 00 00 00 00 00 A6 AA";
        QTest::newRow("channel item write")
            << WriteFrame(0, Output, 2, 31, Hex("0100580200000003"))
            << "72 72 72 EE A1 01 00 04 02 1F 00 00 08 00 01 00 58 02 00 00 00 03 E9 AA";
        // An empty frame gives an empty string.
        QTest::newRow("empty") << QByteArray() << "";
    }

    void hexOfFrame()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, hex);
        QCOMPARE(Sim::FrameToHex(frame), hex);
    }

    void versionText_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("payload");
        // The version item carries the configured text padded with zeros to 16 bytes.
        QTest::newRow("default") << SimConfig().versionText << QByteArray("TVK-M6-V1.0") + QByteArray(5, '\0');
        QTest::newRow("other firmware") << QByteArray("OTHER-V2") << QByteArray("OTHER-V2") + QByteArray(8, '\0');
        // An empty text yields 16 zero bytes.
        QTest::newRow("none") << QByteArray() << QByteArray(16, '\0');
    }

    void versionText()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, payload);
        SimConfig config;
        config.versionText = version;
        SimProcessor sim(config);
        QCOMPARE(ReplyTo(sim, ReadFrame(0, System, 4, 0)).payload, payload);
    }

    void configValidity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default") << SimConfig().name << SimConfig().versionText << true;
        // Names may use letters, digits, underscore and hyphen; an empty name, a space or a slash
        // makes the config invalid.
        QTest::newRow("name with _ and -") << "rear_Amp-2" << QByteArray("TVK-M6-V1.0") << true;
        QTest::newRow("empty name") << "" << QByteArray("TVK-M6-V1.0") << false;
        QTest::newRow("name with a space") << "sim 1" << QByteArray("TVK-M6-V1.0") << false;
        QTest::newRow("name with a slash") << "../sim" << QByteArray("TVK-M6-V1.0") << false;
        // Version text may be at most 16 bytes, the size of the version item.
        QTest::newRow("version of 16") << "sim1" << QByteArray(16, 'V') << true;
        QTest::newRow("version of 17") << "sim1" << QByteArray(17, 'V') << false;
    }

    void configValidity()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, version);
        QFETCH(bool, valid);
        SimConfig config;
        config.name = name;
        config.versionText = version;
        QCOMPARE(config.IsValid(), valid);
    }

    // The loader answers each step with the step's id, restarts after a start
    // step, and puts the parts back together.
    void loaderTakesTheSteps()
    {
        // The away time set here is what a start step must report back in awayMs.
        SimConfig config;
        config.restartAwayMs = 250;
        SimProcessor sim(config);
        // Step ids are character codes; the start step '6' answers and then asks for a restart.
        const SimAnswer start = Exchange(sim, WriteFrame(0, System, '6', 0, QByteArray(16, '\0')));
        QVERIFY(start.restart);
        QCOMPARE(start.awayMs, 250);
        // Steps '1' to '3' send header, data and a one-byte check for the PAN bytes, while ':'
        // opens DSP data and each ';' carries a four-byte offset before its bytes.
        const QByteArray steps[] = {
            WriteFrame(0, System, '1', 0, Hex("01020304")),
            WriteFrame(0, System, '2', 0, Hex("AABB") + QByteArray(46, char(0xFF))),
            WriteFrame(0, System, '3', 0, QByteArray(1, char(0x12 ^ 0xAA ^ 0xBB))),
            WriteFrame(0, System, ':', 0, QByteArray(16, '\0')),
            WriteFrame(0, System, ';', 0, Hex("00000000") + Pattern(44, 1)),
            WriteFrame(0, System, ';', 0, Hex("2C000000") + Pattern(3, 2) + QByteArray(41, '\0')),
        };
        for (const QByteArray& step : steps) {
            const ReplyFrame reply = ReplyTo(sim, step);
            QCOMPARE(reply.command, 'Q');
            QVERIFY(Echoes(reply, step));
        }
        const Sim::UpgradeLog& log = sim.UpgradeLog();
        // The log records step ids in arrival order, including the start step.
        QCOMPARE(log.steps, QByteArray("6123:;;"));
        QCOMPARE(log.panBytes.left(6), Hex("01020304AABB"));
        QCOMPARE(log.dspBytes.left(47), Pattern(44, 1) + Pattern(3, 2));
        QCOMPARE(log.problems, QStringList());
    }

    void loaderFindsWhatDoesNotAddUp_data()
    {
        QTest::addColumn<QList<QByteArray>>("steps");
        // Each row sends a short sequence whose check or offset does not fit, and expects exactly
        // one recorded problem.
        QTest::newRow("PAN checksum") << QList<QByteArray>{WriteFrame(0, System, '1', 0, Hex("01020304")),
                                                          WriteFrame(0, System, '2', 0, Hex("AABB")),
                                                          WriteFrame(0, System, '3', 0, Hex("00"))};
        QTest::newRow("MCU checksum") << QList<QByteArray>{WriteFrame(0, System, '7', 0, Hex("01020304")),
                                                          WriteFrame(0, System, '8', 0, Hex("CC")),
                                                          WriteFrame(0, System, '9', 0, Hex("CC"))};
        // A ';' step at offset 44 with no bytes before it does not follow on from the data already
        // received.
        QTest::newRow("DSP offset") << QList<QByteArray>{WriteFrame(0, System, ':', 0, QByteArray(16, '\0')),
                                                        WriteFrame(0, System, ';', 0, Hex("2C000000") + Pattern(44, 3))};
    }
    void loaderFindsWhatDoesNotAddUp()
    {
        QFETCH(QList<QByteArray>, steps);
        SimProcessor sim;
        for (const QByteArray& step : steps)
            QCOMPARE(ReplyTo(sim, step).command, 'Q');
        QCOMPARE(sim.UpgradeLog().problems.size(), 1);
    }

    // As a processor does: it restarts after the start step into its loader
    // and after the final step into its new firmware, answering first; a
    // silent one stays on the bus and restarts after nothing.
    void stepsThatRestart_data()
    {
        // Each row sends one step and checks restart, away time and whether any report came back.
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("answered");
        const QByteArray start = WriteFrame(0, System, '6', 0, QByteArray(16, '\0'));
        const QByteArray header = WriteFrame(0, System, '7', 0, Hex("01020304"));
        const QByteArray last = WriteFrame(0, System, '9', 0, Hex("12"));
        QTest::newRow("start") << start << false << true << true;
        QTest::newRow("header") << header << false << false << true;
        // The final end step '9' restarts like the start step, while header step '7' does not.
        QTest::newRow("final end") << last << false << true << true;
        QTest::newRow("start, silent") << start << true << false << false;
        QTest::newRow("final end, silent") << last << true << false << false;
    }
    void stepsThatRestart()
    {
        QFETCH(QByteArray, step);
        QFETCH(bool, silent);
        QFETCH(bool, restart);
        QFETCH(bool, answered);
        SimConfig config;
        config.restartAwayMs = 250;
        SimProcessor sim(config);
        sim.Faults().silent = silent;
        const SimAnswer answer = Exchange(sim, step);
        QCOMPARE(answer.restart, restart);
        // awayMs is the configured 250 on a restart and 0 otherwise.
        QCOMPARE(answer.awayMs, restart ? 250 : 0);
        QCOMPARE(!answer.reports.isEmpty(), answered);
    }

    void upgradeStepFaults()
    {
        SimProcessor sim;
        const QByteArray header = WriteFrame(0, System, '7', 0, Hex("01020304"));
        // wrongUpgradeStepNext spoils the id of one reply only; the next identical step is echoed
        // correctly.
        sim.Faults().wrongUpgradeStepNext = true;
        QVERIFY(ReplyTo(sim, header).id != '7');
        QCOMPARE(ReplyTo(sim, header).id, int('7'));

        // silentUpgradeStep silences only the step with that id; step '8' is still answered.
        sim.Faults().silentUpgradeStep = '7';
        QVERIFY(Exchange(sim, header).reports.isEmpty());
        QCOMPARE(ReplyTo(sim, WriteFrame(0, System, '8', 0, Hex("CC"))).id, int('8'));

        // With stayAwayAfterRestart the start step reports -1 as its away time instead of the
        // configured value.
        sim.Faults().stayAwayAfterRestart = true;
        QCOMPARE(Exchange(sim, WriteFrame(0, System, '6', 0, QByteArray(16, '\0'))).awayMs, -1);
    }
};

// Supplies the test runner entry point for this class; the moc include provides the Qt meta-object
// code the private slots need.
TAVRIK_TEST_MAIN(TestSimProcessor)
#include "test_sim_processor.moc"
