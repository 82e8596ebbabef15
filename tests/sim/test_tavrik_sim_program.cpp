// The tavrik-sim program as a script or a person drives it: options, the
// lines it prints, the commands on its standard input and its socket files.
#include "SimFrames.h"
#include "SimLayout.h"

#include "link/VirtualHidBus.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Runs the tavrik-sim executable as a child process and checks it from the outside: the options it
// accepts or refuses with exit code 2, the lines it prints on standard output, the answers to
// commands written to its standard input, and the socket files it keeps in the virtual bus folder.
// Program wraps QProcess and pairs each written command with the next output line. RawClient opens
// one device socket as a host would, sends a frame cut into reports and collects the reply frames.
// SystemRead builds the host read request that several tests send to see that a device answers.
constexpr int GenerousMs = testsupport::LinkWaitMs;
// Exit code for a refused command line; every row of invalidArgumentsEndWithTwo_data expects it.
constexpr int ExitInvalidArguments = 2;
// Upper bound for retrying a connection while the program holds back its listener, far above the
// 300 ms late-listen delay the test uses.
constexpr int SlowStepMs = 30000;

// The socket file of the device called name: "sim1" gives <bus folder>/0483-5750-0200-sim1.sock.
// Tests compare the "vhid:" paths the program prints against this.
QString SocketPath(const QString& name)
{
    return QDir(Vhid::BusFolder()).absoluteFilePath(QStringLiteral("0483-5750-0200-%1.sock").arg(name));
}

// Sockets are not regular files, so QDir::System is needed for entryList to list them; the names
// come back without the folder.
QStringList SocketFiles() { return QDir(Vhid::BusFolder()).entryList(QDir::System | QDir::Files); }

// The program, started with its standard input open for commands.
class Program {
public:
    // The executable path comes from the TAVRIK_SIM_PROGRAM macro; the process is only configured
    // here and does not run until Start.
    explicit Program(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral(TAVRIK_SIM_PROGRAM));
        process_.setArguments(arguments);
    }
    // Kills a program a test left running, for example after a failed QVERIFY returned early, so
    // it does not outlive the test and keep its socket files.
    ~Program()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(GenerousMs);
        }
    }

    QProcess& Process() { return process_; }

    // False when the program could not be launched within GenerousMs.
    bool Start()
    {
        process_.start();
        return process_.waitForStarted(GenerousMs);
    }

    // The next line of standard output, without its end; empty when none came in time.
    QString ReadLine()
    {
        // Waits in rounds of GenerousMs until a whole line is buffered. Output without its newline
        // keeps the loop going, and a round with no new data ends it with an empty string.
        // chopped(1) drops the '\n' that canReadLine guarantees is there.
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(GenerousMs))
                return {};
        }
        return QString::fromLocal8Bit(process_.readLine()).chopped(1);
    }

    // Works only because the program answers each command with exactly one line; a command left
    // unanswered returns an empty string after GenerousMs.
    QString Command(const QString& line)
    {
        process_.write((line + QLatin1Char('\n')).toLocal8Bit());
        return ReadLine();
    }

    // False when the program is still running after GenerousMs or ended by a signal or crash.
    // exitCode is written only on true, which is why the tests start it at -1.
    bool Finish(int* exitCode)
    {
        if (!process_.waitForFinished(GenerousMs) || process_.exitStatus() != QProcess::NormalExit)
            return false;
        *exitCode = process_.exitCode();
        return true;
    }

private:
    QProcess process_;
};

// A host's end of the connection, enough for one exchange.
class RawClient {
public:
    explicit RawClient(const QString& socketPath)
    {
        // SOCK_SEQPACKET keeps message boundaries, so each send below carries one report and each
        // recv reads one whole report.
        fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        // The zeroed address leaves the rest of sun_path as null bytes, which end the copied path.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(socketPath);
        std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
        // On failure the errno is kept and fd_ is reset to -1, so IsConnected reports false and
        // the destructor closes nothing. A socket file whose listener is gone gives ECONNREFUSED
        // here.
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            connectError_ = errno;
            close(fd_);
            fd_ = -1;
        }
    }
    ~RawClient()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same descriptor a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool IsConnected() const { return fd_ >= 0; }
    // errno of a failed connect, 0 after a successful one.
    int ConnectError() const { return connectError_; }

    // Sends each report that Sim::CutIntoReports makes as its own message and stops with false at
    // the first failed or short send. MSG_NOSIGNAL turns a write to a closed peer into a failed
    // send instead of a SIGPIPE that would end the test.
    bool SendFrame(const QByteArray& frame)
    {
        for (const QByteArray& report : Sim::CutIntoReports(frame)) {
            if (send(fd_, report.constData(), std::size_t(report.size()), MSG_NOSIGNAL) != report.size())
                return false;
        }
        return true;
    }

    // The reply frames up to the first that is not a wait reply.
    QList<QByteArray> ReceiveAnswer()
    {
        QList<QByteArray> frames;
        Sim::FrameAssembler assembler;
        for (;;) {
            // A poll timeout, an error or a report of another size ends the loop and returns what
            // was collected, so a test sees a short list instead of hanging.
            pollfd fds = {fd_, POLLIN, 0};
            char report[Frame::ReportSize];
            if (poll(&fds, 1, GenerousMs) <= 0 || recv(fd_, report, sizeof(report), 0) != Frame::ReportSize)
                return frames;
            // The first byte of each report is skipped and the next ReportDataSize bytes go to the
            // assembler, which returns an empty array until a frame is complete.
            const QByteArray frame = assembler.Feed(QByteArray(report + 1, Frame::ReportDataSize));
            if (frame.isEmpty())
                continue;
            frames.append(frame);
            // A wait reply means the answer is still coming, so reading goes on. With "wait 1",
            // for example, the list holds a wait reply and then the real reply: two frames.
            if (Sim::Byte(frame[Frame::CommandOffset]) != Frame::ReplyWait)
                return frames;
        }
    }

private:
    int fd_ = -1;
    int connectError_ = 0;
};

QByteArray SystemRead(int id)
{
    // Builds a host read request for system item id, carrying a zero-filled payload of PayloadItem
    // bytes.
    Sim::Request request;
    request.type = Frame::TypeSystem;
    request.id = Sim::Byte(id);
    // A host frame has a reply's layout with the host's command.
    return Sim::BuildReplyFrame(Frame::CmdRead, request, QByteArray(Frame::PayloadItem, '\0'));
}
}

class TestTavrikSimProgram : public QObject {
    Q_OBJECT

private slots:
    // Clears the bus folder before each test, so socket files from an earlier test or run cannot
    // satisfy or spoil the file checks.
    void init() { QDir(Vhid::BusFolder()).removeRecursively(); }

    // Commands are matched with a newline and two spaces in front, so each must start an indented
    // line and is not found inside an option's description. --help exits 0 without creating any
    // socket.
    void helpNamesEveryOptionAndCommand()
    {
        Program program({QStringLiteral("--help")});
        QVERIFY(program.Start());
        int exitCode = -1;
        QVERIFY(program.Finish(&exitCode));
        QCOMPARE(exitCode, 0);
        const QString help = QString::fromLocal8Bit(program.Process().readAllStandardOutput());
        const char* const words[] = {
            "--count",   "--name",  "--vendor", "--product",     "--release", "--firmware",
            "--log",     "--silent", "--delay", "--wait",        "--garbage", "--help",
            "\n  unplug", "\n  plug", "\n  crash", "\n  source N", "\n  volume N", "\n  output on|off",
            "\n  silent on|off", "\n  delay MS", "\n  wait N", "\n  badcheck", "\n  garbage on|off",
            "\n  latelisten MS", "\n  wrongstep", "\n  status",
            "\n  help",
            "\n  quit",
        };
        for (const char* word : words)
            QVERIFY2(help.contains(QLatin1String(word)), word);
        QVERIFY(SocketFiles().isEmpty());
    }

    // Each row is a command line the program must refuse before it creates a device: exit code 2,
    // a standard error message starting "tavrik-sim: ", and no socket file.
    void invalidArgumentsEndWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("stray argument") << QStringList{"now"};
        QTest::newRow("no devices") << QStringList{"--count", "0"};
        QTest::newRow("count not a number") << QStringList{"--count", "two"};
        QTest::newRow("count without value") << QStringList{"--count"};
        QTest::newRow("vendor too wide") << QStringList{"--vendor", "10000"};
        QTest::newRow("product not hex") << QStringList{"--product", "57g0"};
        QTest::newRow("name with a space") << QStringList{"--name", "my sim"};
        QTest::newRow("firmware too long") << QStringList{"--firmware", "TVK-M6-V1.0-and-more"};
        QTest::newRow("negative delay") << QStringList{"--delay", "-1"};
        QTest::newRow("wait beyond the limit") << QStringList{"--wait", "1001"};
    }
    void invalidArgumentsEndWithTwo()
    {
        QFETCH(QStringList, arguments);
        Program program(arguments);
        QVERIFY(program.Start());
        int exitCode = -1;
        QVERIFY(program.Finish(&exitCode));
        QCOMPARE(exitCode, ExitInvalidArguments);
        QVERIFY(program.Process().readAllStandardError().startsWith("tavrik-sim: "));
        QVERIFY(SocketFiles().isEmpty());
    }

    // One "<name> vhid:<socket path>" line is printed per device, numbered from 1, before commands
    // are read. "quit" is answered "ok quit", and the program then exits 0 and removes its socket
    // files.
    void countTwoMakesTwoSockets()
    {
        Program program({QStringLiteral("--count"), QStringLiteral("2")});
        QVERIFY(program.Start());
        QCOMPARE(program.ReadLine(), QStringLiteral("sim1 vhid:") + SocketPath(QStringLiteral("sim1")));
        QCOMPARE(program.ReadLine(), QStringLiteral("sim2 vhid:") + SocketPath(QStringLiteral("sim2")));
        QCOMPARE(SocketFiles(), (QStringList{"0483-5750-0200-sim1.sock", "0483-5750-0200-sim2.sock"}));

        QCOMPARE(program.Command(QStringLiteral("quit")), QStringLiteral("ok quit"));
        int exitCode = -1;
        QVERIFY(program.Finish(&exitCode));
        QCOMPARE(exitCode, 0);
        QVERIFY(SocketFiles().isEmpty());
    }

    void unplugAndPlugOneDevice()
    {
        Program program({QStringLiteral("--count"), QStringLiteral("2")});
        QVERIFY(program.Start());
        // Consumes the two startup lines, so each later Command reads its own answer and not a
        // device line.
        program.ReadLine();
        program.ReadLine();

        // A leading number picks the device: "2 unplug" removes only sim2's socket file.
        QVERIFY(program.Command(QStringLiteral("2 unplug")).startsWith(QLatin1String("ok")));
        QVERIFY(!QFileInfo::exists(SocketPath(QStringLiteral("sim2"))));
        QVERIFY(QFileInfo::exists(SocketPath(QStringLiteral("sim1"))));

        QVERIFY(program.Command(QStringLiteral("plug")).startsWith(QLatin1String("ok")));
        // After the plain "plug", sim2 answers a version read with exactly one frame.
        RawClient client(SocketPath(QStringLiteral("sim2")));
        QVERIFY(client.SendFrame(SystemRead(Sim::SysId::Version)));
        QCOMPARE(client.ReceiveAnswer().size(), 1);
    }

    // Unlike unplug, a crash marks the device unplugged but leaves its socket file behind, and
    // connecting to that file is refused. "2 plug" then serves the same path again, while device 1
    // stays plugged throughout.
    void crashLeavesTheSocketFile()
    {
        Program program({QStringLiteral("--count"), QStringLiteral("2")});
        QVERIFY(program.Start());
        program.ReadLine();
        program.ReadLine();
        const QString socketPath = SocketPath(QStringLiteral("sim2"));

        QCOMPARE(program.Command(QStringLiteral("2 crash")), QStringLiteral("ok 2 crash"));
        QVERIFY(program.Command(QStringLiteral("2 status")).startsWith(QLatin1String("ok sim2 unplugged")));
        QVERIFY(program.Command(QStringLiteral("1 status")).startsWith(QLatin1String("ok sim1 plugged")));
        QVERIFY(SocketFiles().contains(QFileInfo(socketPath).fileName()));
        QCOMPARE(RawClient(socketPath).ConnectError(), ECONNREFUSED);

        QCOMPARE(program.Command(QStringLiteral("2 plug")), QStringLiteral("ok 2 plug"));
        RawClient client(socketPath);
        QVERIFY(client.SendFrame(SystemRead(Sim::SysId::Version)));
        QCOMPARE(client.ReceiveAnswer().size(), 1);
    }

    void lateListenDelaysTheNextPlug()
    {
        constexpr int LateListenMs = 300;
        Program program({});
        QVERIFY(program.Start());
        program.ReadLine();
        // The next plug creates the socket file at once but accepts connections only after 300 ms.
        // The status line reports the setting.
        QCOMPARE(program.Command(QStringLiteral("latelisten 300")), QStringLiteral("ok latelisten 300"));
        QVERIFY(program.Command(QStringLiteral("status"))
                    .contains(QLatin1String("garbage off, late listen 300, connections 0,")));
        QVERIFY(program.Command(QStringLiteral("unplug")).startsWith(QLatin1String("ok")));

        QElapsedTimer sincePlug;
        // The timer starts before the plug command is sent, so the measured time can only be
        // longer than the program's own delay.
        sincePlug.start();
        QCOMPARE(program.Command(QStringLiteral("plug")), QStringLiteral("ok plug"));
        const QString socketPath = SocketPath(QStringLiteral("sim1"));
        QVERIFY(QFileInfo::exists(socketPath));
        std::unique_ptr<RawClient> client;
        // qWaitFor retries until a connect succeeds; each try replaces the previous RawClient,
        // which closes its failed descriptor.
        QVERIFY(QTest::qWaitFor(
            [&] {
                client = std::make_unique<RawClient>(socketPath);
                return client->IsConnected();
            },
            SlowStepMs));
        QVERIFY(sincePlug.elapsed() >= LateListenMs);
        QVERIFY(client->SendFrame(SystemRead(Sim::SysId::Version)));
        QCOMPARE(client->ReceiveAnswer().size(), 1);
    }

    void logPrintsEveryFrameInHex()
    {
        // --name bench renames the first device bench1 and its socket to match. With --log, each
        // frame a host sends is printed as "<device>: " followed by its bytes in upper-case hex,
        // separated by spaces.
        Program program({QStringLiteral("--log"), QStringLiteral("--name"), QStringLiteral("bench")});
        QVERIFY(program.Start());
        QVERIFY(program.ReadLine().startsWith(QLatin1String("bench1 vhid:")));
        RawClient client(SocketPath(QStringLiteral("bench1")));
        const QByteArray frame = SystemRead(Sim::SysId::Version);
        QVERIFY(client.SendFrame(frame));
        QCOMPARE(program.ReadLine(), QStringLiteral("bench1: ") + QString::fromLatin1(frame.toHex(' ').toUpper()));
    }

    void commandsChangeWhatTheHostReads()
    {
        Program program({});
        QVERIFY(program.Start());
        program.ReadLine();
        // These commands set what the device reports, including one wait reply before each answer,
        // so the status read below comes back as two frames.
        for (const char* command : {"source 2", "1 volume 30", "output off", "wait 1"})
            QVERIFY2(program.Command(QLatin1String(command)).startsWith(QLatin1String("ok")), command);

        RawClient client(SocketPath(QStringLiteral("sim1")));
        QVERIFY(client.SendFrame(SystemRead(Sim::SysId::Status)));
        const QList<QByteArray> answer = client.ReceiveAnswer();
        QCOMPARE(answer.size(), 2);
        QCOMPARE(Sim::Byte(answer[0][Frame::CommandOffset]), Frame::ReplyWait);
        // The status payload is the StatusLength bytes from PayloadOffset of the second frame, the
        // one after the wait reply.
        const QByteArray status = answer[1].mid(Frame::PayloadOffset, Frame::StatusLength);
        QCOMPARE(int(status[Sim::StatusSourceIndex]), 2);
        QCOMPARE(int(status[Sim::StatusFirstVolumeIndex + 2]), 30);
        QCOMPARE(int(status[Sim::StatusOutputIndex]), 0);
        QVERIFY(program.Command(QStringLiteral("status")).contains(QLatin1String("source 2")));
    }

    // Every command, valid or not, must get one line starting with "ok" or "error: ". A command
    // answered with no line or two lines would shift every later answer. Rows run in order against
    // one device, so settings from earlier rows stay in force.
    void everyCommandGetsOneAnswer()
    {
        struct Case {
            const char* command;
            const char* answerStart;
        };
        // With only one device running, "2 status" names a device that does not exist, and a bare
        // "1" has no command after the number.
        const Case cases[] = {
            {"help", "ok commands: "},
            {"status", "ok sim1 plugged"},
            {"1 status", "ok sim1 plugged"},
            {"silent on", "ok"},
            {"silent off", "ok"},
            {"garbage off", "ok"},
            {"delay 0", "ok"},
            {"badcheck", "ok"},
            {"wrongstep", "ok"},
            {"wrongstep 2", "error: "},
            {"latelisten 300", "ok latelisten 300"},
            {"1 latelisten 0", "ok 1 latelisten 0"},
            {"latelisten", "error: "},
            {"latelisten -1", "error: "},
            {"latelisten soon", "error: "},
            {"crash now", "error: "},
            {"frobnicate", "error: unknown command"},
            {"source 4", "error: "},
            {"volume 67", "error: "},
            {"output maybe", "error: "},
            {"delay soon", "error: "},
            {"wait -1", "error: "},
            {"unplug now", "error: "},
            {"2 status", "error: no device 2"},
            {"1", "error: "},
        };
        Program program({});
        QVERIFY(program.Start());
        program.ReadLine();
        for (const Case& c : cases)
            QVERIFY2(program.Command(QLatin1String(c.command)).startsWith(QLatin1String(c.answerStart)), c.command);
    }

    // When its standard input ends the program keeps serving; only SIGTERM or SIGINT stops it,
    // with exit code 0 and its socket files removed.
    void endOfInputKeepsServingUntilASignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void endOfInputKeepsServingUntilASignal()
    {
        QFETCH(int, signal);
        Program program({});
        // The null device gives the program end of input at once.
        program.Process().setStandardInputFile(QProcess::nullDevice());
        QVERIFY(program.Start());
        QVERIFY(program.ReadLine().startsWith(QLatin1String("sim1 vhid:")));

        RawClient client(SocketPath(QStringLiteral("sim1")));
        QVERIFY(client.SendFrame(SystemRead(Sim::SysId::Version)));
        QCOMPARE(client.ReceiveAnswer().size(), 1);
        // Still running after the exchange, which shows that end of input did not stop it.
        QCOMPARE(program.Process().state(), QProcess::Running);

        QCOMPARE(kill(pid_t(program.Process().processId()), signal), 0);
        int exitCode = -1;
        QVERIFY(program.Finish(&exitCode));
        QCOMPARE(exitCode, 0);
        QVERIFY(SocketFiles().isEmpty());
    }
};

TAVRIK_TEST_MAIN(TestTavrikSimProgram)
#include "test_tavrik_sim_program.moc"
