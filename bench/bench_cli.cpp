// tavrik-cli against a substitute processor run as a program: a set of one
// value and a dump, process start to exit, beside a bare QCoreApplication's
// start and the protocol's floor (5 ms per transaction). Prints its figures;
// not a test.

#include "ConnectRead.h"

#include "link/DataCommunication.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// An odd count, so the median taken at index size / 2 is the true middle: 21 / 2 = 10, the 11th of
// 21 sorted times.
constexpr int Runs = 21;
constexpr double FloorMsPerTransaction = DataCommunication::TurnPauseMs;
constexpr int StartLimitMs = 10000;
constexpr double SetFactor = 1.2;
constexpr double DumpFactor = 1.1;

// Median wall time of the program, start to exit; negative when a run failed.
double MedianMs(const QString& program, const std::vector<QStringList>& arguments)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer wall;
        wall.start();
        // Runs take the argument lists in turn: with two lists, even runs get the first and odd
        // runs the second; with one list, every run uses it.
        process.start(program, arguments[std::size_t(i) % arguments.size()]);
        // A timeout or a nonzero exit gives up on the whole median; main treats any negative
        // result as a failed run.
        if (!process.waitForFinished(StartLimitMs) || process.exitCode() != 0)
            return -1;
        times.push_back(double(wall.nsecsElapsed()) / 1e6);
        // Reads and discards what the run printed.
        process.readAllStandardOutput();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}

int main(int argc, char** argv)
{
    // Set before the application and the children start, so that the simulator, the command line
    // and the bare program all inherit these values.
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("TAVRIK_VHID_DIR", root + "/vhid");
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    QCoreApplication app(argc, argv);

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(TAVRIK_SIM_PATH), QStringList());
    // The simulator counts as started once it writes its first output.
    if (!sim.waitForReadyRead(StartLimitMs)) {
        std::fprintf(stderr, "the substitute processor did not start\n");
        return 1;
    }
    const QString cli = QStringLiteral(TAVRIK_CLI_PATH);
    const double bare = MedianMs(QStringLiteral(TAVRIK_BARE_CORE_PATH), {{}});
    // Alternate values, so each run writes one item.
    const double set = MedianMs(cli, {{"set", "ch1.mute=on"}, {"set", "ch1.mute=off"}});
    const double dump = MedianMs(cli, {{"dump"}});
    // Asks the simulator to quit, kills it only if it does not end in time, then waits again so
    // that it has fully ended.
    sim.write("quit\n");
    sim.closeWriteChannel();
    if (!sim.waitForFinished(StartLimitMs))
        sim.kill();
    sim.waitForFinished(StartLimitMs);
    if (bare < 0 || set < 0 || dump < 0) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }

    const double readFloor = ConnectTransactions * FloorMsPerTransaction;
    // A set pays process start, the connect read and one write. For example, bare 20 ms, read 200
    // ms and one write of 5 ms give 1.2 x 225 = 270 ms.
    const double setBound = SetFactor * (bare + readFloor + FloorMsPerTransaction);
    const double dumpBound = DumpFactor * readFloor;
    std::printf("medians of %d runs, process start to exit\n", Runs);
    std::printf("bare QCoreApplication          %8.1f ms\n", bare);
    std::printf("connect read at the floor      %8.1f ms (%d transactions x %.0f ms)\n", readFloor, ConnectTransactions,
                FloorMsPerTransaction);
    std::printf("set ch1.mute                   %8.1f ms, bound %.1f ms (1.2 x (bare + read + one write)): %.2f of it\n",
                set, setBound, set / setBound);
    // The bare start is subtracted because the dump's bound covers the read alone.
    std::printf("dump beyond the process start  %8.1f ms, bound %.1f ms (1.1 x read): %.2f of it\n", dump - bare,
                dumpBound, (dump - bare) / dumpBound);
    return 0;
}
