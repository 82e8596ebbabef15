// The substitute processor on the virtual HID bus, seen through a raw
// SOCK_SEQPACKET client as any other program on the bus would see it.
#include "SimBusDevice.h"

#include "link/VirtualHidBus.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int GenerousMs = testsupport::LinkWaitMs;
// Ten minutes. A delay or late listen set to this never ends by itself during a test, so whatever
// ends it early can only be Unplug, Crash or destruction.
constexpr int NeverWithinTestMs = 600000;
// Receive returns these two values alongside real message sizes. A recv that returns 0 at end of
// stream also yields ClosedStream.
constexpr int ClosedStream = 0;
constexpr int TimedOut = -1;
// This bounds waits on a thread, a retried connect or a stop.
constexpr int SlowStepMs = 30000;
// Long enough that a connect straight after the plug comes before the listen.
constexpr int LateListenMs = 2000;

sockaddr_un AddressOf(const QString& socketPath)
{
    // The address is zero-initialised, so the byte after the copied path is the terminator as long
    // as the path is shorter than sun_path. The "longest path" row sits exactly at sun_path minus
    // one.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    return address;
}

// One end of a connection to a device on the bus.
class RawClient {
public:
    explicit RawClient(const QString& devicePath)
    {
        // SOCK_SEQPACKET keeps message boundaries, so each report the device sends arrives as one
        // message per recv.
        fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressOf(Vhid::SocketPathOf(devicePath));
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            // errno is saved before CloseNow, since close may change it. On failure fd_ becomes
            // -1, so IsConnected is false.
            connectError_ = errno;
            CloseNow();
        }
    }
    ~RawClient() { CloseNow(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool IsConnected() const { return fd_ >= 0; }
    // errno of a failed connect, 0 after a successful one.
    int ConnectError() const { return connectError_; }
    void CloseNow()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    bool Send(const QByteArray& report)
    {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE, so the caller sees false.
        return send(fd_, report.constData(), std::size_t(report.size()), MSG_NOSIGNAL) == report.size();
    }
    bool SendAll(const QList<QByteArray>& reports)
    {
        for (const QByteArray& report : reports) {
            if (!Send(report))
                return false;
        }
        return true;
    }

    // The message's size, ClosedStream at end of stream, TimedOut when nothing came.
    int Receive(QByteArray* message, int timeoutMs = GenerousMs)
    {
        pollfd fds = {fd_, POLLIN, 0};
        // Both a poll timeout and a poll error give TimedOut.
        if (poll(&fds, 1, timeoutMs) <= 0)
            return TimedOut;
        // A message longer than one report still arrives as one recv with a size other than
        // Frame::ReportSize, and that size ends ReceiveAnswer's loop.
        char buffer[2 * Frame::ReportSize];
        const ssize_t size = recv(fd_, buffer, sizeof(buffer), 0);
        if (size < 0)
            return ClosedStream;
        *message = QByteArray(buffer, int(size));
        return int(size);
    }

    // The reply frames that arrive until one that is not a wait reply.
    QList<QByteArray> ReceiveAnswer()
    {
        QList<QByteArray> frames;
        Sim::FrameAssembler assembler;
        QByteArray report;
        // The loop goes on only while full-size reports arrive. A timeout, end of stream or any
        // other size ends the answer.
        while (Receive(&report) == Frame::ReportSize) {
            // The first byte of each report is skipped. The assembler gets the rest and returns an
            // empty array until a frame is complete.
            const QByteArray frame = assembler.Feed(report.mid(1));
            if (frame.isEmpty())
                continue;
            frames.append(frame);
            // Wait replies are kept and the reading goes on. For example, with waitReplies set to
            // 2, the answer is three frames: two wait replies and the completing reply.
            if (Sim::Byte(frame[Frame::CommandOffset]) != Frame::ReplyWait)
                break;
        }
        return frames;
    }

private:
    int fd_ = -1;
    int connectError_ = 0;
};

// A host frame is laid out as a reply is, with the host's command.
QByteArray HostFrame(Sim::Byte command, int program, int type, int id, int item, const QByteArray& payload)
{
    Sim::Request request;
    request.program = Sim::Byte(program);
    request.type = Sim::Byte(type);
    request.id = Sim::Byte(id);
    request.item = Sim::Byte(item);
    // The simulator's own reply builder lays out the header and payload; only the command marks
    // the frame as the host's.
    return Sim::BuildReplyFrame(command, request, payload);
}

QByteArray ReadFrame(int program, int type, int id, int item)
{
    // Reads carry a zeroed payload of Frame::PayloadItem bytes.
    return HostFrame(Frame::CmdRead, program, type, id, item, QByteArray(Frame::PayloadItem, '\0'));
}

QByteArray VersionRead() { return ReadFrame(Frame::LiveProgram, Frame::TypeSystem, Sim::SysId::Version, 0); }

char CommandOf(const QByteArray& frame) { return frame[Frame::CommandOffset]; }
QByteArray PayloadOf(const QByteArray& frame)
{
    // The payload is everything between PayloadOffset and the frame's fixed Overhead.
    return frame.mid(Frame::PayloadOffset, frame.size() - Frame::Overhead);
}

QString SocketPathOf(const SimBusDevice& device) { return Vhid::SocketPathOf(device.DevicePath()); }

bool IsSocketFile(const QString& path)
{
    struct stat info {};
    // lstat looks at the path itself without following a link, and S_ISSOCK requires a socket file
    // there.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// A socket file whose process is gone: bound, then closed without removing it.
bool LeaveStaleSocket(const QString& path)
{
    // bind creates the socket file, and close without unlink leaves it behind. Connects to it are
    // refused, as after a crash.
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return bound;
}

void RemoveBusFolder() { QDir(Vhid::BusFolder()).removeRecursively(); }

// Everything in the bus folder, hidden files too.
QStringList BusFolderEntries()
{
    // Hidden and system entries are included, so the exact-list comparisons also catch leftover
    // dot files.
    return QDir(Vhid::BusFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString SocketFileNameOf(const SimBusDevice& device) { return QFileInfo(SocketPathOf(device)).fileName(); }

// A new connection gets the version read answered.
bool IsServed(const QString& devicePath)
{
    // A single reply frame means the version read was answered at once, with no wait replies in
    // between.
    RawClient client(devicePath);
    return client.SendAll(Sim::CutIntoReports(VersionRead())) && client.ReceiveAnswer().size() == 1;
}
}

class TestSimBusDevice : public QObject {
    Q_OBJECT

private slots:
    // A fresh bus folder for each test keeps files left by an earlier test, such as a crashed
    // device's socket, out of the entry counts.
    void init() { RemoveBusFolder(); }

    void plugMakesTheSocketFile_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("release");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("processor") << 0x0483 << 0x5750 << 0x0200 << "sim1" << "0483-5750-0200-sim1.sock";
        // Each identity field appears as four lowercase hex digits (0xABCD gives "abcd") and the
        // name as given, joined by dashes and ending in ".sock".
        QTest::newRow("other identity") << 0xABCD << 0x0001 << 0x0fff << "Bench_2-b" << "abcd-0001-0fff-Bench_2-b.sock";
        // The socket path takes all of sun_path but its closing NUL.
        const int fixedSize = QFile::encodeName(Vhid::BusFolder()).size() + int(sizeof("/0483-5750-0200-.sock")) - 1;
        const QString longest(int(sizeof(sockaddr_un::sun_path)) - 1 - fixedSize, QLatin1Char('n'));
        QTest::newRow("longest path") << 0x0483 << 0x5750 << 0x0200 << longest
                                      << QStringLiteral("0483-5750-0200-%1.sock").arg(longest);
    }
    void plugMakesTheSocketFile()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(int, release);
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        SimConfig config;
        config.vendorId = std::uint16_t(vendor);
        config.productId = std::uint16_t(product);
        config.releaseNumber = std::uint16_t(release);
        config.name = name;
        SimBusDevice device(config);

        QString error;
        QVERIFY2(device.Plug(&error), qPrintable(error));
        QVERIFY(device.IsPlugged());
        const QString socketPath = QDir(Vhid::BusFolder()).absoluteFilePath(fileName);
        QVERIFY(IsSocketFile(socketPath));
        QCOMPARE(BusFolderEntries(), QStringList{fileName});
        // The device path is "vhid:" followed by the absolute socket path, and RawClient maps it
        // back through Vhid::SocketPathOf.
        QCOMPARE(device.DevicePath(), QStringLiteral("vhid:") + socketPath);
        QCOMPARE(RawClient(device.DevicePath()).ConnectError(), 0);
        struct stat folder {};
        QCOMPARE(stat(QFile::encodeName(Vhid::BusFolder()).constData(), &folder), 0);
        // Only the permission bits are compared, and the folder must be exactly 0700.
        QCOMPARE(int(folder.st_mode & 07777), 0700);

        device.Unplug();
        QVERIFY(!device.IsPlugged());
        // Unplug removes the socket file and leaves the folder empty.
        QVERIFY(!QFileInfo::exists(socketPath));
        QVERIFY(BusFolderEntries().isEmpty());
    }

    // A host that connects the moment the file is there is let in, plug after plug.
    void socketFileNeverRefusesAWatchingHost()
    {
        // Over 1000 plug cycles, a host thread retries connect for as long as the file is missing
        // (ENOENT). Its first other result must be success, so a connect that arrives as soon as
        // the file appears is never refused.
        constexpr int Plugs = 1000;
        SimBusDevice device;
        const QString path = device.DevicePath();
        for (int i = 0; i < Plugs; ++i) {
            // Starting at ENOENT makes the host loop run until the file exists.
            std::atomic<int> lastError{ENOENT};
            std::thread host([&] {
                QElapsedTimer waiting;
                waiting.start();
                while (lastError == ENOENT && waiting.elapsed() < SlowStepMs)
                    lastError = RawClient(path).ConnectError();
            });
            QString error;
            const bool plugged = device.Plug(&error);
            host.join();
            QVERIFY2(plugged, qPrintable(error));
            QCOMPARE(lastError.load(), 0);
            device.Unplug();
        }
    }

    void invalidNameIsRefused()
    {
        SimConfig config;
        // A name containing a space makes Plug fail with a message, and no device is plugged.
        config.name = QStringLiteral("no spaces");
        SimBusDevice device(config);
        QString error;
        QVERIFY(!device.Plug(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!device.IsPlugged());
    }

    void framesGetTheirAnswers_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("waitReplies");
        // The expected command of each reply frame, one char each, compared with the byte at
        // Frame::CommandOffset.
        QTest::addColumn<QByteArray>("commands");      // one per reply frame, in order
        QTest::addColumn<int>("payloadSize");          // of the completing reply
        QTest::addColumn<QByteArray>("payloadStart");
        const QByteArray version = SimConfig().versionText;
        QTest::newRow("version read") << VersionRead() << 0 << QByteArray("S") << Sim::VersionPayloadSize << version;
        QTest::newRow("after wait replies")
            << VersionRead() << 2 << QByteArray("RRS") << Sim::VersionPayloadSize << version;
        // A whole channel block write takes five reports, and its completing reply has an empty
        // payload.
        QTest::newRow("channel block write, five reports")
            << HostFrame(Frame::CmdWrite, 1, Frame::TypeOutput, 2, Frame::ItemWholeBlock,
                         QByteArray(Frame::PayloadChannelBlock, '\x11'))
            << 0 << QByteArray("Q") << 0 << QByteArray();
        QTest::newRow("channel block read")
            << ReadFrame(1, Frame::TypeOutput, 2, Frame::ItemWholeBlock) << 0 << QByteArray("S")
            << Frame::PayloadChannelBlock << QByteArray();
    }
    void framesGetTheirAnswers()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, waitReplies);
        QFETCH(QByteArray, commands);
        QFETCH(int, payloadSize);
        QFETCH(QByteArray, payloadStart);
        SimBusDevice device;
        // Fault settings are applied through WithProcessor before Plug.
        device.WithProcessor([&](SimProcessor& p) { p.Faults().waitReplies = waitReplies; });
        QList<QByteArray> observed;
        // The observer may be called off the test thread, so the observed list is guarded by a
        // mutex.
        std::mutex observedMutex;
        device.SetFrameObserver([&](const QByteArray& f) {
            std::lock_guard<std::mutex> lock(observedMutex);
            observed.append(f);
        });
        QVERIFY(device.Plug());

        RawClient client(device.DevicePath());
        QVERIFY(client.IsConnected());
        QVERIFY(client.SendAll(Sim::CutIntoReports(frame)));
        const QList<QByteArray> answer = client.ReceiveAnswer();

        QCOMPARE(answer.size(), commands.size());
        for (int i = 0; i < answer.size(); ++i)
            QCOMPARE(CommandOf(answer[i]), commands[i]);
        const QByteArray completing = answer.last();
        // The completing reply echoes the four header bytes from ProgramOffset that the host frame
        // carried.
        QCOMPARE(completing.mid(Frame::ProgramOffset, 4), frame.mid(Frame::ProgramOffset, 4));
        QCOMPARE(PayloadOf(completing).size(), payloadSize);
        QVERIFY(PayloadOf(completing).startsWith(payloadStart));
        {
            std::lock_guard<std::mutex> lock(observedMutex);
            // The observer saw the assembled host frame exactly once, even when wait replies came
            // first.
            QCOMPARE(observed, QList<QByteArray>{frame});
        }
        QCOMPARE(device.ConnectionCount(), 1);
    }

    void everyFrameIsObservedPastTheLog()
    {
        SimConfig config;
        // With a log of 4 and 6 frames sent, the observer counts all 6, ReceivedFrames keeps 4,
        // and ReceivedFrameCount stays 6 even after the log is cleared.
        config.frameLogLimit = 4;
        SimBusDevice device(config);
        std::atomic<int> observed{0};
        device.SetFrameObserver([&](const QByteArray&) { ++observed; });
        QVERIFY(device.Plug());
        RawClient client(device.DevicePath());
        const int frames = config.frameLogLimit + 2;
        for (int i = 0; i < frames; ++i) {
            QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
            QCOMPARE(client.ReceiveAnswer().size(), 1);
        }
        QCOMPARE(observed.load(), frames);
        device.WithProcessor([&](SimProcessor& p) {
            QCOMPARE(p.ReceivedFrames().size(), config.frameLogLimit);
            p.ClearReceivedFrames();
            QCOMPARE(p.ReceivedFrameCount(), std::uint64_t(frames));
        });
    }

    void secondConnectionIsClosedWithoutData()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        RawClient first(device.DevicePath());
        QVERIFY(first.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(first.ReceiveAnswer().size(), 1);

        // A second client is closed without data while the first is open. The first keeps working,
        // and ConnectionCount stays 1, so the refused client is not counted.
        RawClient second(device.DevicePath());
        QByteArray message;
        QCOMPARE(second.Receive(&message), ClosedStream);

        QVERIFY(first.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(first.ReceiveAnswer().size(), 1);
        QCOMPARE(device.ConnectionCount(), 1);
    }

    void halfFrameIsDroppedWithItsConnection()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        const QList<QByteArray> longWrite = Sim::CutIntoReports(
            HostFrame(Frame::CmdWrite, 1, Frame::TypeOutput, 0, Frame::ItemWholeBlock,
                      QByteArray(Frame::PayloadChannelBlock, '\x22')));
        {
            RawClient leaving(device.DevicePath());
            // The client sends one report of a five-report write and then closes.
            QVERIFY(leaving.Send(longWrite.first()));
        }
        // Waiting until the first connection is counted makes sure the next connect is a separate
        // connection.
        QTRY_COMPARE_WITH_TIMEOUT(device.ConnectionCount(), 1, GenerousMs);

        RawClient next(device.DevicePath());
        QVERIFY(next.SendAll(Sim::CutIntoReports(VersionRead())));
        const QList<QByteArray> answer = next.ReceiveAnswer();
        QCOMPARE(answer.size(), 1);
        QVERIFY(PayloadOf(answer.first()).startsWith(SimConfig().versionText));
        // A clean version answer on the new connection shows that the half frame was dropped along
        // with its connection.
        QCOMPARE(device.ConnectionCount(), 2);
    }

    // The host may write, close and open again before the device has read the write.
    void writeJustBeforeClosingIsCarriedOut()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        const QByteArray item = QByteArray::fromHex("0300112233445566");
        {
            RawClient leaving(device.DevicePath());
            // The write is sent and the client closes without waiting for the answer. The read on
            // the next connection returns the written item, which shows the write was carried out.
            QVERIFY(leaving.SendAll(Sim::CutIntoReports(
                HostFrame(Frame::CmdWrite, Frame::LiveProgram, Frame::TypeSystem, Sim::SysId::SourceAndVolumes, 0,
                          item))));
        }
        RawClient next(device.DevicePath());
        QVERIFY(next.SendAll(
            Sim::CutIntoReports(ReadFrame(Frame::LiveProgram, Frame::TypeSystem, Sim::SysId::SourceAndVolumes, 0))));
        const QList<QByteArray> answer = next.ReceiveAnswer();
        QCOMPARE(answer.size(), 1);
        QCOMPARE(PayloadOf(answer.first()), item);
        QCOMPARE(device.ConnectionCount(), 2);
    }

    void unplugEndsADelayedAnswer()
    {
        SimBusDevice device;
        device.WithProcessor([](SimProcessor& p) { p.Faults().delayMs = NeverWithinTestMs; });
        QVERIFY(device.Plug());
        const QString socketPath = SocketPathOf(device);
        RawClient client(device.DevicePath());
        QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
        // Waiting until the processor has logged the frame makes Unplug interrupt an answer that
        // is already underway.
        QTRY_VERIFY_WITH_TIMEOUT(device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount() == 1; }),
                                 GenerousMs);

        QElapsedTimer unplugging;
        unplugging.start();
        device.Unplug();
        // Unplug returns well before the delay would end. The client then sees end of stream, and
        // the socket file is gone.
        QVERIFY(unplugging.elapsed() < GenerousMs);
        QByteArray message;
        QCOMPARE(client.Receive(&message), ClosedStream);
        QVERIFY(!QFileInfo::exists(socketPath));
    }

    void destructionEndsADelayedAnswer()
    {
        auto device = std::make_unique<SimBusDevice>();
        device->WithProcessor([](SimProcessor& p) { p.Faults().delayMs = NeverWithinTestMs; });
        QVERIFY(device->Plug());
        RawClient client(device->DevicePath());
        QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
        QTRY_VERIFY_WITH_TIMEOUT(device->WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount() == 1; }),
                                 GenerousMs);
        // Destroying the device ends the delayed answer in the same way, closing the client's
        // stream.
        device.reset();
        QByteArray message;
        QCOMPARE(client.Receive(&message), ClosedStream);
    }

    void plugAgainServesTheSamePath()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        const QString path = device.DevicePath();
        {
            RawClient client(path);
            QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
            QCOMPARE(client.ReceiveAnswer().size(), 1);
        }
        device.Unplug();
        // Between plugs the path refuses every connect.
        QVERIFY(!RawClient(path).IsConnected());

        QVERIFY(device.Plug());
        QCOMPARE(device.DevicePath(), path);
        RawClient client(path);
        QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(client.ReceiveAnswer().size(), 1);
        // ConnectionCount keeps counting across plugs: one connection before the unplug and one
        // after.
        QCOMPARE(device.ConnectionCount(), 2);
    }

    void lateListenRefusesUntilItsTime()
    {
        SimBusDevice device;
        device.WithProcessor([](SimProcessor& p) { p.Faults().lateListenMs = LateListenMs; });
        QElapsedTimer sincePlug;
        sincePlug.start();
        QVERIFY(device.Plug());
        QVERIFY(device.IsPlugged());
        QCOMPARE(BusFolderEntries(), QStringList{SocketFileNameOf(device)});
        // The socket file is there at once, but connects are refused until the late listen starts.
        // The retries below succeed no earlier than LateListenMs after the plug.
        QCOMPARE(RawClient(device.DevicePath()).ConnectError(), ECONNREFUSED);

        std::unique_ptr<RawClient> client;
        QVERIFY(QTest::qWaitFor(
            [&] {
                client = std::make_unique<RawClient>(device.DevicePath());
                return client->IsConnected();
            },
            SlowStepMs));
        QVERIFY(sincePlug.elapsed() >= LateListenMs);
        QVERIFY(client->SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(client->ReceiveAnswer().size(), 1);
        QCOMPARE(device.ConnectionCount(), 1);
    }

    void stopEndsTheLateListenWait_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("unplug") << false;
        QTest::newRow("crash") << true;
    }
    void stopEndsTheLateListenWait()
    {
        QFETCH(bool, crash);
        SimBusDevice device;
        device.WithProcessor([](SimProcessor& p) { p.Faults().lateListenMs = NeverWithinTestMs; });
        QVERIFY(device.Plug());
        const QString socketPath = SocketPathOf(device);
        QVERIFY(IsSocketFile(socketPath));

        QElapsedTimer stopping;
        stopping.start();
        if (crash)
            device.Crash();
        else
            device.Unplug();
        // Either way of stopping ends the never-ending late-listen wait within SlowStepMs.
        QVERIFY(stopping.elapsed() < SlowStepMs);
        QVERIFY(!device.IsPlugged());
        // Crash leaves the socket file in place, so connects are refused (ECONNREFUSED). Unplug
        // removes it, so connects find nothing (ENOENT).
        QCOMPARE(IsSocketFile(socketPath), crash);
        QCOMPARE(RawClient(device.DevicePath()).ConnectError(), crash ? ECONNREFUSED : ENOENT);

        device.WithProcessor([](SimProcessor& p) { p.Faults().lateListenMs = 0; });
        // A new plug without the fault is served and leaves a single entry, so the file a crash
        // left behind is replaced.
        QVERIFY(device.Plug());
        QVERIFY(IsServed(device.DevicePath()));
        QCOMPARE(BusFolderEntries(), QStringList{SocketFileNameOf(device)});
    }

    void crashLeavesARefusingSocketFile()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        const QString path = device.DevicePath();
        RawClient host(path);
        QVERIFY(host.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(host.ReceiveAnswer().size(), 1);

        // Crash closes the host's connection but leaves the socket file refusing connects. The
        // next Plug serves the same path again, and the count goes on to 2.
        device.Crash();
        QVERIFY(!device.IsPlugged());
        QByteArray message;
        QCOMPARE(host.Receive(&message, SlowStepMs), ClosedStream);
        QCOMPARE(BusFolderEntries(), QStringList{SocketFileNameOf(device)});
        QVERIFY(IsSocketFile(SocketPathOf(device)));
        QCOMPARE(RawClient(path).ConnectError(), ECONNREFUSED);

        QString error;
        QVERIFY2(device.Plug(&error), qPrintable(error));
        QCOMPARE(device.DevicePath(), path);
        QVERIFY(IsServed(path));
        QCOMPARE(device.ConnectionCount(), 2);
        QCOMPARE(BusFolderEntries(), QStringList{SocketFileNameOf(device)});
    }

    void unsafeBusFolderIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        // Plug refuses the folder when group or others may write to it. The error names the
        // folder, and no socket file is made.
        QTest::newRow("world writable") << 0777;
        QTest::newRow("group writable") << 0770;
    }
    void unsafeBusFolderIsRefused()
    {
        QFETCH(int, mode);
        QVERIFY(QDir().mkpath(Vhid::BusFolder()));
        QCOMPARE(chmod(QFile::encodeName(Vhid::BusFolder()).constData(), mode_t(mode)), 0);
        SimBusDevice device;
        QString error;
        QVERIFY(!device.Plug(&error));
        QVERIFY(error.contains(Vhid::BusFolder()));
        QVERIFY(!device.IsPlugged());
        QVERIFY(!QFileInfo::exists(SocketPathOf(device)));
    }

    void staleSocketFileIsReplaced()
    {
        // The folder must exist before a stale socket can be bound inside it.
        QVERIFY(Vhid::EnsureBusFolder());
        SimBusDevice device;
        // The stale file left here has the same path the device will use, and Plug has to replace
        // it.
        QVERIFY(LeaveStaleSocket(SocketPathOf(device)));
        QString error;
        QVERIFY2(device.Plug(&error), qPrintable(error));
        RawClient client(device.DevicePath());
        QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(client.ReceiveAnswer().size(), 1);
    }

    // A late listen binds at the name itself, so it too must keep off a served one.
    void servedSocketFileIsInUse_data()
    {
        QTest::addColumn<int>("lateListenMs");
        QTest::newRow("plain plug") << 0;
        QTest::newRow("late listen") << LateListenMs;
    }
    void servedSocketFileIsInUse()
    {
        QFETCH(int, lateListenMs);
        SimBusDevice serving;
        QVERIFY(serving.Plug());
        // A second device with the default identity gets the serving device's path, so its Plug
        // fails with "in use" and that path in the message.
        SimBusDevice second;
        second.WithProcessor([&](SimProcessor& p) { p.Faults().lateListenMs = lateListenMs; });
        QString error;
        QVERIFY(!second.Plug(&error));
        QVERIFY(error.contains(QStringLiteral("in use")));
        QVERIFY(error.contains(SocketPathOf(serving)));
        QVERIFY(!second.IsPlugged());
        // Unplug on the device whose Plug failed leaves the serving device's file alone, and the
        // serving device is still answered.
        second.Unplug();
        QVERIFY(IsSocketFile(SocketPathOf(serving)));
        QCOMPARE(BusFolderEntries(), QStringList{SocketFileNameOf(serving)});
        RawClient client(serving.DevicePath());
        QVERIFY(client.SendAll(Sim::CutIntoReports(VersionRead())));
        QCOMPARE(client.ReceiveAnswer().size(), 1);

        // Free once the other one has gone.
        serving.Unplug();
        // Once the serving device has unplugged, the second device plugs and is served at the same
        // path.
        second.WithProcessor([](SimProcessor& p) { p.Faults().lateListenMs = 0; });
        QVERIFY2(second.Plug(&error), qPrintable(error));
        QVERIFY(IsServed(second.DevicePath()));
    }
};

TAVRIK_TEST_MAIN(TestSimBusDevice)
#include "test_sim_bus_device.moc"
