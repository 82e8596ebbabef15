// The link against a substitute processor that runs as its own program on the
// virtual bus: the connect read and a burst of edits as time per transaction
// against the protocol's floor, and the CPU time of an idle link and of an
// unconnected tool. Prints its figures; not a test.

#include "ConnectRead.h"

#include "link/DataCommunication.h"
#include "link/DeviceWatcher.h"
#include "link/UsbAccess.h"
#include "model/Defaults.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

namespace {
constexpr double FloorMsPerTransaction = DataCommunication::TurnPauseMs;
constexpr int BurstEdits = 100;
constexpr int IdleSeconds = 10;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until the signal fires; false after the limit.
template <class Signal>
bool WaitFor(DataCommunication* link, Signal signal, int limitMs = 60000)
{
    QEventLoop loop;
    QObject::connect(link, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(limitMs, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

double CpuShareOver(int seconds)
{
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (CpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

// What an idle link cannot go below on this machine: per poll one report out
// to another process and one back, one wake of a second thread, and the pause,
// with no work at all. Virtual machines make these wakes expensive.
double BareWakePatternShare(int seconds)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0)
        return -1;
    const pid_t echo = fork();
    if (echo == 0) {
        close(pair[0]);
        char report[65];
        ssize_t n;
        while ((n = recv(pair[1], report, sizeof report, 0)) > 0)
            send(pair[1], report, std::size_t(n), 0);
        _exit(0);
    }
    close(pair[1]);
    const int wake = eventfd(0, 0);
    std::atomic<bool> stop{false};
    std::thread gui([&] {
        std::uint64_t count;
        while (!stop && read(wake, &count, sizeof count) > 0) {
        }
    });
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    char report[65] = {};
    while (wall.elapsed() < seconds * 1000) {
        send(pair[0], report, sizeof report, 0);
        pollfd reply{pair[0], POLLIN, 0};
        poll(&reply, 1, 1000);
        recv(pair[0], report, sizeof report, 0);
        const std::uint64_t one = 1;
        write(wake, &one, sizeof one);
        QThread::msleep(DataCommunication::TurnPauseMs);
    }
    const double share = 100.0 * (CpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
    stop = true;
    const std::uint64_t one = 1;
    write(wake, &one, sizeof one);
    gui.join();
    close(wake);
    close(pair[0]);
    waitpid(echo, nullptr, 0);
    return share;
}

void Report(const char* what, int transactions, double ms)
{
    const double per = ms / transactions;
    std::printf("%-34s %4d transactions in %8.1f ms: %6.3f ms each, %.3f x the floor of %.0f ms\n", what,
                transactions, ms, per, per / FloorMsPerTransaction, FloorMsPerTransaction);
}
}

int main(int argc, char** argv)
{
    QTemporaryDir bus;
    qputenv("TAVRIK_VHID_DIR", bus.path().toLocal8Bit() + "/vhid");
    QCoreApplication app(argc, argv);

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(TAVRIK_SIM_PATH), QStringList());
    if (!sim.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the substitute processor did not start\n");
        return 1;
    }

    InitDefaultData();
    if (!FindOpenUsbDevice()) {
        std::fprintf(stderr, "no processor on the bus\n");
        return 1;
    }
    UsbLinked = true;
    auto link = std::make_unique<DataCommunication>();
    QElapsedTimer timer;
    timer.start();
    link->StartLink();
    link->start();
    if (!WaitFor(link.get(), &DataCommunication::reDataOver))
        return 1;
    Report("connect read", ConnectTransactions, double(timer.nsecsElapsed()) / 1e6);

    // 100 distinct band edits; done at the first status reply that finds
    // nothing left to send (status is polled only when nothing differs).
    bool burstDone = false;
    QEventLoop burst;
    const QMetaObject::Connection watch = QObject::connect(link.get(), &DataCommunication::reLampDataOver, &burst, [&] {
        QMutexLocker lock(&link->LinkMutex);
        if (SameBytes(SentProgram, CurProgram)) {
            burstDone = true;
            burst.quit();
        }
    });
    {
        QMutexLocker lock(&link->LinkMutex);
        for (int i = 0; i < BurstEdits; ++i) {
            EQBand& band = CurProgram.channels[std::size_t(i % OutChannelMax)].bands[std::size_t(i / OutChannelMax)];
            band.setGain(std::uint16_t(band.gain() + 10));
        }
        timer.start();
    }
    burst.exec();
    QObject::disconnect(watch);
    if (!burstDone)
        return 1;
    Report("burst of 100 edits (+ closing poll)", BurstEdits + 1, double(timer.nsecsElapsed()) / 1e6);

    std::printf("%-34s %.2f %% of one core (target < 3 %%)\n", "connected idle link, 10 s", CpuShareOver(IdleSeconds));
    std::printf("%-34s %.2f %% of one core\n", "  its bare wake pattern, 10 s", BareWakePatternShare(IdleSeconds));

    link->StopLink();
    link->wait();
    link.reset();
    CloseUsbDevice();
    RegisterUsbNotify();
    std::printf("%-34s %.2f %% of one core (target < 0.5 %%)\n", "unconnected tool, 10 s", CpuShareOver(IdleSeconds));

    sim.write("quit\n");
    sim.waitForFinished(5000);
    return 0;
}
